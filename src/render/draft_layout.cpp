/*
 * Fits a draft's picture into a maximum width and height. LayoutDraft first tries ever smaller
 * square cells for the whole draft, then small threading and treadling cells with the rest of the
 * room for the cloth, then the cloth alone. place stacks the parts along each axis, and clothSpans
 * chooses cell sizes or reduced spans for the cloth. AxisSpan maps between pixels and cells, both
 * for grid spans with lines and for reduced spans, where each pixel stands for a run of cells.
 */
#include "render/draft_layout.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr int kSmallCell = 3;    // threading and treadle cells beside a large cloth
constexpr int kSmallMargin = 2;  // and the space around them
constexpr int kMinCloth = 16;    // below this the picture is the cloth alone
constexpr int kLargestCell = 64;

// A reduced span: pixels stand for cells, no lines.
AxisSpan reducedSpan(int cells, int pixels, bool reversed) {
    AxisSpan s;
    s.pixels = cells > 0 ? pixels : 0;
    s.cells = cells;
    s.reversed = reversed;
    return s;
}

// Lays out the parts at the given sizes; the ends and picks spans are given.
DraftLayout place(const DraftDims& d, AxisSpan ends, AxisSpan picks, int cell, int margin,
                  int heavyEvery) {
    DraftLayout l;
    // Across: margin, ends, gap, right columns, gap, weft strip, margin. Down: margin, warp strip,
    // gap, shafts, gap, picks, margin. Each gap is one cell wide.
    const int gap = cell;
    int x = margin;
    ends.start = x;
    l.ends = ends;
    x += ends.pixels + gap;
    l.rightColumns = GridSpan(x, d.rightColumns, cell, false, heavyEvery);
    x += l.rightColumns.pixels + gap;
    l.weftStrip = GridSpan(x, 1, cell, false, heavyEvery);
    l.width = x + l.weftStrip.pixels + margin;

    int y = margin;
    l.warpStrip = GridSpan(y, 1, cell, false, heavyEvery);
    y += l.warpStrip.pixels + gap;
    l.shafts = GridSpan(y, d.shafts, cell, true, heavyEvery);
    y += l.shafts.pixels + gap;
    picks.start = y;
    l.picks = picks;
    l.height = y + picks.pixels + margin;
    l.reduced = (ends.cells > 0 && ends.cellSize == 0) || (picks.cells > 0 && picks.cellSize == 0);
    return l;
}

// The ends and picks spans within the room left for them. Square cells while
// the weave shows at that size; else each axis at the largest cell that fits
// it, and an axis that does not fit at one pixel a cell reduced. Two reduced
// axes keep the cloth's proportions.
std::pair<AxisSpan, AxisSpan> clothSpans(const DraftDims& d, int roomX, int roomY, int largest,
                                         int heavyEvery) {
    auto fits = [heavyEvery](int cells, int cell, int room) {
        return GridSpan(0, cells, cell, false, heavyEvery).pixels <= room;
    };
    for (int cell = largest; cell >= kHeavyLineCell; --cell) {
        if (fits(d.ends, cell, roomX) && fits(d.picks, cell, roomY)) {
            return {GridSpan(0, d.ends, cell, true, heavyEvery),
                    GridSpan(0, d.picks, cell, false, heavyEvery)};
        }
    }
    auto best = [&](int cells, int room) {
        for (int cell = largest; cell >= 1; --cell) {
            if (fits(cells, cell, room)) return cell;
        }
        return 0;
    };
    const int cellX = best(d.ends, roomX);
    const int cellY = best(d.picks, roomY);
    // When neither axis fits even at one pixel a cell, both shrink by one factor. For example,
    // 1000 ends and 500 picks in 200 by 200 give min(0.2, 0.4) = 0.2, so 200 by 100 pixels, each
    // clamped to between 1 and the room. With one axis fitting, the other is reduced to fill all
    // its room.
    if (cellX == 0 && cellY == 0) {
        const double scale = std::min(static_cast<double>(roomX) / std::max(1, d.ends),
                                      static_cast<double>(roomY) / std::max(1, d.picks));
        auto pixels = [scale](int cells, int room) {
            return std::clamp(static_cast<int>(cells * scale), 1, room);
        };
        return {reducedSpan(d.ends, pixels(d.ends, roomX), true),
                reducedSpan(d.picks, pixels(d.picks, roomY), false)};
    }
    return {
        cellX > 0 ? GridSpan(0, d.ends, cellX, true, heavyEvery) : reducedSpan(d.ends, roomX, true),
        cellY > 0 ? GridSpan(0, d.picks, cellY, false, heavyEvery)
                  : reducedSpan(d.picks, roomY, false)};
}

}  // namespace

AxisSpan GridSpan(int start, int cells, int cell, bool reversed, int heavyEvery) {
    AxisSpan s;
    s.start = start;
    s.cells = cells;
    s.cellSize = std::max(1, cell);
    s.reversed = reversed;
    // From kEveryLineCell up, one pixel of each cell's size is a line between every pair of cells.
    // Smaller cells use all their pixels and get a line only every heavyEvery cells, and none
    // below kHeavyLineCell.
    if (s.cellSize >= kEveryLineCell) {
        s.cellPixels = s.cellSize - 1;
        s.lineEvery = 1;
    } else {
        s.cellPixels = s.cellSize;
        s.lineEvery = s.cellSize >= kHeavyLineCell ? std::max(0, heavyEvery) : 0;
    }
    if (cells <= 0) return s;
    s.pixels = cells * s.cellPixels;
    // One line per group boundary, the opening one included, plus a closing line when the cells
    // end inside a group. For example, 10 cells of 3 pixels with a line every 4 take 30 + 2 + 1 +
    // 1 = 34 pixels.
    if (s.lineEvery > 0) s.pixels += cells / s.lineEvery + 1 + (cells % s.lineEvery != 0 ? 1 : 0);
    return s;
}

AxisSpan::Hit AxisSpan::at(int p, int heavyEvery) const {
    Hit hit;
    int local = p - start;
    if (local < 0 || local >= pixels) return hit;
    hit.inside = true;
    // Counted from cell 0, whichever end it lies at.
    if (reversed) local = pixels - 1 - local;
    if (cellPixels == 0) {
        // For a reduced span, the cell under the pixel's centre, computed in 64 bits. For example,
        // 10 cells over 4 pixels map pixel 0 to cell 1 and pixel 3 to cell 8.
        hit.cell = static_cast<int>((2 * static_cast<int64_t>(local) + 1) * cells / (2 * pixels));
        return hit;
    }
    if (lineEvery == 0) {
        hit.cell = local / cellPixels;
        return hit;
    }
    // Each group is one line pixel followed by lineEvery cells, and a remainder of 0 is the
    // group's opening line. A pixel that falls past the last cell is the closing line.
    const int group = lineEvery * cellPixels + 1;
    const int g = local / group;
    const int r = local % group;
    int boundary = g * lineEvery;
    if (r != 0) {
        const int cell = boundary + (r - 1) / cellPixels;
        if (cell < cells) {
            hit.cell = cell;
            return hit;
        }
        boundary = cells;  // the closing line
    }
    // Lines drawn only every few cells are all heavy, as are both edges and every heavyEvery-th
    // boundary.
    const bool heavy = lineEvery > 1 || boundary == 0 || boundary == cells ||
                       (heavyEvery > 0 && boundary % heavyEvery == 0);
    hit.line = heavy ? GridLine::Heavy : GridLine::Light;
    return hit;
}

std::pair<int, int> AxisSpan::cellsAt(int p) const {
    int local = p - start;
    if (local < 0 || local >= pixels) return {0, -1};
    if (cellPixels > 0) {
        const Hit hit = at(p, 0);
        if (hit.cell < 0) return {0, -1};
        return {hit.cell, hit.cell};
    }
    if (reversed) local = pixels - 1 - local;
    // Each pixel covers cells from local * cells / pixels up to just before the next pixel's
    // first, and always at least one. For example, 10 cells over 4 pixels give 0..1, 2..4, 5..6
    // and 7..9.
    const int first = static_cast<int>(static_cast<int64_t>(local) * cells / pixels);
    const int last =
        std::max(first, static_cast<int>((static_cast<int64_t>(local) + 1) * cells / pixels) - 1);
    return {first, last};
}

int AxisSpan::pixelOf(int c) const {
    if (c < 0 || c >= cells) return -1;
    int local = 0;
    if (cellPixels == 0) {
        // The pixel whose centre falls in the cell, if any.
        local = static_cast<int>((2 * static_cast<int64_t>(c) + 1) * pixels / (2 * cells));
    } else if (lineEvery == 0) {
        local = c * cellPixels + cellPixels / 2;
    } else {
        const int group = lineEvery * cellPixels + 1;
        local = c / lineEvery * group + 1 + c % lineEvery * cellPixels + cellPixels / 2;
    }
    const int p = start + (reversed ? pixels - 1 - local : local);
    // The computed pixel is checked against at(), so a cell that no pixel shows, as in a reduced
    // span with fewer pixels than cells, gives -1.
    return at(p, 0).cell == c ? p : -1;
}

int DraftLayout::clothCell() const {
    if (reduced) return 0;
    return std::min(ends.cellSize, picks.cellSize);
}

DraftLayout LayoutDraft(const DraftDims& dims, const RenderOptions& options) {
    const int maxW = std::max(1, options.maxWidth);
    const int maxH = std::max(1, options.maxHeight);
    const int heavy = options.heavyEvery;
    const int largest = std::clamp(options.cellSize, 1, kLargestCell);
    // Lays out the whole draft with one cell size, also used as the margin, from the largest
    // allowed down to kHeavyLineCell; the first layout that fits wins.
    for (int cell = largest; cell >= kHeavyLineCell; --cell) {
        DraftLayout l = place(dims, GridSpan(0, dims.ends, cell, true, heavy),
                              GridSpan(0, dims.picks, cell, false, heavy), cell, cell, heavy);
        if (l.width <= maxW && l.height <= maxH) return l;
    }

    // Small threading and treadles, with the rest for the cloth.
    const DraftLayout frame = place(dims, AxisSpan{}, AxisSpan{}, kSmallCell, kSmallMargin, heavy);
    // The frame is laid out with empty ends and picks, so its size is just what the other parts
    // take at kSmallCell. The rest is the cloth's room, which must reach kMinCloth each way.
    const int roomX = maxW - frame.width;
    const int roomY = maxH - frame.height;
    if (roomX >= kMinCloth && roomY >= kMinCloth) {
        auto [ends, picks] = clothSpans(dims, roomX, roomY, largest, heavy);
        return place(dims, ends, picks, kSmallCell, kSmallMargin, heavy);
    }

    // Too small for the threading and treadling: the cloth alone.
    DraftLayout l;
    auto [ends, picks] = clothSpans(dims, maxW, maxH, largest, heavy);
    l.ends = ends;
    l.picks = picks;
    l.width = std::max(1, ends.pixels);
    l.height = std::max(1, picks.pixels);
    l.reduced = (ends.cells > 0 && ends.cellSize == 0) || (picks.cells > 0 && picks.cellSize == 0);
    return l;
}

}  // namespace korvane
