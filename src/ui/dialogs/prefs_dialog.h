#pragma once
// frmPrefs, the preferences: default output format and directory for newly
// added files on "General", and the switches of the conversion's questions on
// "Fiberworks", "Patternland" and "WIF". Ctrl+Tab and Ctrl+Shift+Tab move
// between the tabs wherever the focus is; Help and F1 open the topic of the
// tab shown.
//
// Use: frmPrefs dialog(options, questions, mainWindow); dialog.exec();
// OK writes every option into `options` (Cancel and the close box leave them
// as they were); the settings store gets them at exit. `questions` shows the
// warning of a directory check that fails.

#include <QDialog>

#include "model/host.h"
#include "ui/help/help_dialog.h"

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace korvane::ui {

class SelectAllLineEdit;

// Where WIF files from other programs are switched on, for texts that send
// the user there: the menu, the tab and the check box.
QString WifReadCompatPlace();

class frmPrefs : public HelpDialog {
    Q_OBJECT
  public:
    frmPrefs(Options& options, Questions& questions, QWidget* parent = nullptr);
    ~frmPrefs() override;

    // The tab shown, 1 to 4.
    int currentTab() const { return intCurrentTab_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* generalPage();
    QWidget* fiberworksPage();
    QWidget* patternlandPage();
    QWidget* wifPage();
    QCheckBox* checkBox(QWidget* page, const char* objectName, const QString& caption, bool value);
    void tabChanged(int index);
    void browse();
    void accept() override;

    Options& options_;
    Questions& questions_;
    int intCurrentTab_ = 1;
    QTabWidget* tabs_ = nullptr;
    QComboBox* cmbOutFormat_ = nullptr;
    SelectAllLineEdit* txtPath_ = nullptr;
    QCheckBox* chkPromptForFilename_ = nullptr;
    QCheckBox* chkPromptOverwrite_ = nullptr;
    QCheckBox* chkPromptForDESDescription_ = nullptr;
    QCheckBox* chkPromptForPaletteFix_ = nullptr;
    QCheckBox* chkPromptForPat5Files_ = nullptr;
    QCheckBox* chkPromptforPTL_ = nullptr;
    QCheckBox* chkWifReadCompat_ = nullptr;
    QCheckBox* chkWifWriteCompat_ = nullptr;
};

}  // namespace korvane::ui
