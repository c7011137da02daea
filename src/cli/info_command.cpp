#include "cli/info_command.h"

#include <sstream>
#include <utility>
#include <vector>

#include "cli/cli_message.h"
#include "cli/command_draft.h"
#include "cli/terminal_text.h"
#include "formats/draft_io.h"
#include "model/draft_summary.h"
#include "model/error_codes.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

const char* yesNo(bool b) {
    return b ? "yes" : "no";
}

int lineCount(const std::string& text) {
    if (text.empty()) return 0;
    int lines = 1;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        if (at + 2 < text.size()) ++lines;
    return lines;
}

}  // namespace

std::string DraftSummary(const WV_File& d) {
    const DraftCounts c = CountDraft(d);
    std::ostringstream s;
    s << "Ends:          " << c.ends << "\n";
    s << "Picks:         " << c.picks << "\n";
    s << "Shafts used:   " << c.shaftsUsed << " of " << c.shafts << "\n";
    if (!c.liftPlan)
        s << "Treadles used: " << c.treadlesUsed << " of " << c.treadles << "\n";
    else
        s << "Treadles used: none (lift plan)\n";
    s << "Colours used:  " << c.coloursUsed << "\n";
    s << "Tie-up:        " << yesNo(d.hasTieUp) << "\n";
    s << "Palette:       " << yesNo(d.hasColorPalette) << "\n";
    if (d.hasDescription)
        s << "Description:   \"" << DraftText(d.description) << "\"\n";
    else
        s << "Description:   none\n";
    if (d.hasNotes && !d.notes.empty())
        s << "Notes:         " << lineCount(d.notes) << " lines, " << d.notes.size()
          << " characters\n";
    else
        s << "Notes:         none\n";
    return s.str();
}

int InfoCommand(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CommandDraft input(request.settings, err);
    if (!input.read(request.files.at(0), request.withCompanions)) {
        input.reportFailure(err);
        return 1;
    }
    const std::string& path = input.path();
    const WV_File& draft = input.draft();
    out << "File:          " << TerminalText(path) << "\n" << DraftSummary(draft);
    if (!request.settings.quiet)
        for (const std::string& loss : draft.losses)
            err << FileMessage(path) << "warning: " << DraftText(loss) << "\n";
    return 0;
}

}  // namespace korvane
