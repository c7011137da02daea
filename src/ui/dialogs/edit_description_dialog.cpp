/*
 * Lets the user shorten a weaving description that is too long for a DES file. SetupForm loads the
 * description and decodes it from Windows-1252 with its line breaks shown as new lines.
 * textChanged removes what Windows-1252 cannot hold and enables OK only while the encoded bytes
 * fit limit_. description() puts back the original line breaks and encodes the text, and ask runs
 * the dialog and collects the answer.
 */
#include "ui/dialogs/edit_description_dialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/dir_search.h"
#include "platform/path_helpers.h"
#include "ui/center_form.h"
#include "ui/cp1252_text.h"
#include "ui/dialogs/output_fields.h"
#include "ui/dialogs/stop_button.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {
constexpr int kEditDescriptionHelp = 1014;
// The box is at least 40 average characters wide and exactly 4 lines high.
constexpr int kBoxColumns = 40;
constexpr int kBoxLines = 4;
}  // namespace

frmEditDescription::frmEditDescription(QWidget* parent) : HelpDialog(parent, false) {
    setObjectName(QStringLiteral("frmEditDescription"));
    setWindowTitle(tr("Edit Weaving Description"));
    setHelpContext(kEditDescriptionHelp);

    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("lblMessage"));
    label->setWordWrap(true);

    txtDescription_ = new QPlainTextEdit(this);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    txtDescription_->setAccessibleName(tr("Weaving description"));
    txtDescription_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of inserting a tab character.
    txtDescription_->setTabChangesFocus(true);
    txtDescription_->installEventFilter(this);
    const QFontMetrics fm(txtDescription_->font());
    txtDescription_->setMinimumWidth(fm.averageCharWidth() * kBoxColumns);
    // The height is four lines plus the frame and the document margin, each counted above and
    // below.
    txtDescription_->setFixedHeight(
        fm.lineSpacing() * kBoxLines + 2 * txtDescription_->frameWidth() +
        static_cast<int>(2 * txtDescription_->document()->documentMargin()));
    connect(txtDescription_, &QPlainTextEdit::textChanged, this, &frmEditDescription::textChanged);

    chkDontShow_ = new QCheckBox(tr("Don't show this dialog again"), this);
    chkDontShow_->setObjectName(QStringLiteral("chkDontShow"));

    cmdOK_ = button(QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = button(QStringLiteral("cmdCancel"), tr("Cancel"));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &frmEditDescription::accept);
    connect(cancel, &QPushButton::clicked, this, &frmEditDescription::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtDescription_, 1);
    layout->addWidget(chkDontShow_);
    layout->addLayout(buttonRow({cmdOK_, cancel, helpButton()}));
    label->setMinimumWidth(fm.averageCharWidth() * 50);
    fixSizeAndCenter();
    txtDescription_->setFocus();
}

void frmEditDescription::SetupForm(const std::string& strFilename,
                                   const std::string& strDescription) {
    // The extension test ignores case, so "a.des" and "A.DES" both qualify. For other files the
    // form is left unfilled.
    if (toUpperAscii(GetFileExt(strFilename)) != "DES") return;
    limit_ = kDesLimit;
    findChild<QLabel*>(QStringLiteral("lblMessage"))
        ->setText(tr("The Fiberworks DES format is limited to 28 characters for the weaving "
                     "description.  The description for %1 is longer than 28 characters.")
                      .arg(FromPath(toUpperAscii(strFilename))));
    // The box shows each line break as a new line; the text comes back with
    // the description's own breaks (CR LF, a lone CR or LF).
    if (strDescription.find("\r\n") != std::string::npos)
        lineBreak_ = QStringLiteral("\r\n");
    else if (strDescription.find('\r') != std::string::npos &&
             strDescription.find('\n') == std::string::npos)
        lineBreak_ = QStringLiteral("\r");
    QString text = fromCp1252(strDescription);
    // Each original break becomes "\n" here, and description() turns each "\n" back into
    // lineBreak_.
    text.replace(lineBreak_, QStringLiteral("\n"));
    txtDescription_->setPlainText(text);
    // All the text starts selected, so typing replaces it.
    txtDescription_->selectAll();
    // The label's new text changes the size, so the dialog is resized and centred again.
    adjustSize();
    CenterForm(this);
    // Sets OK's state for the text just loaded, which may already be too long.
    textChanged();
}

QString frmEditDescription::shownText() const {
    // Not toPlainText(), which turns no-break spaces (byte A0) into spaces.
    QString text = txtDescription_->document()->toRawText();
    // The raw text marks breaks as separators, not "\n", so both are turned into "\n" for
    // description() to find.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

std::string frmEditDescription::description() const {
    QString text = shownText();
    // With lineBreak_ "\r\n", "ab\ncd" becomes "ab\r\ncd", and each break counts two bytes against
    // the limit.
    text.replace(QStringLiteral("\n"), lineBreak_);
    return toCp1252(text);
}

void frmEditDescription::textChanged() {
    // setPlainText below emits textChanged again, and the flag makes that second call return at
    // once.
    if (filtering_) return;
    const QString text = shownText();
    const QString kept = keepCp1252(text);
    if (kept != text) {
        // Refuse what the file cannot hold, keeping the cursor where it was.
        filtering_ = true;
        QTextCursor cursor = txtDescription_->textCursor();
        // The cursor steps back by the number of characters removed. With 10 characters, the
        // cursor at 6 and 2 refused, it goes to 4, never below 0.
        const int position =
            std::max(0, cursor.position() - static_cast<int>(text.size() - kept.size()));
        txtDescription_->setPlainText(kept);
        cursor = txtDescription_->textCursor();
        // The position is capped at the kept length, so it never lies past the end of the new
        // text.
        cursor.setPosition(std::min(position, static_cast<int>(kept.size())));
        txtDescription_->setTextCursor(cursor);
        filtering_ = false;
    }
    // The limit counts encoded bytes, so a line break written as CR LF counts two.
    cmdOK_->setEnabled(static_cast<int>(description().size()) <= limit_);
}

bool frmEditDescription::eventFilter(QObject* watched, QEvent* event) {
    // Enter presses OK, as in a one-line box: a DES description has one line.
    if (watched == txtDescription_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is swallowed even while OK is disabled, so it never puts a line break into the
            // box.
            if (cmdOK_->isEnabled()) cmdOK_->click();
            return true;
        }
    }
    return HelpDialog::eventFilter(watched, event);
}

void frmEditDescription::accept() {
    dontShow_ = !chkDontShow_->isChecked();
    HelpDialog::accept();
}

void frmEditDescription::reject() {
    dontShow_ = !chkDontShow_->isChecked();
    // Only reject sets canceled_. accept leaves it as it was.
    canceled_ = true;
    HelpDialog::reject();
}

DescriptionAnswer frmEditDescription::ask(QWidget* parent, const std::string& outputFileName,
                                          const std::string& description) {
    frmEditDescription dialog(parent);
    dialog.SetupForm(outputFileName, description);
    StopOffer::addTo(dialog);
    dialog.exec();
    DescriptionAnswer answer;
    answer.canceled = dialog.boolCanceled();
    answer.dontShow = dialog.boolDontShow();
    // The text is read only when the user pressed OK. After Cancel, answer.text keeps its default.
    if (!answer.canceled) answer.text = dialog.description();
    return answer;
}

}  // namespace korvane::ui
