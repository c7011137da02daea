/*
 * Turns a draft into aligned, translated summary lines and prints them for --info. The labels are
 * kept untranslated in kLabels, marked for translation, and translated when used; label() pads
 * each one to a single column just past the widest translated label, counting UTF-8 characters
 * rather than bytes. DraftSummary takes its counts from CountDraft and its flags and texts from
 * the draft itself. InfoCommand reads the file through CommandDraft, prints the file line and the
 * summary on out, and prints the draft's losses as warnings on err unless quiet.
 */
#include "cli/info_command.h"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/cli_message.h"
#include "cli/command_draft.h"
#include "cli/terminal_text.h"
#include "formats/draft_io.h"
#include "model/draft_summary.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

// The labels of the summary, their values in one column after the longest.
enum Label {
    kFile,
    kEnds,
    kPicks,
    kShafts,
    kTreadles,
    kColours,
    kTieUp,
    kPalette,
    kDescription,
    kNotes
};

// Indexed by Label, so the order here must stay the same as the order of the enum.
constexpr const char* kLabels[] = {
    KORVANE_TRANSLATE_NOOP("Cli", "File:"),          KORVANE_TRANSLATE_NOOP("Cli", "Ends:"),
    KORVANE_TRANSLATE_NOOP("Cli", "Picks:"),         KORVANE_TRANSLATE_NOOP("Cli", "Shafts used:"),
    KORVANE_TRANSLATE_NOOP("Cli", "Treadles used:"), KORVANE_TRANSLATE_NOOP("Cli", "Colours used:"),
    KORVANE_TRANSLATE_NOOP("Cli", "Tie-up:"),        KORVANE_TRANSLATE_NOOP("Cli", "Palette:"),
    KORVANE_TRANSLATE_NOOP("Cli", "Description:"),   KORVANE_TRANSLATE_NOOP("Cli", "Notes:"),
};

// Characters, not bytes: the labels are UTF-8.
size_t width(const std::string& utf8) {
    size_t n = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx), so each character counts once:
    // "Ü:" is 3 bytes but 2 characters.
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The label in the user's language, padded to the column of the values.
std::string label(Label which) {
    // The column is worked out again on each call, over all translated labels, so it is never less
    // than width(text) and the padding is at least one space. If the widest label is "Treadles
    // used:" (14), then "Ends:" (5) gets 10 spaces.
    size_t column = 0;
    for (const char* text : kLabels) column = std::max(column, width(translateMarked("Cli", text)));
    std::string text = translateMarked("Cli", kLabels[which]);
    return text + std::string(column + 1 - width(text), ' ');
}

std::string yesNo(bool b) {
    return b ? translate("Cli", "yes") : translate("Cli", "no");
}

std::string ofTotal(int used, int total) {
    return withArguments(translate("Cli", "%1 of %2"),
                         {std::to_string(used), std::to_string(total)});
}

int lineCount(const std::string& text) {
    // Lines are separated by CRLF, and a CRLF at the very end starts no new line: "a\r\nb" gives
    // 2, and "a\r\n" gives 1.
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
    s << label(kEnds) << c.ends << "\n";
    s << label(kPicks) << c.picks << "\n";
    s << label(kShafts) << ofTotal(c.shaftsUsed, c.shafts) << "\n";
    // A lift-plan draft has no treadles to count, so a text stands in place of the count.
    if (!c.liftPlan)
        s << label(kTreadles) << ofTotal(c.treadlesUsed, c.treadles) << "\n";
    else
        s << label(kTreadles) << translate("Cli", "none (lift plan)") << "\n";
    s << label(kColours) << c.coloursUsed << "\n";
    s << label(kTieUp) << yesNo(d.hasTieUp) << "\n";
    s << label(kPalette) << yesNo(d.hasColorPalette) << "\n";
    if (d.hasDescription)
        s << label(kDescription) << "\"" << DraftText(d.description) << "\"\n";
    else
        s << label(kDescription) << translate("Cli", "none") << "\n";
    // Notes that are flagged but empty print as "none", the same as notes that are absent.
    if (d.hasNotes && !d.notes.empty())
        s << label(kNotes)
          << withArguments(translate("Cli", "%1 lines, %2 characters"),
                           {std::to_string(lineCount(d.notes)), std::to_string(d.notes.size())})
          << "\n";
    else
        s << label(kNotes) << translate("Cli", "none") << "\n";
    return s.str();
}

int InfoCommand(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CommandDraft input(request.settings, err);
    // A failed read is reported by CommandDraft itself, and nothing goes to out.
    if (!input.read(request.files.at(0), request.withCompanions)) {
        input.reportFailure(err);
        return 1;
    }
    const std::string& path = input.path();
    const WV_File& draft = input.draft();
    out << label(kFile) << TerminalText(path) << "\n" << DraftSummary(draft);
    // Warnings go to err, so out holds only the file line and the summary.
    if (!request.settings.quiet)
        for (const std::string& loss : draft.losses)
            err << FileMessage(path)
                << withArgument(translate("Cli", "warning: %1"), DraftText(loss)) << "\n";
    return 0;
}

}  // namespace korvane
