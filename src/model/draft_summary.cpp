#include "model/draft_summary.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <limits>

namespace korvane {

namespace {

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
    std::bitset<TieUpCol::kTreadles + 1> used;
    const int count = std::min<int>(d.numTieUp, TieUpCol::kTreadles);
    // Picks mostly repeat the lift before: its treadle is known.
    int32_t lastLift = 0;
    int lastTreadle = 0;
    for (const WeftData& p : *d.weft) {
        if (p.harness == 0) continue;
        if (p.harness != lastLift) {
            lastLift = p.harness;
            lastTreadle = 0;
            for (int t = 1; t <= count; ++t)
                if (d.tieUp->Item(t).treadle == p.harness) {
                    lastTreadle = t;
                    break;
                }
        }
        used.set(static_cast<size_t>(lastTreadle));
    }
    used.reset(0);  // no treadle
    return static_cast<int>(used.count());
}

int coloursUsed(const WV_File& d) {
    std::bitset<std::numeric_limits<uint8_t>::max() + 1> used;
    if (d.warp)
        for (const WarpData& e : *d.warp) used.set(e.color);
    if (d.weft)
        for (const WeftData& p : *d.weft) used.set(p.color);
    return static_cast<int>(used.count());
}

}  // namespace

DraftCounts CountDraft(const WV_File& d) {
    DraftCounts c;
    c.ends = d.numWarp;
    c.picks = d.numWeft;
    c.shafts = d.numHarness;
    c.shaftsUsed = shaftsUsed(d);
    c.liftPlan = !d.hasTieUp;
    c.treadles = d.hasTieUp ? d.numTieUp : 0;
    c.treadlesUsed = treadlesUsed(d);
    c.coloursUsed = coloursUsed(d);
    return c;
}

}  // namespace korvane
