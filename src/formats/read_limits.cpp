#include "formats/read_limits.h"

#include <algorithm>

namespace korvane {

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

}  // namespace korvane
