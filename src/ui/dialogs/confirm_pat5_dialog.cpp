/*
 * Gives CompanionDialog the object name frmConfirmPat5. run shows it modally with a stop offer
 * added and returns once it closes, leaving the answers in the model.
 */
#include "ui/dialogs/confirm_pat5_dialog.h"

#include "ui/dialogs/stop_button.h"

namespace korvane::ui {

frmConfirmPat5::frmConfirmPat5(CompanionDialogModel& model, QWidget* parent)
    : CompanionDialog(model, parent) {
    setObjectName(QStringLiteral("frmConfirmPat5"));
}

void frmConfirmPat5::run(CompanionDialogModel& model, QWidget* parent) {
    frmConfirmPat5 dialog(model, parent);
    StopOffer::addTo(dialog);
    dialog.exec();
}

}  // namespace korvane::ui
