#pragma once
// The About box: title, version, description, copyright line, the legal
// notice, and buttons for the copyright notices, the home page and system
// information.

#include <QDialog>

namespace korvane::ui {

// The product home page the About box opens.
inline constexpr const char* kHomePage = "https://korvane.org/";

class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);
};

}  // namespace korvane::ui
