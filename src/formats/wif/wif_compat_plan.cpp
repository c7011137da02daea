/*
 * Derives three things the compat WIF writer emits from a draft: the title, the notes split into
 * lines, and each pick's treadle, found by matching the pick's lift mask against the tie-up.
 */
#include "formats/wif/wif_compat_plan.h"

#include <algorithm>

namespace korvane {

std::string_view WifCompatTitle(std::string_view description) {
    // find_first_of gives npos when there is no line break, and substr then keeps the whole
    // description.
    return description.substr(0, description.find_first_of("\r\n"));
}

std::vector<std::string_view> WifCompatNoteLines(std::string_view notes) {
    std::vector<std::string_view> lines;
    while (!notes.empty()) {
        const size_t end = notes.find_first_of("\r\n");
        lines.push_back(notes.substr(0, end));
        if (end == std::string_view::npos) break;
        // A CR directly followed by LF is one break, so "a\r\nb" gives two lines and no empty line
        // between them.
        const bool crLf = notes[end] == '\r' && end + 1 < notes.size() && notes[end + 1] == '\n';
        notes.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

std::optional<std::vector<int>> WifCompatTreadling(const WV_File& d) {
    if (!d.hasTieUp || !d.tieUp) return std::nullopt;
    const int treadles = std::min<int>(d.numTieUp, TieUpCol::kTreadles);
    std::vector<int> treadleOf;
    if (!d.weft) return treadleOf;
    treadleOf.reserve(static_cast<size_t>(d.weft->Count()));
    for (const WeftData& pick : *d.weft) {
        int treadle = 0;
        for (int t = 1; t <= treadles && treadle == 0; ++t)
            if (d.tieUp->Item(t).treadle == pick.harness) treadle = t;
        if (treadle == 0 && pick.harness != 0) return std::nullopt;
        treadleOf.push_back(treadle);
    }
    return treadleOf;
}

}  // namespace korvane
