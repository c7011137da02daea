/*
 * Wraps a draft for drawing: the constructor counts ends and picks, takes the draft's palette or a
 * shared default, and sizes the shaft rows and right-hand columns from the declared counts, raised
 * to whatever threads, lifts and ties actually name. Each accessor reads the draft's collections
 * at position index + 1. treadlesOf maps a pick's lift back onto the tie-up, and ShownCloth
 * colours one drawdown cell.
 */
#include "render/draft_view.h"

#include <algorithm>
#include <bit>

namespace korvane {

namespace {

const ColorCol& defaultPalette() {
    static const ColorCol palette;
    return palette;
}

// The 1-based number of the highest set bit, and so the shafts a mask needs: 0b1010 gives 4, an
// empty mask 0.
int highestBit(uint32_t mask) {
    return mask == 0 ? 0 : 32 - std::countl_zero(mask);
}

}  // namespace

DraftView::DraftView(const WV_File& draft)
    : draft_(draft), palette_(draft.palette ? *draft.palette : defaultPalette()) {
    ends_ = draft.warp ? draft.warp->Count() : 0;
    picks_ = draft.weft ? draft.weft->Count() : 0;
    if (draft.hasTieUp && draft.tieUp) tieUp_ = &*draft.tieUp;

    int shafts = std::min<int>(draft.numHarness, kMaxShafts);
    if (draft.warp) {
        for (const WarpData& end : *draft.warp) {
            // Shaft numbers outside 1..32 set no bit, just as endShaft reads them as shaft 0.
            if (end.harness >= 1 && end.harness <= kMaxShafts) {
                threaded_ |= 1u << (end.harness - 1);
            }
        }
    }
    shafts = std::max(shafts, highestBit(threaded_));
    if (draft.weft) {
        uint32_t lifts = 0;
        // Each pick's harness is a lift mask; their union finds the highest shaft lifted.
        for (const WeftData& pick : *draft.weft) lifts |= static_cast<uint32_t>(pick.harness);
        shafts = std::max(shafts, highestBit(lifts));
    }
    if (tieUp_) {
        treadles_ = std::min<int>(draft.numTieUp, kMaxTreadles);
        // Every treadle slot is scanned, not only the declared ones, so a tie past numTieUp still
        // widens the right columns.
        for (int t = 1; t <= kMaxTreadles; ++t) {
            const uint32_t ties = static_cast<uint32_t>(tieUp_->Item(t).treadle);
            if (ties == 0) continue;
            treadles_ = std::max(treadles_, t);
            shafts = std::max(shafts, highestBit(ties));
        }
    }
    shafts_ = shafts;
}

Rgb DraftView::color(uint8_t index) const {
    // Colour index c is palette position c + 1.
    const ColorData& c = palette_.Item(index + 1);
    return Rgb{c.red, c.green, c.blue};
}

int DraftView::endShaft(int end) const {
    const uint8_t shaft = draft_.warp->Item(end + 1).harness;
    return shaft <= kMaxShafts ? shaft : 0;
}

Rgb DraftView::endColor(int end) const {
    return color(draft_.warp->Item(end + 1).color);
}

uint32_t DraftView::pickLift(int pick) const {
    return static_cast<uint32_t>(draft_.weft->Item(pick + 1).harness);
}

Rgb DraftView::pickColor(int pick) const {
    return color(draft_.weft->Item(pick + 1).color);
}

bool DraftView::tied(int treadle, int shaft) const {
    return tieUp_ && ((static_cast<uint32_t>(tieUp_->Item(treadle + 1).treadle) >> shaft) & 1u);
}

// Example: lift 0b0110, with treadle 1 tied 0b0010 and treadle 2 tied 0b0100, has no exact match,
// but both ties lie within the lift and together make it, giving 0b11. A treadle 3 tied 0b0110
// would return 0b100 alone.
uint64_t DraftView::treadlesOf(int pick) const {
    if (!tieUp_) return 0;
    const uint32_t lift = pickLift(pick);
    if (lift == 0) return 0;
    uint64_t within = 0;
    uint32_t made = 0;
    for (int t = 0; t < treadles_; ++t) {
        const uint32_t ties = static_cast<uint32_t>(tieUp_->Item(t + 1).treadle);
        if (ties == lift) return uint64_t{1} << t;
        if (ties != 0 && (ties & ~lift) == 0) {
            within |= uint64_t{1} << t;
            made |= ties;
        }
    }
    return made == lift ? within : 0;
}

bool DraftView::lifted(int end, int pick) const {
    const int shaft = endShaft(end);
    return shaft != 0 && ((pickLift(pick) >> (shaft - 1)) & 1u);
}

Rgb ShownCloth(Rgb end, Rgb pick, bool lifted) {
    if (!lifted) return pick;
    // Colours that differ by more than kUnseenLevels in some channel already show the
    // interlacement, so the end keeps its own colour.
    if (ChannelDistance(end, pick) > kUnseenLevels) return end;
    // Darker on a light yarn, lighter on a dark one.
    const int luma = (299 * end.r + 587 * end.g + 114 * end.b) / 1000;
    // Example: a grey end of 200 has luma 200 and darkens to 140; one of 40 lightens to 40 + 215 *
    // 35 / 100 = 115.
    auto shade = [luma](uint8_t v) {
        return static_cast<uint8_t>(luma >= 128 ? v * 7 / 10 : v + (255 - v) * 35 / 100);
    };
    return Rgb{shade(end.r), shade(end.g), shade(end.b)};
}

}  // namespace korvane
