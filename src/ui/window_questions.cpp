/*
 * Answers the batch core's questions with Qt dialogs: message boxes, the choice of draft, the
 * description, the palette fix, file choice, output names and the companion-file confirmation.
 * Texts arrive as Windows-1252 bytes, path bytes or plain std::string and are converted at each
 * call, and answers go back the same way. The output-name and companion questions drive the core's
 * dialog model, looping until its hidden() state says the dialog may close. The file dialog keeps
 * its last folder in lastDirectory_ for the next call.
 */
#include "ui/window_questions.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "batch/companion_dialog_model.h"
#include "batch/help_contexts.h"
#include "batch/output_filename_model.h"
#include "ui/help_viewer.h"
#include "ui/message_box.h"
#include "ui/text_codec.h"

namespace korvane::ui {

namespace {

// Help context passed with the palette question.
constexpr int kHelpPaletteFix = 1015;
// Length given in the description question's text.
constexpr int kDesDescriptionLength = 28;

QString colourText(const ColorData& c) {
    return QStringLiteral("%1, %2, %3").arg(c.red).arg(c.green).arg(c.blue);
}

}  // namespace

// Turns a filter of alternating name|patterns pairs into Qt's "Name (patterns)" form with each
// pattern in upper and lower case, e.g. "Patternland 5.x Warp (*.PWA)|*.PWA|All Files (*.*)|*.*"
// gives "Patternland 5.x Warp (*.PWA *.pwa)" and "All Files (*)".
QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // A trailing name with no patterns after it is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (p == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << p.toUpper();
            // A pattern with no letters to change case is listed once.
            if (p.toLower() != p.toUpper()) patterns << p.toLower();
        }
        QString name = parts[i];
        // "Name (*.X)" already shows its patterns; Qt adds them again.
        const qsizetype open = name.lastIndexOf(QLatin1String(" ("));
        // open > 0 leaves alone a name that starts with " (".
        if (open > 0 && name.endsWith(QLatin1Char(')'))) name.truncate(open);
        filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

MsgResult WindowQuestions::messageBox(const MessageBox& box) {
    return MessageBoxes::show(parent_, box);
}

std::optional<int> WindowQuestions::chooseDraft(const std::string& message,
                                                const std::vector<std::string>& descriptions) {
    // Numbering from 1 makes equal descriptions distinct items, so indexOf below finds the one
    // picked and not its first twin.
    QStringList items;
    for (size_t i = 0; i < descriptions.size(); ++i)
        items << QStringLiteral("%1. %2").arg(i + 1).arg(
            FromWindows1252(descriptions[i]).trimmed());
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QObject::tr("Select Draft"));
    dialog.setLabelText(BoxText(message));
    dialog.setComboBoxItems(items);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const qsizetype chosen = items.indexOf(dialog.textValue());
    // No match or a cancel gives no choice; otherwise the 1-based draft number.
    if (chosen < 0) return std::nullopt;
    return static_cast<int>(chosen) + 1;
}

DescriptionAnswer WindowQuestions::editDescription(const std::string& outputFileName,
                                                   const std::string& description) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QObject::tr("Draft Description"));
    dialog.setLabelText(
        QObject::tr("The description of %1 is longer than %2 characters.\nShorten it:")
            .arg(FromPath(outputFileName))
            .arg(kDesDescriptionLength));
    dialog.setTextValue(FromWindows1252(description));
    DescriptionAnswer answer;
    // Only an accepted dialog clears canceled and sets the text; a cancel returns dontShow set and
    // the rest at the type's defaults.
    answer.dontShow = true;  // the dialog stays on
    if (dialog.exec() != QDialog::Accepted) return answer;
    answer.canceled = false;
    answer.text = ToWindows1252(dialog.textValue());
    return answer;
}

PaletteFixAnswer WindowQuestions::askPaletteFix(const ColorData& entry1, const ColorData& entry16) {
    MessageBox box;
    box.text = ToWindows1252(
        QObject::tr("The palette's first colour (%1) is not black or its sixteenth (%2) is not "
                    "white; the DES format keeps them as black and white.\rReset them?")
            .arg(colourText(entry1), colourText(entry16)));
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Question;
    box.buttons = MsgButtons::YesNo;
    box.helpContext = kHelpPaletteFix;
    PaletteFixAnswer answer;
    // Anything but Yes, including a closed box, counts as no; promptAgain is set in both cases.
    answer.answer = messageBox(box) == MsgResult::Yes;
    answer.promptAgain = true;
    return answer;
}

FileDialogAnswer WindowQuestions::chooseFiles(const FileDialogRequest& request) {
    QFileDialog dialog(parent_, QString::fromStdString(request.title), lastDirectory_);
    // Qt's own dialog matches the filter in any letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // One existing file or several, as the request asks.
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(QtNameFilters(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    if (!request.fileName.empty()) dialog.selectFile(FromPath(request.fileName));
    FileDialogAnswer answer;
    // A cancel returns the answer at its default outcome with no paths.
    if (dialog.exec() != QDialog::Accepted) return answer;
    // Kept only after an accepted choice, so the next dialog opens where this one ended.
    lastDirectory_ = dialog.directory().absolutePath();
    answer.outcome = FileDialogAnswer::Outcome::Chosen;
    for (const QString& path : dialog.selectedFiles()) answer.paths.push_back(ToPath(path));
    return answer;
}

void WindowQuestions::askOutputFilename(OutputFilenameModel& model) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QString::fromLatin1(OutputFilenameModel::kCaption));
    dialog.setLabelText(QString::fromLatin1(OutputFilenameModel::kInstructions).trimmed());
    dialog.setTextValue(FromPath(model.text()));
    // The model decides when the dialog closes; while ok() leaves it shown, the dialog comes back
    // holding the text the user typed.
    while (!model.hidden()) {
        if (dialog.exec() != QDialog::Accepted) {
            model.cancel();
            return;
        }
        model.setText(ToPath(dialog.textValue()));
        model.ok();  // stays open (after its warning) when no name remains
    }
}

void WindowQuestions::confirmPat5(CompanionDialogModel& dialog) {
    confirmCompanions(dialog);
}

void WindowQuestions::confirmPTL(CompanionDialogModel& dialog) {
    confirmCompanions(dialog);
}

// A short form until the full dialog exists: the files found, read as
// listed on OK.
void WindowQuestions::confirmCompanions(CompanionDialogModel& model) {
    // The model is activated before its rows are read and the box is shown.
    model.activate();
    QString files;
    for (int i = 0; i < model.rowCount(); ++i) {
        const CompanionRow& row = model.row(i);
        QString caption = QString::fromStdString(row.caption);
        // "&Weft" becomes "Weft"; a caption ending in a colon loses it, since the line adds its
        // own.
        caption.remove(QLatin1Char('&'));
        if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
        // An unticked row shows "(none)" in place of its name.
        files += QStringLiteral("\n%1: %2")
                     .arg(caption, row.checked ? FromPath(row.text) : QObject::tr("(none)"));
    }
    QMessageBox box(QMessageBox::Question, QString::fromStdString(model.caption()),
                    BoxText(model.message1()) + QLatin1Char('\n') + files,
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    // The Help button is recognised by identity after exec(); clicking it closes the box, so the
    // loop shows it again after the help topic.
    QAbstractButton* help = box.addButton(QMessageBox::Help);
    auto* dontAsk = new QCheckBox(
        QString::fromLatin1(CompanionDialogModel::kDontAskCaption).remove(QLatin1Char('&')));
    box.setCheckBox(dontAsk);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    // While ok() refuses, for instance a ticked name that does not exist, the box comes back with
    // the checkbox as the user left it.
    while (!model.hidden()) {
        box.exec();
        if (box.clickedButton() == help) {
            ShowHelpTopic(model.helpContext());
            continue;
        }
        // Cancel, Escape or closing the box all count as cancel.
        if (box.clickedButton() != box.button(QMessageBox::Ok)) {
            model.cancel();
            return;
        }
        // The don't-ask choice goes to the model before ok(), which stores it even when it then
        // refuses a file.
        model.setDontAsk(dontAsk->isChecked());
        model.ok();
    }
}

}  // namespace korvane::ui
