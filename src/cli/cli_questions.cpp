#include "cli/cli_questions.h"

#include "cli/json_dump.h"

namespace korvane {

MsgResult CliQuestions::messageBox(const MessageBox& box) {
    err_ << current_ << ": " << DisplayText(box.text) << "\n";
    return DefaultAnswer(box.buttons);
}

std::optional<int> CliQuestions::chooseDraft(const std::string&,
                                             const std::vector<std::string>& descriptions) {
    const int count = static_cast<int>(descriptions.size());
    if (settings_.draft && *settings_.draft >= 1 && *settings_.draft <= count)
        return settings_.draft;
    if (settings_.draft)
        err_ << current_ << ": there is no draft " << *settings_.draft << "; the file holds "
             << count << " drafts:\n";
    else
        err_ << current_ << ": the file holds " << count << " drafts; choose one with --draft N:\n";
    for (int i = 0; i < count; ++i)
        err_ << "  " << (i + 1) << "  " << Cp1252ToUtf8(descriptions[static_cast<size_t>(i)])
             << "\n";
    return std::nullopt;
}

DescriptionAnswer CliQuestions::editDescription(const std::string& outputFileName,
                                                const std::string& description) {
    err_ << current_ << ": warning: the description is longer than 28 characters and is cut to \""
         << Cp1252ToUtf8(description.substr(0, 28)) << "\" in " << outputFileName << "\n";
    DescriptionAnswer answer;
    answer.canceled = true;  // Cancel keeps the first 28 characters
    answer.dontShow = true;  // keep warning for later files
    return answer;
}

PaletteFixAnswer CliQuestions::askPaletteFix(const ColorData&, const ColorData&) {
    PaletteFixAnswer answer;
    answer.answer = settings_.desPaletteFix;
    answer.promptAgain = true;
    return answer;
}

}  // namespace korvane
