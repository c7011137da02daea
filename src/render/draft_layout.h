#pragma once
// Where each part of a draft's picture lies: the threading along the top with
// a strip of warp colours above it, the tie-up at the top right, the
// treadling (or lift plan) at the right with a strip of weft colours beside
// it, and the drawdown in the middle. End 1 is at the right, next to the
// tie-up; pick 1 at the top; shaft 1 at the bottom of the threading; treadle
// 1 at the left of the tie-up.
//
// Large cells have a grid line on each side and a darker one every few
// cells. Small cells keep only the darker lines, and the smallest none, so
// that lines never swamp the cloth. When the ends (or picks) do not fit at
// one pixel a cell, the threading rows and treadle columns stay small squares
// and that axis is reduced: each pixel stands for several cells. Each axis is
// scaled by what fits it, so a narrow, long draft keeps every end.

#include <cstdint>
#include <utility>

namespace korvane {

struct RenderOptions {
    int cellSize = 10;   // pixels per cell, its grid line included, when the draft fits
    int heavyEvery = 4;  // a darker grid line every so many cells
    int maxWidth = 2048;
    int maxHeight = 2048;
};

// Cells of at least this many pixels have a grid line on every side; smaller
// ones keep only the lines every heavyEvery cells (from two pixels up), the
// one-pixel cell none.
inline constexpr int kEveryLineCell = 5;
inline constexpr int kHeavyLineCell = 2;

// How many cells the picture needs each way.
struct DraftDims {
    int ends = 0;
    int picks = 0;
    int shafts = 0;
    int rightColumns = 0;  // treadles, or the shafts of a lift plan
};

enum class GridLine : uint8_t { None, Light, Heavy };

// A row of cells along one axis of the picture. Cell 0 lies at the start, or
// at the far end when the axis is reversed; lines are counted from cell 0.
struct AxisSpan {
    int start = 0;   // first pixel
    int pixels = 0;  // pixels covered, the closing grid line included
    int cells = 0;
    int cellSize = 0;    // the scale: pixels per cell, a line included at kEveryLineCell and up;
                         // 0: reduced, several cells a pixel and no lines
    int cellPixels = 0;  // pixels of colour per cell (0 when reduced)
    int lineEvery = 0;   // a grid line before every so many cells and at the end; 0: none
    bool reversed = false;

    struct Hit {
        int cell = -1;  // 0-based; -1 on a line or outside the span
        GridLine line = GridLine::None;
        bool inside = false;
    };
    // What pixel p shows; a reduced span gives the cell under the pixel's centre.
    Hit at(int p, int heavyEvery) const;
    // The cells that pixel p stands for, first and last (0-based); {0, -1}
    // outside the span or on a line.
    std::pair<int, int> cellsAt(int p) const;
    // A pixel showing cell c, clear of its lines; -1 when no pixel does.
    int pixelOf(int c) const;
};

// A span of cells at scale cell (at least 1) with the grid lines that scale keeps.
AxisSpan GridSpan(int start, int cells, int cell, bool reversed, int heavyEvery);

struct DraftLayout {
    int width = 0;
    int height = 0;
    bool reduced = false;  // ends or picks reduced: some pixel stands for several cells
    // Across.
    AxisSpan ends;
    AxisSpan rightColumns;
    AxisSpan weftStrip;
    // Down.
    AxisSpan warpStrip;
    AxisSpan shafts;
    AxisSpan picks;

    // The smaller scale of the cloth's two axes; 0 when reduced.
    int clothCell() const;
};

// The largest picture within options.maxWidth x options.maxHeight.
DraftLayout LayoutDraft(const DraftDims& dims, const RenderOptions& options);

}  // namespace korvane
