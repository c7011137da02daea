#include "cli/info_command.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <sstream>
#include <utility>
#include <vector>

#include "cli/cli_message.h"
#include "cli/command_draft.h"
#include "cli/terminal_text.h"
#include "formats/draft_io.h"
#include "model/error_codes.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

const char* yesNo(bool b) {
    return b ? "yes" : "no";
}

// Shafts that ends are threaded on, picks lift or treadles are tied to.
int shaftsUsed(const WV_File& d) {
    uint32_t used = 0;
    if (d.warp)
        for (const WarpData& e : *d.warp)
            if (e.harness >= 1 && e.harness <= 32) used |= 1u << (e.harness - 1);
    if (d.weft)
        for (const WeftData& p : *d.weft) used |= static_cast<uint32_t>(p.harness);
    if (d.hasTieUp && d.tieUp)
        for (const TieUpData& t : *d.tieUp) used |= static_cast<uint32_t>(t.treadle);
    return std::popcount(used);
}

// Treadles that some pick is woven with: the first treadle tied to its lift.
int treadlesUsed(const WV_File& d) {
    if (!d.hasTieUp || !d.tieUp || !d.weft) return 0;
    const int count = std::min<int>(d.numTieUp, TieUpCol::kTreadles);
    // The tie-up's lifts in order, each with the first treadle tied to it.
    std::vector<std::pair<int32_t, int>> treadleOf;
    for (int t = 1; t <= count; ++t) treadleOf.emplace_back(d.tieUp->Item(t).treadle, t);
    std::stable_sort(treadleOf.begin(), treadleOf.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::bitset<TieUpCol::kTreadles + 1> used;
    for (const WeftData& p : *d.weft) {
        if (p.harness == 0) continue;
        const auto at = std::lower_bound(
            treadleOf.begin(), treadleOf.end(), p.harness,
            [](const std::pair<int32_t, int>& entry, int32_t lift) { return entry.first < lift; });
        if (at != treadleOf.end() && at->first == p.harness)
            used.set(static_cast<size_t>(at->second));
    }
    return static_cast<int>(used.count());
}

int colorsUsed(const WV_File& d) {
    std::bitset<256> used;
    if (d.warp)
        for (const WarpData& e : *d.warp) used.set(e.color);
    if (d.weft)
        for (const WeftData& p : *d.weft) used.set(p.color);
    return static_cast<int>(used.count());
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
    std::ostringstream s;
    s << "Ends:          " << d.numWarp << "\n";
    s << "Picks:         " << d.numWeft << "\n";
    s << "Shafts used:   " << shaftsUsed(d) << " of " << int(d.numHarness) << "\n";
    if (d.hasTieUp)
        s << "Treadles used: " << treadlesUsed(d) << " of " << int(d.numTieUp) << "\n";
    else
        s << "Treadles used: none (lift plan)\n";
    s << "Colours used:  " << colorsUsed(d) << "\n";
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
