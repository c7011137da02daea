#include "ui/dialogs/confirm_ptl_dialog.h"

namespace korvane::ui {

frmConfirmPTL::frmConfirmPTL(CompanionDialogModel& model, QWidget* parent)
    : CompanionDialog(model, parent) {
    setObjectName(QStringLiteral("frmConfirmPTL"));
}

void frmConfirmPTL::run(CompanionDialogModel& model, QWidget* parent) {
    frmConfirmPTL dialog(model, parent);
    dialog.exec();
}

}  // namespace korvane::ui
