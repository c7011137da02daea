/*
 * Flattens a draft's ends and picks into vectors of shafts, lifts and colours, plus the treadle
 * values of a tie-up, so tests can compare two drafts with plain vector equality.
 */
#pragma once
// A draft's threads as plain lists, for comparing cell by cell.

#include <cstdint>
#include <vector>

#include "model/draft.h"

namespace korvane::test {

inline std::vector<int> shaftsOf(const WV_File& d) {
    std::vector<int> out;
    // A draft with no warp section gives an empty list.
    if (d.warp)
        for (const WarpData& e : *d.warp) out.push_back(e.harness);
    return out;
}
inline std::vector<int> endColorsOf(const WV_File& d) {
    std::vector<int> out;
    if (d.warp)
        for (const WarpData& e : *d.warp) out.push_back(e.color);
    return out;
}
inline std::vector<int32_t> liftsOf(const WV_File& d) {
    std::vector<int32_t> out;
    if (d.weft)
        for (const WeftData& p : *d.weft) out.push_back(p.harness);
    return out;
}
inline std::vector<int> pickColorsOf(const WV_File& d) {
    std::vector<int> out;
    if (d.weft)
        for (const WeftData& p : *d.weft) out.push_back(p.color);
    return out;
}
// Treadles 1..n of the tie-up.
inline std::vector<int32_t> tieUpOf(const WV_File& d, int n) {
    std::vector<int32_t> out;
    // Treadles are numbered from 1; an n of 0 gives an empty list.
    for (int t = 1; t <= n; ++t) out.push_back(d.tieUp->Item(t).treadle);
    return out;
}

}  // namespace korvane::test
