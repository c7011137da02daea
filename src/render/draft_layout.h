#pragma once
// Where each part of a draft's picture lies: the threading along the top with
// a strip of warp colours above it, the tie-up at the top right, the
// treadling (or lift plan) at the right with a strip of weft colours beside
// it, and the drawdown in the middle. End 1 is at the right, next to the
// tie-up; pick 1 at the top; shaft 1 at the bottom of the threading; treadle
// 1 at the left of the tie-up.
//
// When the draft fits, every cell is a square of whole pixels with a grid
// line on each side. When it does not, the threading rows and treadle
// columns stay small squares and the ends and picks are sampled: each pixel
// shows the cell under its centre, so the work and memory follow the image
// and not the draft.

#include <cstdint>
#include <utility>

namespace korvane {

struct RenderOptions {
    int cellSize = 10;   // pixels per cell, its grid line included, when the draft fits
    int heavyEvery = 4;  // a darker grid line every so many cells
    int maxWidth = 2048;
    int maxHeight = 2048;
};

// How many cells the picture needs each way.
struct DraftDims {
    int ends = 0;
    int picks = 0;
    int shafts = 0;
    int rightColumns = 0;  // treadles, or the shafts of a lift plan
};

enum class GridLine : uint8_t { None, Light, Heavy };

// A row of cells along one axis of the picture.
struct AxisSpan {
    int start = 0;   // first pixel
    int pixels = 0;  // pixels covered, the closing grid line included
    int cells = 0;
    int cellSize = 0;       // pixels per cell with its leading line; 0: sampled, no lines
    bool reversed = false;  // cell 0 at the far end (right or bottom)

    struct Hit {
        int cell = -1;  // 0-based; -1 on a line or outside the span
        GridLine line = GridLine::None;
        bool inside = false;
    };
    // What pixel p shows.
    Hit at(int p, int heavyEvery) const;
    // The cells that pixel p stands for, first and last (0-based); {0, -1}
    // outside the span or on a line.
    std::pair<int, int> cellsAt(int p) const;
    // A pixel showing cell c, clear of its lines; -1 when no pixel does.
    int pixelOf(int c) const;
};

struct DraftLayout {
    int width = 0;
    int height = 0;
    bool sampled = false;  // ends and picks sampled rather than drawn cell by cell
    // Across.
    AxisSpan ends;
    AxisSpan rightColumns;
    AxisSpan weftStrip;
    // Down.
    AxisSpan warpStrip;
    AxisSpan shafts;
    AxisSpan picks;
};

// The largest picture within options.maxWidth x options.maxHeight.
DraftLayout LayoutDraft(const DraftDims& dims, const RenderOptions& options);

}  // namespace korvane
