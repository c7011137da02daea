#pragma once
// frmEditDescription, the description of a draft that is too long for a DES
// file: the user shortens it until OK accepts it (28 characters at most), or
// cancels and the writer cuts it. The text is the draft's bytes
// (Windows-1252); characters that Windows-1252 cannot hold are refused as
// they are typed or pasted.
//
// Use: frmEditDescription::ask(mainWindow, outputFileName, description)
// gives the DescriptionAnswer the DES writer expects.

#include <QDialog>
#include <string>

#include "model/host.h"
#include "ui/help/help_dialog.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace korvane::ui {

class frmEditDescription : public HelpDialog {
    Q_OBJECT
  public:
    static constexpr int kDesLimit = 28;

    explicit frmEditDescription(QWidget* parent = nullptr);

    // strFilename: the output file name without directory. Only a DES name
    // fills the dialog (and allows 28 characters; any other allows none).
    void SetupForm(const std::string& strFilename, const std::string& strDescription);

    bool boolCanceled() const { return canceled_; }
    // The new value of the option: true unless "Don't show" is ticked.
    bool boolDontShow() const { return dontShow_; }
    // The edited description as bytes; a line break is written as the
    // description wrote its first one (CR LF or LF).
    std::string description() const;

    static DescriptionAnswer ask(QWidget* parent, const std::string& outputFileName,
                                 const std::string& description);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void textChanged();
    // The text of the box with a "\n" at each line break.
    QString shownText() const;
    void accept() override;
    void reject() override;

    QPlainTextEdit* txtDescription_ = nullptr;
    QCheckBox* chkDontShow_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    int limit_ = 0;
    QString lineBreak_ = QStringLiteral("\n");
    bool canceled_ = false;
    bool dontShow_ = true;
    bool filtering_ = false;
};

}  // namespace korvane::ui
