// Two drafts side by side with the cells that weave differently marked.

#include "render/draft_compare.h"

#include <gtest/gtest.h>

#include "model/draft.h"
#include "render/draft_renderer.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

void twill(WV_File& d) {
    EXPECT_TRUE(d.loadWIF11(fixture("render_twill.wif"))) << d.errorString;
}

// The marks of the difference panel, one string a pick, ends from 1: R a
// cell woven differently, B a cell that changes colour.
std::vector<std::string> marks(const Comparison& c) {
    const DraftLayout& l = c.panel;
    std::vector<std::string> rows;
    for (int p = 0; p < l.picks.cells; ++p) {
        std::string row;
        for (int e = 0; e < l.ends.cells; ++e) {
            const Rgb rgb = c.image.at(c.panelX[2] + l.ends.pixelOf(e), l.picks.pixelOf(p));
            row += rgb == kDifferenceMark ? 'R' : rgb == kColorChangeMark ? 'B' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST(RenderCompare, SameDraftsMarkNothing) {
    WV_File a, b;
    twill(a);
    twill(b);
    // A lift of shaft 9, on which no end is threaded, weaves nothing different.
    b.weft->Item(3).harness |= 1 << 8;
    const Comparison c = RenderComparison(a, b);
    EXPECT_FALSE(c.clothDiffers);
    EXPECT_EQ(DescribeDifference(c.difference), "the cloth is the same");
    for (const std::string& row : marks(c)) EXPECT_EQ(row, "........");
    // The first panel shows the cloth of the first draft as drawn alone.
    const RgbImage alone = RenderDraft(a);
    const DraftLayout l = LayoutForDraft(a, {});
    for (int p = 0; p < 8; ++p) {
        for (int e = 0; e < 8; ++e) {
            EXPECT_EQ(c.image.at(c.panelX[0] + c.panel.ends.pixelOf(e), c.panel.picks.pixelOf(p)),
                      alone.at(l.ends.pixelOf(e), l.picks.pixelOf(p)));
        }
    }
}

TEST(RenderCompare, CellsWovenDifferentlyAndInAnotherColourAreMarkedApart) {
    WV_File a, b;
    twill(a);
    twill(b);
    b.warp->Item(3).color = 2;    // end 3 shows only where it is lifted: picks 2, 3, 6, 7
    b.weft->Item(8).color = 4;    // pick 8 shows where no end is lifted: ends 2, 3, 6, 7
    b.warp->Item(5).harness = 3;  // end 5 moved from shaft 1 to shaft 3
    b.weft->Add(1, 8);            // a ninth pick that the first draft lacks
    b.numWeft = 9;
    const Comparison c = RenderComparison(a, b);
    EXPECT_TRUE(c.clothDiffers);
    // End 5 on shaft 1 rises for treadles 1 and 4, on shaft 3 for 2 and 3.
    const std::vector<std::string> expected = {"....R...", "..B.R...", "..B.R...",
                                               "....R...", "....R...", "..B.R...",
                                               "..B.R...", ".BB.RBB.", "RRRRRRRR"};
    EXPECT_EQ(marks(c), expected);
    EXPECT_EQ(c.difference.structureCells, 16);
    EXPECT_EQ(c.difference.colorCells, 8);
    EXPECT_EQ(DescribeDifference(c.difference),
              "the cloth differs at 16 cells; 8 cells change colour");
    // The missing pick is drawn as no thread in the first panel.
    EXPECT_EQ(c.image.at(c.panelX[0] + c.panel.ends.pixelOf(0), c.panel.picks.pixelOf(8)),
              palette_of_picture::kNoThread);
}

TEST(RenderCompare, ScaledDownADifferenceInOneCellStillShows) {
    auto draft = [](WV_File& d) {
        d.warp.emplace();
        d.weft.emplace();
        for (int i = 0; i < 6000; ++i) {
            d.warp->Add(static_cast<uint8_t>(i % 4 + 1), 13);
            d.weft->Add(1 << (i % 4), 8);
        }
        d.numWarp = d.numWeft = 6000;
    };
    WV_File a, b;
    draft(a);
    draft(b);
    b.warp->Item(4321).color = 0;  // end 4321 is on shaft 1: lifted by picks 1, 5, ...
    RenderOptions options;
    options.maxWidth = 900;
    options.maxHeight = 300;
    const Comparison c = RenderComparison(a, b, options);
    EXPECT_TRUE(c.panel.reduced);
    EXPECT_LE(c.image.width, 900);
    EXPECT_LE(c.image.height, 300);
    EXPECT_TRUE(c.clothDiffers);
    // The column of pixels holding end 4321 is marked all the way down, and only it.
    int markedColumns = 0;
    for (int x = c.panel.ends.start; x < c.panel.ends.start + c.panel.ends.pixels; ++x) {
        const Rgb top = c.image.at(c.panelX[2] + x, c.panel.picks.start);
        const Rgb bottom =
            c.image.at(c.panelX[2] + x, c.panel.picks.start + c.panel.picks.pixels - 1);
        if (top == kColorChangeMark) {
            ++markedColumns;
            EXPECT_EQ(bottom, kColorChangeMark);
            const auto [first, last] = c.panel.ends.cellsAt(x);
            EXPECT_LE(first, 4320);
            EXPECT_GE(last, 4320);
        }
    }
    EXPECT_EQ(markedColumns, 1);
}

namespace {

// A draft in its own palette: colour 0 for the ends, 1 for the picks.
void twillIn(WV_File& d, Rgb warp, Rgb weft) {
    twill(d);
    d.palette.emplace();
    d.hasColorPalette = true;
    d.palette->Item(1) = ColorData{warp.r, warp.g, warp.b};
    d.palette->Item(2) = ColorData{weft.r, weft.g, weft.b};
    for (int e = 1; e <= d.warp->Count(); ++e) d.warp->Item(e).color = 0;
    for (int p = 1; p <= d.weft->Count(); ++p) d.weft->Item(p).color = 1;
}

}  // namespace

TEST(RenderCompare, ThreeVerdicts) {
    const Rgb navy{8, 33, 98};
    const Rgb gold{230, 200, 40};
    struct Case {
        const char* what;
        Rgb warpB;
        Rgb weftB;
        int movedEnd;  // 1-based, moved to shaft 3; 0 none
        const char* verdict;
        char mark;
    } cases[] = {
        {"rounded", Rgb{8, 33, 97}, Rgb{231, 200, 40}, 0,
         "same cloth; colours rounded by at most 1 level", '.'},
        {"one colour, an end moved", navy, navy, 1, "the cloth differs at 8 cells", 'R'},
        {"a colour lost", Rgb{0, 128, 0}, gold, 0, "32 cells change colour", 'B'},
    };
    for (const Case& k : cases) {
        WV_File a, b;
        const bool oneColour = k.movedEnd != 0;
        twillIn(a, navy, oneColour ? navy : gold);
        twillIn(b, k.warpB, k.weftB);
        if (k.movedEnd) b.warp->Item(k.movedEnd).harness = 3;
        const Comparison c = RenderComparison(a, b);
        EXPECT_EQ(DescribeDifference(c.difference), k.verdict) << k.what;
        EXPECT_EQ(c.clothDiffers, k.mark != '.') << k.what;
        int marked = 0;
        int wrong = 0;
        for (const std::string& row : marks(c)) {
            for (char m : row) {
                if (m != '.') ++marked;
                if (m != '.' && m != k.mark) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << k.what;
        EXPECT_EQ(marked, k.mark == '.' ? 0 : k.mark == 'R' ? 8 : 32) << k.what;
    }
}
