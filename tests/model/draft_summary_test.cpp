// The counts --info prints and the preview reads out.

#include "model/draft_summary.h"

#include <gtest/gtest.h>

using namespace korvane;

// A pick counts the first treadle tied to its lift, however often the lift
// comes back; a lift no treadle is tied to counts none. Colours count once
// each, from ends and picks together, the highest index too.
TEST(DraftSummary, TreadlesAndColoursAreCountedOnce) {
    WV_File d;
    d.hasTieUp = true;
    d.tieUp.emplace();
    d.numTieUp = 4;
    d.numHarness = 4;
    d.tieUp->Item(1).treadle = 0x3;
    d.tieUp->Item(2).treadle = 0x6;
    d.tieUp->Item(3).treadle = 0x3;  // the same lift as treadle 1
    d.tieUp->Item(4).treadle = 0x8;
    d.warp.emplace();
    d.weft.emplace();
    d.warp->Add(1, 0);
    d.warp->Add(2, 255);
    d.warp->Add(3, 0);
    for (const int32_t lift : {0x3, 0x3, 0x6, 0x3, 0x9, 0x0, 0x6})
        d.weft->Add(lift, static_cast<uint8_t>(lift == 0x6 ? 255 : 7));
    d.numWarp = 3;
    d.numWeft = 7;
    const DraftCounts c = CountDraft(d);
    EXPECT_EQ(c.treadlesUsed, 2);  // 1 (not 3) and 2; 0x9 is no treadle's lift
    EXPECT_EQ(c.coloursUsed, 3);   // 0, 7 and 255
    EXPECT_EQ(c.shaftsUsed, 4);
    EXPECT_EQ(c.treadles, 4);
}
