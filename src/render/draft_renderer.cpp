#include "render/draft_renderer.h"

#include <vector>

namespace korvane {

namespace pic = palette_of_picture;

namespace {

enum class Across : uint8_t { None, Ends, Right, WeftStrip };
enum class Down : uint8_t { None, WarpStrip, Shafts, Picks };

struct Column {
    Across part = Across::None;
    AxisSpan::Hit hit;
    // The end under a column of the drawdown, looked up once for every row.
    int shaft = 0;
    Rgb color;
};

Rgb lineColor(GridLine a, GridLine b) {
    return (a == GridLine::Heavy || b == GridLine::Heavy) ? pic::kHeavyLine : pic::kLightLine;
}

std::vector<Column> columnsOf(const DraftView& view, const DraftLayout& l, int heavyEvery) {
    std::vector<Column> columns(static_cast<size_t>(l.width));
    for (int x = 0; x < l.width; ++x) {
        Column& c = columns[static_cast<size_t>(x)];
        if ((c.hit = l.ends.at(x, heavyEvery)).inside) {
            c.part = Across::Ends;
            if (c.hit.cell >= 0 && c.hit.cell < view.ends()) {
                c.shaft = view.endShaft(c.hit.cell);
                c.color = view.endColor(c.hit.cell);
            }
        } else if ((c.hit = l.rightColumns.at(x, heavyEvery)).inside) {
            c.part = Across::Right;
        } else if ((c.hit = l.weftStrip.at(x, heavyEvery)).inside) {
            c.part = Across::WeftStrip;
        }
    }
    return columns;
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

// One pixel row of the picture.
class RowPainter {
  public:
    RowPainter(const DraftView& view, const std::vector<Column>& columns, uint8_t* out)
        : view_(view), columns_(columns), out_(out) {}

    void warpStrip(GridLine line) {
        paint(Down::WarpStrip, line, [&](const Column& c) -> Rgb {
            return c.hit.cell < view_.ends() ? c.color : pic::kNoThread;
        });
    }

    void shaftRow(int shaft, GridLine line) {
        paint(Down::Shafts, line, [&](const Column& c) -> Rgb {
            if (c.part == Across::Ends) {
                if (c.hit.cell >= view_.ends()) return pic::kNoThread;
                return c.shaft == shaft + 1 ? pic::kMark : pic::kEmptyCell;
            }
            if (c.hit.cell >= view_.rightColumns()) return pic::kNoThread;
            return view_.tied(c.hit.cell, shaft) ? pic::kMark : pic::kEmptyCell;
        });
    }

    void pickRow(int pick, GridLine line) {
        if (line != GridLine::None || pick >= view_.picks()) {
            paint(Down::Picks, line, [](const Column&) { return pic::kNoThread; });
            return;
        }
        const uint32_t lift = view_.pickLift(pick);
        const Rgb weft = view_.pickColor(pick);
        const uint64_t pressed = view_.hasTieUp() ? view_.treadlesOf(pick) : lift;
        paint(Down::Picks, line, [&](const Column& c) -> Rgb {
            if (c.part == Across::WeftStrip) return weft;
            if (c.part == Across::Right) {
                if (c.hit.cell >= view_.rightColumns()) return pic::kNoThread;
                return ((pressed >> c.hit.cell) & 1u) ? pic::kMark : pic::kEmptyCell;
            }
            if (c.hit.cell >= view_.ends()) return pic::kNoThread;
            const bool up = c.shaft != 0 && ((lift >> (c.shaft - 1)) & 1u);
            return up ? c.color : weft;
        });
    }

  private:
    // Paints the row: the background outside the parts, grid lines where the
    // row or the column is one, else cell(column), which sees only columns
    // holding a cell of a drawn part.
    template <typename Cell>
    void paint(Down row, GridLine rowLine, Cell cell) {
        for (size_t x = 0; x < columns_.size(); ++x) {
            const Column& c = columns_[x];
            Rgb rgb = pic::kBackground;
            if (drawn(row, c.part, view_.hasTieUp())) {
                if (rowLine != GridLine::None || c.hit.line != GridLine::None) {
                    rgb = lineColor(rowLine, c.hit.line);
                } else {
                    rgb = cell(c);
                }
            }
            out_[3 * x] = rgb.r;
            out_[3 * x + 1] = rgb.g;
            out_[3 * x + 2] = rgb.b;
        }
    }

    const DraftView& view_;
    const std::vector<Column>& columns_;
    uint8_t* out_;
};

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
               int heavyEvery) {
    const std::vector<Column> columns = columnsOf(view, layout, heavyEvery);
    for (int y = 0; y < layout.height; ++y) {
        RowPainter row(view, columns, &image.pixels[image.offset(x0, y)]);
        AxisSpan::Hit hit;
        if ((hit = layout.warpStrip.at(y, heavyEvery)).inside) {
            row.warpStrip(hit.line);
        } else if ((hit = layout.shafts.at(y, heavyEvery)).inside) {
            row.shaftRow(hit.cell, hit.line);
        } else if ((hit = layout.picks.at(y, heavyEvery)).inside) {
            row.pickRow(hit.cell, hit.line);
        }
    }
}

}  // namespace korvane
