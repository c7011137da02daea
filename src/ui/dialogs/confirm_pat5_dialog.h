#pragma once
// frmConfirmPat5, the confirmation of the files that make up a Patternland
// weaving beside a .PWA or .PWE input: the warp or weft file, the palette and
// the title.
//
// Use: frmConfirmPat5::run(model, mainWindow), model of kind Pat5 after its
// SetupForm; returns when the dialog hides, and the caller reads the model's
// members (boolCanceled, the file names).

#include "ui/dialogs/companion_dialog.h"

namespace korvane::ui {

class frmConfirmPat5 : public CompanionDialog {
    Q_OBJECT
  public:
    frmConfirmPat5(CompanionDialogModel& model, QWidget* parent = nullptr);

    static void run(CompanionDialogModel& model, QWidget* parent);
};

}  // namespace korvane::ui
