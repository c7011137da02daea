#pragma once
// frmProp, the output format and directory of the selected job entries, and
// ShowFileProperties, which fills it from the entries and applies it to them.

#include <QDialog>

#include "batch/job_list.h"
#include "model/host.h"
#include "ui/help/help_dialog.h"

class QComboBox;

namespace korvane::ui {

class SelectAllLineEdit;

class frmProp : public HelpDialog {
    Q_OBJECT
  public:
    // defOutPath: the default directory that a box naming no directory
    // falls back to. questions: shows the warning of a failed check.
    frmProp(const QString& defOutPath, Questions& questions, QWidget* parent = nullptr);

    // The caller fills the dialog before showing it.
    void setDirectory(const QString& dir);
    void setFormatName(const QString& name);

    // True until OK is pressed.
    bool Canceled() const { return canceled_; }
    // What OK left: the directory ("" or ending in "/") and the format's
    // display name ("" when the list shows no entry).
    QString directory() const;
    QString formatName() const;

  private:
    void browse();
    void accept() override;

    QString defOutPath_;
    Questions& questions_;
    bool canceled_ = true;
    QComboBox* cmbOutFormat_ = nullptr;
    SelectAllLineEdit* txtPath_ = nullptr;
};

// Lets the user change the output format and directory of every selected
// entry at once. The dialog proposes the entries' common directory and format
// and the defaults of `options` where they differ. OK sets each selected
// entry's format (unless the list shows none) and, unless the box is empty,
// its destination. Returns true when entries changed: the caller then shows
// them anew. Nothing happens when no entry is selected.
bool ShowFileProperties(JobList& list, const Options& options, Questions& questions,
                        QWidget* parent);

}  // namespace korvane::ui
