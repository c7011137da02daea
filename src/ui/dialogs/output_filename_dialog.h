#pragma once
// frmGetFilename, the window of the output filename question: the proposed
// base name in a box that refuses the characters a file name cannot hold,
// and the existing files of the output format to pick a name from. The rules
// are the model's; the window shows it and forwards what the user does.
//
// Use: frmGetFilename::run(model, mainWindow) shows the dialog modally and
// returns when the model has hidden it (model.result() then holds the name,
// or "" when cancelled). The model's warnings go through its own Questions.

#include <QDialog>

#include "batch/output_filename_model.h"
#include "ui/help/help_dialog.h"

class QListWidget;

namespace korvane::ui {

class SelectAllLineEdit;

class frmGetFilename : public HelpDialog {
    Q_OBJECT
  public:
    frmGetFilename(OutputFilenameModel& model, QWidget* parent = nullptr);

    static void run(OutputFilenameModel& model, QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pick();
    void accept() override;
    void reject() override;

    OutputFilenameModel& model_;
    QListWidget* lvwFiles_ = nullptr;
    SelectAllLineEdit* txtFilename_ = nullptr;
};

}  // namespace korvane::ui
