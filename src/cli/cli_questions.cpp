/*
 * Answers the reader's and writer's questions from the command-line flags without waiting for
 * input. ApplyCliSettings copies the flags into a Host's Options, and CliQuestions prints what a
 * dialog would show on the error stream, each line prefixed with the path set by setCurrentFile.
 * That path therefore has to be set before each file's work starts, or messages name the previous
 * file.
 */
#include "cli/cli_questions.h"

#include "cli/cli_message.h"
#include "cli/terminal_text.h"
#include "model/translate.h"

namespace korvane {

void ApplyCliSettings(Options& options, const CliSettings& settings) {
    options.PromptForDESDescription = true;
    options.PromptForDESPaletteFix = settings.desPaletteFix;
    options.WifReadCompat = settings.wifReadCompat;
    options.WifWriteCompat = settings.wifWriteCompat;
}

MsgResult CliQuestions::messageBox(const MessageBox& box) {
    // --quiet silences every box except Critical ones, so errors are still printed.
    if (!settings_.quiet || box.icon == MsgIcon::Critical)
        err_ << FileMessage(current_) << DisplayText(box.text) << "\n";
    // The box is answered with DefaultAnswer of its buttons, so the run never waits for input.
    return DefaultAnswer(box.buttons);
}

std::optional<int> CliQuestions::chooseDraft(const std::string&,
                                             const std::vector<std::string>& descriptions) {
    const int count = static_cast<int>(descriptions.size());
    // A --draft number within 1..count is the answer. Otherwise the drafts are listed and no draft
    // is chosen: --draft 5 on a file of 3 drafts prints "there is no draft 5; the file holds 3
    // drafts:" followed by three numbered lines.
    if (settings_.draft && *settings_.draft >= 1 && *settings_.draft <= count)
        return settings_.draft;
    const std::string file = FileMessage(current_);
    if (settings_.draft)
        err_ << file
             << withArguments(translate("Cli", "there is no draft %1; the file holds %2 drafts:"),
                              {std::to_string(*settings_.draft), std::to_string(count)})
             << "\n";
    else
        err_ << file
             << withArgument(translate("Cli",
                                       "the file holds %1 drafts; choose one with --draft "
                                       "N, or --draft all:"),
                             std::to_string(count))
             << "\n";
    // The listed numbers start at 1, matching the numbers --draft accepts.
    for (int i = 0; i < count; ++i)
        err_ << "  " << (i + 1) << "  " << DraftText(descriptions[static_cast<size_t>(i)]) << "\n";
    return std::nullopt;
}

DescriptionAnswer CliQuestions::editDescription(const std::string&, const std::string&) {
    DescriptionAnswer answer;
    answer.canceled = true;  // Cancel keeps the first 28 characters
    answer.dontShow = true;  // and the question stays on for later files
    return answer;
}

PaletteFixAnswer CliQuestions::askPaletteFix(const ColorData&, const ColorData&) {
    PaletteFixAnswer answer;
    // The palette answer comes from --des-palette-fix, and promptAgain keeps the question on for
    // the files that follow.
    answer.answer = settings_.desPaletteFix;
    answer.promptAgain = true;
    return answer;
}

}  // namespace korvane
