#pragma once
// frmPCW3Select, the choice of one draft out of a DES file that holds
// several. It opens where the desktop places new windows.
//
// Use: frmPCW3Select::choose(mainWindow, message, descriptions) gives the
// chosen 1-based position, or nothing when the user cancelled. The
// descriptions are the file's bytes (Windows-1252), shown untrimmed.

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "ui/help/help_dialog.h"

class QListWidget;

namespace korvane::ui {

class frmPCW3Select : public HelpDialog {
    Q_OBJECT
  public:
    frmPCW3Select(const std::string& message, const std::vector<std::string>& descriptions,
                  QWidget* parent = nullptr);

    bool boolCanceled() const { return canceled_; }
    // The selected line counted from 1, 0 when none.
    int chosen() const;

    static std::optional<int> choose(QWidget* parent, const std::string& message,
                                     const std::vector<std::string>& descriptions);

  private:
    void accept() override;
    void reject() override;

    QListWidget* lstDrafts_ = nullptr;
    bool canceled_ = false;
};

}  // namespace korvane::ui
