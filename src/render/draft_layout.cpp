#include "render/draft_layout.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr int kMinCell = 2;      // one line and one pixel of colour
constexpr int kSmallCell = 3;    // threading and treadle cells beside a sampled drawdown
constexpr int kSmallMargin = 2;  // and the space around them
constexpr int kMinCloth = 16;    // below this the picture is the cloth alone

int gridPixels(int cells, int cellSize) {
    return cells > 0 ? cells * cellSize + 1 : 0;
}

AxisSpan gridSpan(int start, int cells, int cellSize, bool reversed) {
    return AxisSpan{start, gridPixels(cells, cellSize), cells, cellSize, reversed};
}

// Lays out the parts at the given sizes; the ends and picks spans are given.
DraftLayout place(const DraftDims& d, AxisSpan ends, AxisSpan picks, int cell, int margin) {
    DraftLayout l;
    const int gap = cell;
    int x = margin;
    ends.start = x;
    l.ends = ends;
    x += ends.pixels + gap;
    l.rightColumns = gridSpan(x, d.rightColumns, cell, false);
    x += l.rightColumns.pixels + gap;
    l.weftStrip = gridSpan(x, 1, cell, false);
    l.width = x + l.weftStrip.pixels + margin;

    int y = margin;
    l.warpStrip = gridSpan(y, 1, cell, false);
    y += l.warpStrip.pixels + gap;
    l.shafts = gridSpan(y, d.shafts, cell, true);
    y += l.shafts.pixels + gap;
    picks.start = y;
    l.picks = picks;
    l.height = y + picks.pixels + margin;
    return l;
}

DraftLayout uniformGrid(const DraftDims& d, int cell) {
    return place(d, gridSpan(0, d.ends, cell, true), gridSpan(0, d.picks, cell, false), cell, cell);
}

// The ends and picks spans at one scale (pixels per cell) within the room
// left for them: whole cells with lines when at least kMinCell pixels fit,
// else sampled.
std::pair<AxisSpan, AxisSpan> clothSpans(const DraftDims& d, int roomX, int roomY, int maxCell) {
    double scale = 1e9;
    if (d.ends > 0) scale = std::min(scale, static_cast<double>(roomX) / d.ends);
    if (d.picks > 0) scale = std::min(scale, static_cast<double>(roomY) / d.picks);
    int cell = static_cast<int>(std::min<double>(scale, maxCell));
    if (d.ends > 0) cell = std::min(cell, (roomX - 1) / d.ends);
    if (d.picks > 0) cell = std::min(cell, (roomY - 1) / d.picks);
    if (cell >= kMinCell) {
        return {gridSpan(0, d.ends, cell, true), gridSpan(0, d.picks, cell, false)};
    }
    auto sampled = [scale](int cells, int room, bool reversed) {
        const int pixels = cells > 0 ? std::clamp(static_cast<int>(cells * scale), 1, room) : 0;
        return AxisSpan{0, pixels, cells, 0, reversed};
    };
    return {sampled(d.ends, roomX, true), sampled(d.picks, roomY, false)};
}

}  // namespace

AxisSpan::Hit AxisSpan::at(int p, int heavyEvery) const {
    Hit hit;
    const int local = p - start;
    if (local < 0 || local >= pixels) return hit;
    hit.inside = true;
    int visual = 0;
    if (cellSize == 0) {
        visual = static_cast<int>((2 * static_cast<int64_t>(local) + 1) * cells / (2 * pixels));
    } else if (local % cellSize == 0) {
        const int boundary = reversed ? cells - local / cellSize : local / cellSize;
        const bool heavy =
            boundary == 0 || boundary == cells || (heavyEvery > 0 && boundary % heavyEvery == 0);
        hit.line = heavy ? GridLine::Heavy : GridLine::Light;
        return hit;
    } else {
        visual = local / cellSize;
    }
    hit.cell = reversed ? cells - 1 - visual : visual;
    return hit;
}

std::pair<int, int> AxisSpan::cellsAt(int p) const {
    const int local = p - start;
    if (local < 0 || local >= pixels) return {0, -1};
    int first = 0;
    int last = 0;
    if (cellSize == 0) {
        first = static_cast<int>(static_cast<int64_t>(local) * cells / pixels);
        last = std::max(first,
                        static_cast<int>((static_cast<int64_t>(local) + 1) * cells / pixels) - 1);
    } else {
        if (local % cellSize == 0) return {0, -1};
        first = last = local / cellSize;
    }
    if (reversed) return {cells - 1 - last, cells - 1 - first};
    return {first, last};
}

int AxisSpan::pixelOf(int c) const {
    if (c < 0 || c >= cells) return -1;
    const int visual = reversed ? cells - 1 - c : c;
    if (cellSize > 0) return start + visual * cellSize + cellSize / 2;
    // The pixel whose centre falls in the cell, if any.
    const int p = static_cast<int>((2 * static_cast<int64_t>(visual) + 1) * pixels / (2 * cells));
    return at(start + p, 0).cell == c ? start + p : -1;
}

DraftLayout LayoutDraft(const DraftDims& dims, const RenderOptions& options) {
    const int maxW = std::max(1, options.maxWidth);
    const int maxH = std::max(1, options.maxHeight);
    const int largest = std::clamp(options.cellSize, kMinCell, 64);
    for (int cell = largest; cell >= kMinCell; --cell) {
        DraftLayout l = uniformGrid(dims, cell);
        if (l.width <= maxW && l.height <= maxH) return l;
    }

    // Small threading and treadles, with the rest for the cloth.
    const DraftLayout frame = place(dims, AxisSpan{}, AxisSpan{}, kSmallCell, kSmallMargin);
    const int roomX = maxW - frame.width;
    const int roomY = maxH - frame.height;
    if (roomX >= kMinCloth && roomY >= kMinCloth) {
        auto [ends, picks] = clothSpans(dims, roomX, roomY, largest);
        DraftLayout l = place(dims, ends, picks, kSmallCell, kSmallMargin);
        l.sampled = ends.cellSize == 0;
        return l;
    }

    // Too small for the threading and treadling: the cloth alone.
    DraftLayout l;
    auto [ends, picks] = clothSpans(dims, maxW, maxH, largest);
    l.ends = ends;
    l.picks = picks;
    l.width = std::max(1, ends.pixels);
    l.height = std::max(1, picks.pixels);
    l.sampled = ends.cellSize == 0;
    return l;
}

}  // namespace korvane
