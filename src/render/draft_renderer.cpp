#include "render/draft_renderer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "render/cloth_average.h"

namespace korvane {

namespace pic = palette_of_picture;

namespace {

enum class Across : uint8_t { None, Ends, Right, WeftStrip };
enum class Down : uint8_t { None, WarpStrip, Shafts, Picks };

// A pixel of a reduced axis stands for many cells. Outside the cloth (which
// is averaged exactly, below) it averages all of them up to kMaxSamples; beyond that kMaxSamples
// cells, one from each equal stretch at a place that varies from pixel to pixel, so that the work
// follows the picture and a repeat shows as the mix of its colours rather
// than as the colour of whichever cell a regular step lands on.
constexpr int kMaxSamples = 64;

struct Samples {
    int count = 0;
    int cell[kMaxSamples] = {};
};

uint32_t mixed(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// The cells that pixel p of span stands for; salt varies the choice.
Samples samplesAt(const AxisSpan& span, int p, int cell, uint32_t salt) {
    Samples s;
    if (cell < 0) return s;
    const auto [first, last] = span.cellsAt(p);
    if (span.cellPixels > 0 || first > last) {
        s.count = 1;
        s.cell[0] = cell;
        return s;
    }
    const int n = last - first + 1;
    if (n <= kMaxSamples) {
        s.count = n;
        for (int i = 0; i < n; ++i) s.cell[i] = first + i;
        return s;
    }
    s.count = kMaxSamples;
    for (int i = 0; i < kMaxSamples; ++i) {
        const int from = static_cast<int>(static_cast<int64_t>(i) * n / kMaxSamples);
        const int to = static_cast<int>(static_cast<int64_t>(i + 1) * n / kMaxSamples);
        const uint32_t h = mixed(static_cast<uint32_t>(p) * 0x9e3779b9u ^ salt ^
                                 static_cast<uint32_t>(i) * 0x85ebca6bu);
        s.cell[i] = first + from + static_cast<int>(h % static_cast<uint32_t>(to - from));
    }
    return s;
}

// What a column of the picture holds, looked up once for every row.
struct Column {
    Across part = Across::None;
    GridLine line = GridLine::None;
    int count = 0;
    int cell[kMaxSamples] = {};
    int shaft[kMaxSamples] = {};  // ends: the shaft (0 none), -1 beyond the draft
    Rgb color[kMaxSamples] = {};
};

// What a row of the picture holds.
struct Row {
    Down part = Down::None;
    GridLine line = GridLine::None;
    int count = 0;
    int cell[kMaxSamples] = {};
    bool present[kMaxSamples] = {};  // picks: within the draft
    uint32_t lift[kMaxSamples] = {};
    uint64_t pressed[kMaxSamples] = {};
    Rgb color[kMaxSamples] = {};
};

Rgb lineColor(GridLine a, GridLine b) {
    return (a == GridLine::Heavy || b == GridLine::Heavy) ? pic::kHeavyLine : pic::kLightLine;
}

std::vector<Column> columnsOf(const DraftView& view, const DraftLayout& l, int heavyEvery) {
    std::vector<Column> columns(static_cast<size_t>(l.width));
    for (int x = 0; x < l.width; ++x) {
        Column& c = columns[static_cast<size_t>(x)];
        const AxisSpan* span = nullptr;
        AxisSpan::Hit hit;
        if ((hit = l.ends.at(x, heavyEvery)).inside) {
            c.part = Across::Ends;
            span = &l.ends;
        } else if ((hit = l.rightColumns.at(x, heavyEvery)).inside) {
            c.part = Across::Right;
            span = &l.rightColumns;
        } else if ((hit = l.weftStrip.at(x, heavyEvery)).inside) {
            c.part = Across::WeftStrip;
            span = &l.weftStrip;
        } else {
            continue;
        }
        c.line = hit.line;
        const Samples s = samplesAt(*span, x, hit.cell, 0x2545f491u);
        c.count = s.count;
        for (int i = 0; i < s.count; ++i) {
            const int cell = s.cell[i];
            c.cell[i] = cell;
            if (c.part != Across::Ends) continue;
            if (cell < view.ends()) {
                c.shaft[i] = view.endShaft(cell);
                c.color[i] = view.endColor(cell);
            } else {
                c.shaft[i] = -1;
            }
        }
    }
    return columns;
}

Row rowOf(const DraftView& view, const DraftLayout& l, int y, int heavyEvery) {
    Row r;
    const AxisSpan* span = nullptr;
    AxisSpan::Hit hit;
    if ((hit = l.warpStrip.at(y, heavyEvery)).inside) {
        r.part = Down::WarpStrip;
        span = &l.warpStrip;
    } else if ((hit = l.shafts.at(y, heavyEvery)).inside) {
        r.part = Down::Shafts;
        span = &l.shafts;
    } else if ((hit = l.picks.at(y, heavyEvery)).inside) {
        r.part = Down::Picks;
        span = &l.picks;
    } else {
        return r;
    }
    r.line = hit.line;
    const Samples s = samplesAt(*span, y, hit.cell, 0x51ed27u);
    r.count = s.count;
    for (int i = 0; i < s.count; ++i) {
        const int cell = s.cell[i];
        r.cell[i] = cell;
        if (r.part != Down::Picks || cell >= view.picks()) continue;
        r.present[i] = true;
        r.lift[i] = view.pickLift(cell);
        r.color[i] = view.pickColor(cell);
        r.pressed[i] = view.hasTieUp() ? view.treadlesOf(cell) : r.lift[i];
    }
    return r;
}

bool drawn(Down row, Across column, bool tieUp) {
    switch (row) {
        case Down::WarpStrip:
            return column == Across::Ends;
        case Down::Shafts:
            return column == Across::Ends || (column == Across::Right && tieUp);
        case Down::Picks:
            return column != Across::None;
        case Down::None:
            break;
    }
    return false;
}

// The colour of one cell: sample i of the column and j of the row.
Rgb cellColor(const DraftView& view, const Column& c, int i, const Row& r, int j) {
    const int cell = c.cell[i];
    const int shaft = c.shaft[i];
    switch (r.part) {
        case Down::WarpStrip:
            return shaft < 0 ? pic::kNoThread : c.color[i];
        case Down::Shafts:
            if (c.part == Across::Ends) {
                if (shaft < 0) return pic::kNoThread;
                return shaft == r.cell[j] + 1 ? pic::kMark : pic::kEmptyCell;
            }
            if (cell >= view.rightColumns()) return pic::kNoThread;
            return view.tied(cell, r.cell[j]) ? pic::kMark : pic::kEmptyCell;
        case Down::Picks:
            if (!r.present[j]) return pic::kNoThread;
            if (c.part == Across::WeftStrip) return r.color[j];
            if (c.part == Across::Right) {
                if (cell >= view.rightColumns()) return pic::kNoThread;
                return ((r.pressed[j] >> cell) & 1u) ? pic::kMark : pic::kEmptyCell;
            }
            if (shaft < 0) return pic::kNoThread;
            return ShownCloth(c.color[i], r.color[j],
                              shaft != 0 && ((r.lift[j] >> (shaft - 1)) & 1u));
        case Down::None:
            break;
    }
    return pic::kBackground;
}

// The mean colour of the cells a pixel stands for: all of them when there
// are at most kMaxSamples, else kMaxSamples pairs of a row's and a column's
// samples, every row sample taken in turn with column samples that vary.
Rgb pixelColor(const DraftView& view, const Column& c, const Row& r, uint32_t where) {
    if (c.count == 1 && r.count == 1) return cellColor(view, c, 0, r, 0);
    uint32_t sum[3] = {0, 0, 0};
    auto add = [&sum](Rgb rgb) {
        sum[0] += rgb.r;
        sum[1] += rgb.g;
        sum[2] += rgb.b;
    };
    uint32_t n = 0;
    if (c.count * r.count <= kMaxSamples) {
        for (int j = 0; j < r.count; ++j) {
            for (int i = 0; i < c.count; ++i) add(cellColor(view, c, i, r, j));
        }
        n = static_cast<uint32_t>(c.count * r.count);
    } else {
        for (int k = 0; k < kMaxSamples; ++k) {
            const int j = k * r.count / kMaxSamples;
            const uint32_t shift = mixed(where ^ static_cast<uint32_t>(j) * 0x27d4eb2fu);
            const int i =
                static_cast<int>((static_cast<uint32_t>(k * c.count / kMaxSamples) + shift) %
                                 static_cast<uint32_t>(c.count));
            add(cellColor(view, c, i, r, j));
        }
        n = kMaxSamples;
    }
    auto mean = [n](uint32_t v) { return static_cast<uint8_t>((v + n / 2) / n); };
    return Rgb{mean(sum[0]), mean(sum[1]), mean(sum[2])};
}

}  // namespace

DraftDims MeasureDraft(const DraftView& view) {
    return DraftDims{view.ends(), view.picks(), view.shafts(), view.rightColumns()};
}

DraftLayout LayoutForDraft(const WV_File& draft, const RenderOptions& options) {
    return LayoutDraft(MeasureDraft(DraftView(draft)), options);
}

RgbImage RenderDraft(const WV_File& draft, const RenderOptions& options) {
    const DraftView view(draft);
    const DraftLayout layout = LayoutDraft(MeasureDraft(view), options);
    RgbImage image(layout.width, layout.height, pic::kBackground);
    DrawDraft(image, 0, view, layout, options.heavyEvery);
    return image;
}

void DrawDraft(RgbImage& image, int x0, const DraftView& view, const DraftLayout& layout,
               int heavyEvery, const std::function<void(int rows)>& rowsDrawn) {
    const std::vector<Column> columns = columnsOf(view, layout, heavyEvery);
    // A reduced cloth is averaged exactly (with the shading of ends that
    // match a weft of one colour); cells drawn whole are shaded as they show.
    const bool reduced = layout.ends.cellPixels == 0 || layout.picks.cellPixels == 0;
    std::optional<ClothAverage> cloth;
    // On a row of reduced cloth, the columns of the ends that a grid line
    // crosses, or that stand for no cell, with what they show.
    const size_t clothFrom = static_cast<size_t>(layout.ends.start);
    const size_t clothTo = clothFrom + static_cast<size_t>(layout.ends.pixels);
    std::vector<std::pair<size_t, Rgb>> clothExceptions;
    if (reduced) {
        cloth.emplace(view, layout.ends);
        for (size_t x = clothFrom; x < clothTo; ++x) {
            const Column& c = columns[x];
            if (c.line != GridLine::None)
                clothExceptions.emplace_back(x, lineColor(GridLine::None, c.line));
            else if (c.count == 0)
                clothExceptions.emplace_back(x, pic::kNoThread);
        }
    }
    auto put = [](uint8_t* out, size_t x, Rgb rgb) {
        out[3 * x] = rgb.r;
        out[3 * x + 1] = rgb.g;
        out[3 * x + 2] = rgb.b;
    };
    auto drawRow = [&](int y) {
        const Row row = rowOf(view, layout, y, heavyEvery);
        if (row.part == Down::None) return;
        uint8_t* out = &image.pixels[image.offset(x0, y)];
        // A row of reduced cloth: its ends all at once.
        const bool clothDrawn =
            reduced && row.part == Down::Picks && row.line == GridLine::None && row.count > 0;
        if (clothDrawn) {
            cloth->row(layout.picks, y, out + 3 * clothFrom);
            for (const auto& [x, shown] : clothExceptions) put(out, x, shown);
        }
        for (size_t x = 0; x < columns.size(); ++x) {
            if (clothDrawn && x >= clothFrom && x < clothTo) continue;
            const Column& c = columns[x];
            if (!drawn(row.part, c.part, view.hasTieUp())) continue;
            Rgb rgb;
            if (row.line != GridLine::None || c.line != GridLine::None) {
                rgb = lineColor(row.line, c.line);
            } else if (row.count == 0 || c.count == 0) {
                rgb = pic::kNoThread;
            } else {
                rgb = pixelColor(view, c, row,
                                 static_cast<uint32_t>(x) * 0x9e3779b9u ^ static_cast<uint32_t>(y));
            }
            put(out, x, rgb);
        }
    };
    for (int y = 0; y < layout.height; ++y) {
        drawRow(y);
        if (rowsDrawn) rowsDrawn(y + 1);
    }
}

}  // namespace korvane
