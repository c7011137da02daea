#include "formats/read_limits.h"

#include <algorithm>

#include "formats/format_guard.h"

namespace korvane {

void CheckDraftFileSize(int64_t length, int64_t maxBytes, const std::string& label) {
    if (length > maxBytes)
        throw FormatFailure(label + " is too large to be a draft (" + std::to_string(length) +
                            " bytes; at most " + std::to_string(maxBytes) + ")");
}

void KeepTieUpOnlyIfItWeavesEveryPick(WV_File& d) {
    if (!d.hasTieUp || !d.tieUp || !d.weft) return;
    const auto first = d.tieUp->begin();
    const auto last = first + d.numTieUp;
    LossTally unwoven;
    int64_t pick = 0;
    for (const WeftData& p : *d.weft) {
        ++pick;
        if (p.harness == 0) continue;
        if (std::none_of(first, last, [&](const TieUpData& t) { return t.treadle == p.harness; }))
            unwoven.note(pick);
    }
    if (!unwoven.any()) return;
    d.hasTieUp = false;
    d.tieUp.reset();
    d.numTieUp = 0;
    d.losses.push_back(unwoven.line(
        "picks no single treadle weaves, read as a lift plan without the tie-up", "pick"));
}

void StoreTieUp(WV_File& draft, const std::vector<uint32_t>& masks, int64_t treadles, bool sinking,
                int64_t shafts) {
    draft.hasTieUp = true;
    draft.tieUp.emplace();
    draft.numTieUp = static_cast<uint8_t>(std::min(treadles, kRecordTreadles));
    for (int t = 1; t <= draft.numTieUp; ++t) {
        const size_t i = static_cast<size_t>(t - 1);
        uint32_t mask = i < masks.size() ? masks[i] : 0;
        if (sinking) mask = LiftOfSinking(mask, shafts);
        draft.tieUp->Item(t).treadle = static_cast<int32_t>(mask);
    }
    if (treadles > kRecordTreadles)
        draft.losses.push_back(std::to_string(treadles) +
                               " treadles: the tie-up of treadles above 64 dropped (the lifts "
                               "are kept)");
}

void NoteSinkingShed(WV_File& draft) {
    draft.losses.push_back("sinking shed: read as the shafts lifted (the shafts not sunk)");
}

}  // namespace korvane
