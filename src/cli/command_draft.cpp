/*
 * Bundles the questions, the host and the draft of a one-file command, each built on the one
 * before it. read makes the path absolute, names it for messages and refuses a folder before
 * handing the path to ReadDraft; reportFailure prints the error left on the draft, unless the
 * draft choice was cancelled.
 */
#include "cli/command_draft.h"

#include <filesystem>
#include <system_error>

#include "cli/cli_message.h"
#include "cli/terminal_text.h"
#include "formats/draft_io.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/path_helpers.h"

namespace korvane {

CommandDraft::CommandDraft(const CliSettings& settings, std::ostream& err)
    : questions_(settings, err), host_(questions_, nullptr), draft_(host_) {
    ApplyCliSettings(host_.options, settings);
}

bool CommandDraft::read(const std::string& file, bool withCompanions) {
    path_ = AbsolutePath(file);
    questions_.setCurrentFile(path_);
    std::error_code ec;
    const auto status = std::filesystem::status(path_, ec);
    // A missing file is left to the reader, which says it could not be opened.
    if (!ec && std::filesystem::is_directory(status)) {
        draft_.setError(kErrGeneral, translate("Cli", "is a folder, not a draft file"));
        return false;
    }
    return ReadDraft(draft_, path_, withCompanions);
}

void CommandDraft::reportFailure(std::ostream& err) const {
    // A cancelled draft choice was already explained by chooseDraft's list, so nothing more is
    // printed.
    if (draft_.errorNumber == kErrCanceled) return;
    err << FileMessage(path_) << DisplayText(draft_.errorString) << "\n";
}

}  // namespace korvane
