#pragma once
// The window of a Patternland companion-file question: a message, one row per
// file (check box, name box, browse button), "Don't show this dialog again."
// and OK, Cancel, Help. The rules that tie a row's parts together, the
// browsing (through the model's BatchQuestions::chooseFiles) and the checks
// of OK are the model's; the window shows the model after every step and
// tells it where the focus goes.
//
// frmConfirmPat5 and frmConfirmPTL are the two dialogs built on it.

#include <QDialog>
#include <vector>

#include "batch/companion_dialog_model.h"
#include "ui/help/help_dialog.h"

class QCheckBox;
class QLabel;
class QToolButton;

namespace korvane::ui {

class SelectAllLineEdit;

class CompanionDialog : public HelpDialog {
    Q_OBJECT
  public:
    // The model must have run SetupForm.
    CompanionDialog(CompanionDialogModel& model, QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

  private:
    struct Row {
        QCheckBox* check;
        SelectAllLineEdit* text;
        QToolButton* browse;
    };
    // Object names of a row's controls: chk<name>, txt<name>, cmdBrowse<name>.
    static QString rowName(const CompanionDialogModel& model, int index);
    void addRow(int index);
    // Shows the model: ticks, texts, enabled boxes; focus where it went.
    void refresh();
    void focusChanged(QWidget* control);
    void accept() override;
    void reject() override;

    CompanionDialogModel& model_;
    std::vector<Row> rows_;
    QCheckBox* chkDontAsk_ = nullptr;
    bool refreshing_ = false;
    QWidget* lastFocus_ = nullptr;
};

}  // namespace korvane::ui
