#pragma once
// frmConfirmPTL, the confirmation of the title file beside a .PWV input.
//
// Use: frmConfirmPTL::run(model, mainWindow), model of kind PTL after its
// SetupForm; returns when the dialog hides, and the caller reads the model's
// members (boolCanceled, the file names).

#include "ui/dialogs/companion_dialog.h"

namespace korvane::ui {

class frmConfirmPTL : public CompanionDialog {
    Q_OBJECT
  public:
    frmConfirmPTL(CompanionDialogModel& model, QWidget* parent = nullptr);

    static void run(CompanionDialogModel& model, QWidget* parent);
};

}  // namespace korvane::ui
