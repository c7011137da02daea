#pragma once
// A draft as the picture sees it: ends, picks, shafts and treadles counted
// once, thread colours looked up in the draft's palette (or the default one),
// and the cloth woven at each end and pick.

#include <cstdint>

#include "model/draft.h"
#include "render/rgb_image.h"

namespace korvane {

class DraftView {
  public:
    static constexpr int kMaxShafts = 32;
    static constexpr int kMaxTreadles = 64;

    explicit DraftView(const WV_File& draft);

    int ends() const { return ends_; }
    int picks() const { return picks_; }
    // Rows of the threading: the draft's shaft count, or more when a thread,
    // a lift or a tie names a higher shaft (at most 32).
    int shafts() const { return shafts_; }
    // True when the draft carries a tie-up; otherwise its picks are shown as
    // a lift plan.
    bool hasTieUp() const { return tieUp_ != nullptr; }
    // Columns at the right: the treadles in use, or the shafts of a lift plan.
    int rightColumns() const { return hasTieUp() ? treadles_ : shafts_; }

    // 0-based end and pick; shafts and treadles 0-based too.
    int endShaft(int end) const;  // 0 when the end is on no shaft
    Rgb endColor(int end) const;
    uint32_t pickLift(int pick) const;
    Rgb pickColor(int pick) const;
    bool tied(int treadle, int shaft) const;
    // The treadles that make the pick's lift: the first treadle tied exactly
    // so, else every treadle whose ties lie within the lift when together they
    // make it. Empty when the tie-up cannot make the lift. Bit t = treadle t + 1.
    uint64_t treadlesOf(int pick) const;
    // Whether the end rises over the pick.
    bool lifted(int end, int pick) const;
    // The colour of the yarn on top.
    Rgb clothColor(int end, int pick) const {
        return lifted(end, pick) ? endColor(end) : pickColor(pick);
    }
    // Bit s set when some end is threaded on shaft s + 1.
    uint32_t threadedShafts() const { return threaded_; }

  private:
    Rgb color(uint8_t index) const;

    const WV_File& draft_;
    const ColorCol& palette_;
    const TieUpCol* tieUp_ = nullptr;
    int ends_ = 0;
    int picks_ = 0;
    int shafts_ = 0;
    int treadles_ = 0;
    uint32_t threaded_ = 0;
};

// The colour a cell of cloth shows: the end's where it rises, else the
// pick's. Where the two look the same the rising end is shaded, so that a
// cloth woven in one colour still shows its interlacement.
Rgb ShownCloth(Rgb end, Rgb pick, bool lifted);

}  // namespace korvane
