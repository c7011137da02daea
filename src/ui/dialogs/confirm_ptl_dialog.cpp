/*
 * Gives CompanionDialog the object name frmConfirmPTL. run shows it modally with a stop offer
 * added and returns once it closes, leaving the answers in the model.
 */
#include "ui/dialogs/confirm_ptl_dialog.h"

#include "ui/dialogs/stop_button.h"

namespace korvane::ui {

frmConfirmPTL::frmConfirmPTL(CompanionDialogModel& model, QWidget* parent)
    : CompanionDialog(model, parent) {
    setObjectName(QStringLiteral("frmConfirmPTL"));
}

void frmConfirmPTL::run(CompanionDialogModel& model, QWidget* parent) {
    frmConfirmPTL dialog(model, parent);
    StopOffer::addTo(dialog);
    dialog.exec();
}

}  // namespace korvane::ui
