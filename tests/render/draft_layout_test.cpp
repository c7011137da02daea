// Where the picture's parts and grid lines lie: the lines that each cell size
// keeps, and the scale of each axis.

#include "render/draft_layout.h"

#include <gtest/gtest.h>

using namespace korvane;

TEST(GridSpan, SmallCellsKeepOnlyTheLinesEveryFourOrNone) {
    // Eight cells at each scale: the pixels of colour a cell and the pixels
    // that are grid lines.
    struct Case {
        int cell, cellPixels, lineEvery, pixels;
    } cases[] = {
        {10, 9, 1, 8 * 9 + 9},  // a line on every side
        {5, 4, 1, 8 * 4 + 9},
        {4, 4, 4, 8 * 4 + 3},  // lines between cells 4 and 5 and round the span
        {2, 2, 4, 8 * 2 + 3},
        {1, 1, 0, 8},  // no lines
    };
    for (const Case& c : cases) {
        const AxisSpan s = GridSpan(0, 8, c.cell, false, 4);
        EXPECT_EQ(s.cellPixels, c.cellPixels) << "cell " << c.cell;
        EXPECT_EQ(s.lineEvery, c.lineEvery) << "cell " << c.cell;
        EXPECT_EQ(s.pixels, c.pixels) << "cell " << c.cell;
        // Every cell has its colour pixels, in order, and every other pixel is a line.
        int colour = 0;
        int previous = -1;
        for (int p = 0; p < s.pixels; ++p) {
            const AxisSpan::Hit hit = s.at(p, 4);
            ASSERT_TRUE(hit.inside);
            if (hit.cell < 0) continue;
            ++colour;
            EXPECT_GE(hit.cell, previous);
            previous = hit.cell;
            EXPECT_EQ(s.cellsAt(p), std::make_pair(hit.cell, hit.cell));
        }
        EXPECT_EQ(colour, 8 * c.cellPixels) << "cell " << c.cell;
        for (int e = 0; e < 8; ++e) EXPECT_EQ(s.at(s.pixelOf(e), 4).cell, e);
    }
}

TEST(GridSpan, LinesAreCountedFromCellZeroOnAReversedAxis) {
    // Ten ends at 3 pixels, end 1 at the right: lines right of end 1, between
    // ends 4 and 5 and between 8 and 9, and left of end 10.
    const AxisSpan s = GridSpan(0, 10, 3, true, 4);
    ASSERT_EQ(s.pixels, 10 * 3 + 4);
    const int right = s.pixels - 1;
    EXPECT_EQ(s.at(right, 4).line, GridLine::Heavy);
    EXPECT_EQ(s.at(right - 1, 4).cell, 0);
    EXPECT_EQ(s.at(right - 13, 4).line, GridLine::Heavy);  // after 4 ends
    EXPECT_EQ(s.at(right - 14, 4).cell, 4);
    EXPECT_EQ(s.at(0, 4).line, GridLine::Heavy);
    EXPECT_EQ(s.at(1, 4).cell, 9);
}

TEST(LayoutDraft, ADraftInANarrowPaneHasNoFineLines) {
    // 60 ends on 16 shafts with 16 treadles in a 235-pixel pane.
    RenderOptions options;
    options.cellSize = 16;
    options.maxWidth = 235;
    options.maxHeight = 400;
    const DraftLayout l = LayoutDraft(DraftDims{60, 60, 16, 16}, options);
    ASSERT_FALSE(l.reduced);
    EXPECT_LE(l.width, 235);
    EXPECT_LT(l.ends.cellSize, kEveryLineCell);
    EXPECT_EQ(l.ends.lineEvery, 4);
    // Three of four pixels (and more) are cloth.
    EXPECT_GE(l.ends.cells * l.ends.cellPixels * 4, l.ends.pixels * 3);
}

TEST(LayoutDraft, EachAxisIsScaledByWhatFitsIt) {
    // 24 ends and 3,000 picks in 2,048 x 2,048: every end shows at the cell
    // size asked for, the picks are reduced to the height.
    const DraftLayout l = LayoutDraft(DraftDims{24, 3000, 4, 4}, RenderOptions{});
    EXPECT_TRUE(l.reduced);
    EXPECT_LE(l.width, 2048);
    EXPECT_LE(l.height, 2048);
    EXPECT_EQ(l.ends.cellSize, 10);
    EXPECT_EQ(l.ends.cells, 24);
    for (int e = 0; e < 24; ++e) EXPECT_GE(l.ends.pixelOf(e), 0) << "end " << e + 1;
    EXPECT_EQ(l.picks.cellSize, 0);
    EXPECT_GT(l.picks.pixels, 1900);
    // Picks that fit at one pixel each are never dropped: 1,500 picks.
    const DraftLayout fits = LayoutDraft(DraftDims{24, 1500, 4, 4}, RenderOptions{});
    EXPECT_FALSE(fits.reduced);
    EXPECT_EQ(fits.picks.cellSize, 1);
    EXPECT_GE(fits.ends.cellSize, 2);
    // Both axes reduced keep the cloth's proportions.
    RenderOptions small;
    small.maxWidth = 800;
    small.maxHeight = 600;
    const DraftLayout both = LayoutDraft(DraftDims{32767, 32767, 8, 8}, small);
    EXPECT_EQ(both.ends.pixels, both.picks.pixels);
}
