/*
 * Answers the batch's questions with dialogs that are modal over the parent widget. During a
 * batch, each question holds a StopOffer for exactly as long as its dialog is open, so Stop
 * appears on that dialog and on any message box it opens in turn. Pressing Stop sets stopped_,
 * which callers read through batchStopped(). Only the description and palette questions turn a
 * stop into a CanceledFailure, and file choosing offers no Stop. QtNameFilters converts the core's
 * filter string into Qt's list for the file dialog.
 */
#include "ui/dialogs/window_questions.h"

#include <QFileDialog>

#include "formats/format_guard.h"
#include "ui/dialogs/confirm_pat5_dialog.h"
#include "ui/dialogs/confirm_ptl_dialog.h"
#include "ui/dialogs/draft_select_dialog.h"
#include "ui/dialogs/edit_description_dialog.h"
#include "ui/dialogs/output_filename_dialog.h"
#include "ui/dialogs/stop_button.h"
#include "ui/dialogs/warn_des_palette_dialog.h"
#include "ui/message_box.h"
#include "ui/qt_path.h"

namespace korvane::ui {

QStringList QtNameFilters(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in pairs of description and patterns; the test i + 1 < size drops a trailing
    // description that has no patterns. Example: "DES (*.des)|*.des;*.*" gives the single filter
    // "DES (*.DES *.des *)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (p == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << p.toUpper();
            // A pattern with no letters is the same in both cases and is added only once.
            if (p.toLower() != p.toUpper()) patterns << p.toLower();
        }
        QString name = parts[i];
        // "Name (*.X)" already shows its patterns; Qt adds them again.
        const qsizetype open = name.lastIndexOf(QLatin1String(" ("));
        // open > 0 keeps whole a name that starts with " (".
        if (open > 0 && name.endsWith(QLatin1Char(')'))) name.truncate(open);
        filters << name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

WindowQuestions::WindowQuestions(QWidget* parent) : parent_(parent) {}

WindowQuestions::~WindowQuestions() = default;

void WindowQuestions::beginBatch() {
    // Reset here, so a stop in an earlier batch does not carry over to this one.
    stopped_ = false;
    inBatch_ = true;
}

void WindowQuestions::endBatch() {
    inBatch_ = false;
}

std::unique_ptr<StopOffer> WindowQuestions::offerStop() {
    if (!inBatch_) return nullptr;
    // The callback captures this, so the offer must not outlive the object; each caller keeps it
    // in a local for the length of its dialog.
    return std::make_unique<StopOffer>([this] { stopped_ = true; });
}

// The writer's question was answered with Stop: its write ends as cancelled,
// so that nothing of the entry is written.
void WindowQuestions::throwIfStopped() const {
    if (stopped_) throw CanceledFailure();
}

MsgResult WindowQuestions::messageBox(const MessageBox& box) {
    const auto offer = offerStop();
    // No throw here: a stopped box just returns its result, and the caller checks batchStopped().
    return MessageBoxes::show(parent_, box);
}

std::optional<int> WindowQuestions::chooseDraft(const std::string& message,
                                                const std::vector<std::string>& descriptions) {
    const auto offer = offerStop();
    return frmPCW3Select::choose(parent_, message, descriptions);
}

DescriptionAnswer WindowQuestions::editDescription(const std::string& outputFileName,
                                                   const std::string& description) {
    const auto offer = offerStop();
    const DescriptionAnswer answer = frmEditDescription::ask(parent_, outputFileName, description);
    throwIfStopped();
    return answer;
}

PaletteFixAnswer WindowQuestions::askPaletteFix(const ColorData& entry1, const ColorData& entry16) {
    const auto offer = offerStop();
    const PaletteFixAnswer answer = frmWarnDESPaletteFix::ask(parent_, entry1, entry16);
    throwIfStopped();
    return answer;
}

FileDialogAnswer WindowQuestions::chooseFiles(const FileDialogRequest& request) {
    const QString directory =
        request.directory.empty() ? lastDirectory_ : FromPath(request.directory);
    QFileDialog dialog(parent_, QString::fromStdString(request.title), directory);
    // Qt's own dialog matches the filter in any letter case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(request.multiSelect ? QFileDialog::ExistingFiles
                                           : QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(QtNameFilters(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExt));
    if (!request.fileName.empty()) dialog.selectFile(FromPath(request.fileName));
    FileDialogAnswer answer;
    // On cancel the answer goes back default-constructed, and lastDirectory_ keeps its old value.
    if (dialog.exec() != QDialog::Accepted) return answer;
    lastDirectory_ = dialog.directory().absolutePath();
    answer.outcome = FileDialogAnswer::Outcome::Chosen;
    for (const QString& path : dialog.selectedFiles()) answer.paths.push_back(ToPath(path));
    return answer;
}

void WindowQuestions::askOutputFilename(OutputFilenameModel& model) {
    const auto offer = offerStop();
    frmGetFilename::run(model, parent_);
}

void WindowQuestions::confirmPat5(CompanionDialogModel& dialog) {
    const auto offer = offerStop();
    frmConfirmPat5::run(dialog, parent_);
}

void WindowQuestions::confirmPTL(CompanionDialogModel& dialog) {
    const auto offer = offerStop();
    frmConfirmPTL::run(dialog, parent_);
}

}  // namespace korvane::ui
