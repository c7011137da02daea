// A tie-up derived from a lift plan, and two questions about a tie-up.
//
// The Patternland weft file names a treadle for every pick, so a draft that
// holds only lifts gets one treadle for each distinct non-empty lift, in the
// order in which the lifts first occur.

#include <algorithm>
#include <array>

#include "model/draft.h"

namespace korvane {

int16_t WV_File::buildTieUp(bool clear) {
    if (numWeft == 0) return 0;
    if (!tieUp) tieUp.emplace();

    std::array<int32_t, TieUpCol::kTreadles> list{};
    int count = 0;
    if (clear) {
        for (TieUpData& t : *tieUp) t.treadle = 0;
    } else {
        for (int t = 1; t <= TieUpCol::kTreadles; ++t) {
            list[static_cast<size_t>(t - 1)] = tieUp->Item(t).treadle;
            if (tieUp->Item(t).treadle != 0) ++count;
        }
    }

    for (int32_t k = 1; k <= numWeft; ++k) {
        const int32_t lift = weft.value().Item(k).harness;
        if (lift == 0) continue;
        // Only the first count entries are searched: with an existing tie-up
        // whose masks have gaps, a lift may be added a second time.
        if (std::find(list.begin(), list.begin() + count, lift) != list.begin() + count) continue;
        if (count == TieUpCol::kTreadles) return 0;  // a 65th lift: no tie-up
        *std::find(list.begin(), list.end(), 0) = lift;
        ++count;
    }

    for (int t = 1; t <= TieUpCol::kTreadles; ++t)
        tieUp->Item(t).treadle = list[static_cast<size_t>(t - 1)];
    return static_cast<int16_t>(count);
}

int16_t WV_File::countTieUp() const {
    if (!hasTieUp || !tieUp) return 0;
    for (int t = TieUpCol::kTreadles; t >= 1; --t)
        if (tieUp->Item(t).treadle != 0) return static_cast<int16_t>(t);
    return 0;
}

int16_t WV_File::checkTieUp() const {
    if (!hasTieUp || !tieUp || numWeft == 0) return 0;
    for (int32_t k = 1; k <= numWeft; ++k) {
        const int32_t lift = weft.value().Item(k).harness;
        if (lift == 0) continue;
        const bool onTreadle = std::any_of(
            tieUp->begin(), tieUp->end(), [lift](const TieUpData& t) { return t.treadle == lift; });
        if (!onTreadle) return 0;
    }
    return countTieUp();
}

}  // namespace korvane
