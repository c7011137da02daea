/*
 * Answers a conversion batch's questions for the command line without asking anyone. The
 * ExistingOutputs choice settles replace-existing questions. File and output-name dialogs are
 * cancelled, and companion dialogs are confirmed, or confirmed with every row unchecked. Reader
 * questions go to a CliQuestions. Every other message is printed after the current input's path,
 * and those meaning a file was not converted set the failed flag.
 */
#include "cli/cli_batch_questions.h"

#include "batch/companion_dialog_model.h"
#include "batch/help_contexts.h"
#include "batch/output_filename_model.h"
#include "cli/cli_message.h"
#include "cli/terminal_text.h"
#include "model/translate.h"

namespace korvane {

namespace {

// The title is this prefix followed by the file being written; the reworded message names that
// file.
constexpr const char* kWritingTitle = "Error writing ";
constexpr const char* kDeletingTitle = "Error deleting file";
constexpr const char* kMissingDirectory = "Output directory does not exist, skipping file";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The batch's texts as it gives them: in the user's language.
std::string batchText(const char* source) {
    return translateMarked("Batch", source);
}

// Messages after which a file, or one output file, was not converted.
bool meansFailure(const MessageBox& box) {
    // Failure is recognised by help context or by exact comparison with the translated batch
    // texts, so these must match the batch's wording.
    return box.helpContext == help::kConversionFailed ||
           box.helpContext == help::kUnsupportedFormat || box.title == batchText(kDeletingTitle) ||
           box.text == batchText(kMissingDirectory);
}

}  // namespace

void CliBatchQuestions::setCurrentFile(const std::string& path) {
    current_ = path;
    readerQuestions_.setCurrentFile(path);
}

void CliBatchQuestions::print(const std::string& text) {
    err_ << FileMessage(current_) << DisplayText(text) << "\n";
}

void CliBatchQuestions::warn(const std::string& text) {
    if (!settings_.quiet) print(text);
}

MsgResult CliBatchQuestions::messageBox(const MessageBox& box) {
    if (box.helpContext == help::kReplaceExisting) {
        // The text before the first carriage return is kept; it stays set and names the file in a
        // later deletion error.
        replacing_ = box.text.substr(0, box.text.find('\r'));
        switch (existing_) {
            case ExistingOutputs::Overwrite:
                return MsgResult::Yes;
            case ExistingOutputs::Keep:
                // A kept output is only a warning, so --quiet hides it and the run does not fail.
                warn(withArgument(translate("Cli", "%1 already exists; kept (--no-clobber)"),
                                  replacing_));
                return MsgResult::Cancel;
            case ExistingOutputs::Refuse:
                break;
        }
        print(withArgument(
            translate("Cli", "%1 already exists; not replaced (use --overwrite to replace it)"),
            replacing_));
        failed_ = true;
        return MsgResult::Cancel;
    }
    const bool failure = meansFailure(box);
    if (failure) failed_ = true;
    std::string text = box.text;
    const std::string writingTitle = batchText(kWritingTitle);
    // Messages are reworded to name their file: a writing error takes it from the title, a
    // deletion error uses the output being replaced, and a missing folder uses the destination.
    if (startsWith(box.title, writingTitle))
        text = withArguments(translate("Cli", "writing %1 failed: %2"),
                             {box.title.substr(writingTitle.size()), box.text});
    else if (box.title == batchText(kDeletingTitle) && !replacing_.empty())
        text = withArguments(translate("Cli", "replacing %1 failed: %2"), {replacing_, box.text});
    else if (box.text == batchText(kMissingDirectory) && !destination_.empty())
        text = destination_ + ": " + box.text;
    // Failures are printed even with --quiet; other messages are warnings.
    if (failure)
        print(text);
    else
        warn(text);
    // The box's default button is the answer, since no one is asked.
    return DefaultAnswer(box.buttons);
}

std::optional<int> CliBatchQuestions::chooseDraft(const std::string& message,
                                                  const std::vector<std::string>& descriptions) {
    const auto chosen = readerQuestions_.chooseDraft(message, descriptions);
    // No draft chosen means the file is not converted, which fails the run.
    if (!chosen) {
        print(translate("Cli", "no draft chosen, file not converted"));
        failed_ = true;
    }
    return chosen;
}

DescriptionAnswer CliBatchQuestions::editDescription(const std::string& outputFileName,
                                                     const std::string& description) {
    return readerQuestions_.editDescription(outputFileName, description);
}

PaletteFixAnswer CliBatchQuestions::askPaletteFix(const ColorData& entry1,
                                                  const ColorData& entry16) {
    return readerQuestions_.askPaletteFix(entry1, entry16);
}

FileDialogAnswer CliBatchQuestions::chooseFiles(const FileDialogRequest&) {
    return FileDialogAnswer{};  // cancelled: the command line names its files itself
}

void CliBatchQuestions::askOutputFilename(OutputFilenameModel& dialog) {
    dialog.cancel();
}

void CliBatchQuestions::confirmCompanions(CompanionDialogModel& dialog) {
    dialog.activate();
    // With --no-companions every row is unchecked before OK; otherwise the rows are confirmed as
    // activate left them.
    if (!withCompanions_)
        for (int i = 0; i < dialog.rowCount(); ++i) dialog.setChecked(i, false);
    dialog.ok();
}

void CliBatchQuestions::confirmPat5(CompanionDialogModel& dialog) {
    confirmCompanions(dialog);
}

void CliBatchQuestions::confirmPTL(CompanionDialogModel& dialog) {
    confirmCompanions(dialog);
}

}  // namespace korvane
