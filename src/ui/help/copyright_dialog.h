#pragma once
// The copyright notices of the file formats Korvane reads and writes.

#include <QDialog>

namespace korvane::ui {

class frmCopyright : public QDialog {
    Q_OBJECT
  public:
    explicit frmCopyright(QWidget* parent = nullptr);
};

}  // namespace korvane::ui
