// Deriving a tie-up from a lift plan, and the two questions about a tie-up.

#include <gtest/gtest.h>

#include <vector>

#include "model/draft.h"

using namespace korvane;

namespace {

// Replaces the weft with one pick of colour 0 per lift and sets numWeft. The harness count is left
// alone.
void setLifts(WV_File& d, const std::vector<int32_t>& lifts) {
    d.numWeft = static_cast<int32_t>(lifts.size());
    d.weft.emplace();
    for (int32_t lift : lifts) d.weft->Add(lift, 0);
}

// Collects every treadle mask, in treadle order.
std::vector<int32_t> masks(const WV_File& d) {
    std::vector<int32_t> out;
    for (const TieUpData& t : *d.tieUp) out.push_back(t.treadle);
    return out;
}

// Fills the expected masks up to a full tie-up with zero masks.
std::vector<int32_t> padded(std::vector<int32_t> front) {
    front.resize(TieUpCol::kTreadles, 0);
    return front;
}

}  // namespace

TEST(BuildTieUp, EachDistinctLiftInOrderOfFirstUse) {
    // {1,2} {1,3} {1,2} {} {2,3}
    WV_File d;
    setLifts(d, {3, 5, 3, 0, 6});
    d.tieUp.emplace();
    d.tieUp->Item(40).treadle = 99;
    // buildTieUp(true) first clears the tie-up, which is why treadle 40's 99 disappears. It then
    // gives each new nonzero lift the next treadle and returns how many it used. numTieUp and
    // hasTieUp are left as they were.
    EXPECT_EQ(d.buildTieUp(true), 3);
    EXPECT_EQ(masks(d), padded({3, 5, 6}));
    EXPECT_FALSE(d.hasTieUp);
    EXPECT_EQ(d.numTieUp, 0);
}

TEST(BuildTieUp, EdgeCounts) {
    WV_File none;
    setLifts(none, {});
    none.tieUp.emplace();
    none.tieUp->Item(1).treadle = 7;
    // With no picks, the tie-up is not touched.
    EXPECT_EQ(none.buildTieUp(true), 0);
    EXPECT_EQ(none.tieUp->Item(1).treadle, 7);  // no picks: nothing changes

    WV_File empty;
    setLifts(empty, {0, 0, 0});
    empty.tieUp.emplace();
    empty.tieUp->Item(1).treadle = 7;
    // With only empty lifts, the tie-up is cleared and 0 is returned.
    EXPECT_EQ(empty.buildTieUp(true), 0);
    EXPECT_EQ(masks(empty), padded({}));

    std::vector<int32_t> alternating;
    for (int k = 0; k < 100; ++k) alternating.push_back(k % 2 ? 0x30 : 0x0C);
    WV_File two;
    setLifts(two, alternating);
    // 100 picks alternating between two lifts need only 2 treadles.
    EXPECT_EQ(two.buildTieUp(true), 2);

    std::vector<int32_t> lifts;
    for (int32_t m = 1; m <= 64; ++m) lifts.push_back(m);
    lifts.push_back(1);
    WV_File full;
    setLifts(full, lifts);
    // 64 different lifts fill every treadle, and the repeat of lift 1 needs no new one.
    EXPECT_EQ(full.buildTieUp(true), 64);
    EXPECT_EQ(full.tieUp->Item(64).treadle, 64);

    lifts.insert(lifts.begin() + 10, 65);  // a 65th different lift
    WV_File over;
    setLifts(over, lifts);
    over.tieUp.emplace();
    over.tieUp->Item(1).treadle = 7;
    // A 65th different lift makes the whole derivation fail: it returns 0 and the tie-up is left
    // cleared rather than holding the first 64.
    EXPECT_EQ(over.buildTieUp(true), 0);
    EXPECT_EQ(masks(over), padded({}));
}

TEST(BuildTieUp, KeepingAnExistingTieUp) {
    // Existing treadles 1 and 2; new lifts fill the free treadles from the first.
    WV_File d;
    setLifts(d, {5, 3, 8});
    d.tieUp.emplace();
    d.tieUp->Item(1).treadle = 3;
    d.tieUp->Item(2).treadle = 9;
    // buildTieUp(false) keeps treadles 1 and 2. Lift 5 goes to treadle 3, lift 3 is found on
    // treadle 1, and lift 8 goes to treadle 4, so the result is 4.
    EXPECT_EQ(d.buildTieUp(false), 4);
    EXPECT_EQ(masks(d), padded({3, 9, 5, 8}));

    // A gap before an existing mask: only the first count entries are searched,
    // so that mask is added once more.
    WV_File gap;
    setLifts(gap, {3});
    gap.tieUp.emplace();
    gap.tieUp->Item(2).treadle = 3;
    EXPECT_EQ(gap.buildTieUp(false), 2);
    EXPECT_EQ(masks(gap), padded({3, 3}));
}

// countTieUp gives 0 without hasTieUp; otherwise it gives the highest treadle with a nonzero mask.
// checkTieUp gives 0 when some nonzero lift is on no treadle. In the cases here where every lift
// is found, it returns the same number as countTieUp.
TEST(TieUpQuestions, CountAndCheck) {
    WV_File d;
    setLifts(d, {3, 0, 5});
    d.tieUp.emplace();
    d.tieUp->Item(10).treadle = 3;
    EXPECT_EQ(d.countTieUp(), 0);  // hasTieUp false
    EXPECT_EQ(d.checkTieUp(), 0);
    d.hasTieUp = true;
    EXPECT_EQ(d.countTieUp(), 10);
    EXPECT_EQ(d.checkTieUp(), 0);  // lift 5 is on no treadle
    d.tieUp->Item(64).treadle = 5;
    EXPECT_EQ(d.countTieUp(), 64);
    EXPECT_EQ(d.checkTieUp(), 64);
    d.tieUp->Item(64).treadle = 0;
    d.tieUp->Item(2).treadle = 5;
    EXPECT_EQ(d.checkTieUp(), 10);

    WV_File noPicks;
    setLifts(noPicks, {});
    noPicks.hasTieUp = true;
    noPicks.tieUp.emplace();
    noPicks.tieUp->Item(1).treadle = 1;
    EXPECT_EQ(noPicks.countTieUp(), 1);
    // With no picks, checkTieUp gives 0 even though treadle 1 is set.
    EXPECT_EQ(noPicks.checkTieUp(), 0);
}
