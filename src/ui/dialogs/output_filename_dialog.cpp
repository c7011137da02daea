/*
 * The window of an OutputFilenameModel. It lists the files the model reports, keeps the name box
 * free of refused characters, and passes every edit, pick, OK and cancel to the model. Refused
 * characters are stopped in two ways: eventFilter swallows their key presses, and the textEdited
 * handler strips them from pasted text while keeping the cursor in place. OK writes the box into
 * the model and asks model_.ok() whether the dialog may close; afterwards the box shows
 * model_.text(), which the check may have changed. Cancel calls model_.cancel() before the window
 * closes.
 */
#include "ui/dialogs/output_filename_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialogs/output_fields.h"
#include "ui/dialogs/stop_button.h"
#include "ui/icons.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {

// The job list's picture of a file of an output extension.
QString pictureKey(const std::string& extension) {
    // The extension "WV" maps to the picture key "WV1"; every other extension is used as its own
    // key.
    return extension == "WV" ? QStringLiteral("WV1") : QString::fromStdString(extension);
}

// Only characters below 0x80 are tested, because isRefusedCharacter takes a char. Anything from
// 0x80 up is never refused here.
bool isRefused(QChar c) {
    return c.unicode() < 0x80 &&
           OutputFilenameModel::isRefusedCharacter(static_cast<char>(c.unicode()));
}

QString withoutRefused(const QString& text) {
    QString kept;
    for (QChar c : text)
        if (!isRefused(c)) kept.append(c);
    return kept;
}

}  // namespace

frmGetFilename::frmGetFilename(OutputFilenameModel& model, QWidget* parent)
    : HelpDialog(parent, false), model_(model) {
    setObjectName(QStringLiteral("frmGetFilename"));
    // The caption, the instructions and the help context all come from the model's constants, and
    // the texts are translated in the "Batch" context.
    setWindowTitle(QCoreApplication::translate("Batch", OutputFilenameModel::kCaption));
    setHelpContext(OutputFilenameModel::kHelpContext);

    auto* instructions =
        new QLabel(QCoreApplication::translate("Batch", OutputFilenameModel::kInstructions), this);
    instructions->setObjectName(QStringLiteral("lblInstructions"));
    instructions->setWordWrap(true);

    lvwFiles_ = new QListWidget(this);
    lvwFiles_->setAccessibleName(tr("Files already in the output folder"));
    lvwFiles_->setObjectName(QStringLiteral("lvwFiles"));
    lvwFiles_->setViewMode(QListView::ListMode);
    // Several files can be selected at once; pick passes the positions of all selected rows to the
    // model.
    lvwFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row gets the same icon, built once from the model's image key.
    const QIcon icon = FileTypeIcon(pictureKey(model_.imageKey()));
    for (const std::string& name : model_.existingFiles())
        lvwFiles_->addItem(new QListWidgetItem(icon, FromPath(name)));
    connect(lvwFiles_, &QListWidget::itemClicked, this, &frmGetFilename::pick);
    connect(lvwFiles_, &QListWidget::itemActivated, this, &frmGetFilename::pick);

    txtFilename_ = new SelectAllLineEdit(FromPath(model_.text()), this);
    txtFilename_->setObjectName(QStringLiteral("txtFilename"));
    txtFilename_->setAccessibleName(tr("File name"));
    txtFilename_->setAccessibleDescription(instructions->text());
    // The filter lets eventFilter see key presses in the box before the box inserts their text.
    txtFilename_->installEventFilter(this);
    // Pasted text loses the refused characters too: a "/" would put the file
    // into another directory.
    connect(txtFilename_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString kept = withoutRefused(text);
        if (kept != text) {
            // Every removed character is taken off the cursor position. Example: typing or pasting
            // gives "ab/c" with the cursor at 3; kept is "abc" and the cursor moves to 2, where
            // the "/" stood. std::max keeps the result from going below 0.
            const int cursor =
                txtFilename_->cursorPosition() - static_cast<int>(text.size() - kept.size());
            // setText does not emit textEdited, so this handler does not run again for its own
            // change.
            txtFilename_->setText(kept);
            txtFilename_->setCursorPosition(std::max(0, cursor));
        }
        // The model receives the cleaned text whether or not anything was removed.
        model_.setText(ToPath(kept));
    });

    QPushButton* ok = button(QStringLiteral("cmdOK"), tr("OK"));
    QPushButton* cancel = button(QStringLiteral("cmdCancel"), tr("Cancel"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frmGetFilename::accept);
    connect(cancel, &QPushButton::clicked, this, &frmGetFilename::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instructions);
    layout->addWidget(lvwFiles_, 1);
    layout->addWidget(txtFilename_);
    layout->addLayout(buttonRow({ok, cancel, helpButton()}));
    instructions->setMinimumWidth(fontMetrics().averageCharWidth() * 55);
    lvwFiles_->setMinimumHeight(fontMetrics().height() * 8);
    fixSizeAndCenter();
    txtFilename_->setFocus();
}

void frmGetFilename::run(OutputFilenameModel& model, QWidget* parent) {
    frmGetFilename dialog(model, parent);
    StopOffer::addTo(dialog);
    // exec returns once accept or reject has hidden the dialog.
    dialog.exec();
}

bool frmGetFilename::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFilename_ && event->type() == QEvent::KeyPress) {
        // Only a key press that produces exactly one character is checked here. Longer text is
        // left to the textEdited handler.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // The key press of a refused character is swallowed.
        if (typed.size() == 1 && isRefused(typed.front())) return true;
    }
    // Every other event goes to the base class.
    return HelpDialog::eventFilter(watched, event);
}

// pick runs on both a click and an activation. The model receives the 0-based positions of every
// selected row, and the box then shows the text the model derives from them.
void frmGetFilename::pick() {
    std::vector<int> positions;
    for (int i = 0; i < lvwFiles_->count(); ++i)
        if (lvwFiles_->item(i)->isSelected()) positions.push_back(i);
    model_.pickFiles(positions);
    txtFilename_->setText(FromPath(model_.text()));
}

void frmGetFilename::accept() {
    // The box text is handed over first, because ok() judges the model's text, not the box.
    model_.setText(ToPath(txtFilename_->text()));
    const bool hides = model_.ok();
    // The box is refreshed even when ok() refuses, so it shows the model's text after the check.
    // On a refusal the focus goes back to the box so the user can try again.
    txtFilename_->setText(FromPath(model_.text()));
    if (hides)
        HelpDialog::accept();
    else
        txtFilename_->setFocus();
}

void frmGetFilename::reject() {
    // model_.cancel() runs before the window closes, so the model already holds the cancelled
    // state when exec returns.
    model_.cancel();
    HelpDialog::reject();
}

}  // namespace korvane::ui
