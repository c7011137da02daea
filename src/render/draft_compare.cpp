#include "render/draft_compare.h"

#include <algorithm>
#include <vector>

#include "render/draft_renderer.h"
#include "render/draft_view.h"

namespace korvane {

namespace pic = palette_of_picture;

namespace {

Rgb pale(Rgb c) {
    auto up = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * 3 / 4); };
    return Rgb{up(c.r), up(c.g), up(c.b)};
}

// Which ends and picks may weave differently. A cell can differ only where
// its end or its pick does: an end differs in presence, shaft or colour; a
// pick in presence, colour or the lift of a shaft that some end is on.
class Differences {
  public:
    Differences(const DraftView& a, const DraftView& b, int ends, int picks) : a_(a), b_(b) {
        const uint32_t shafts = a.threadedShafts() | b.threadedShafts();
        for (int e = 0; e < ends; ++e) {
            const bool inA = e < a.ends();
            const bool inB = e < b.ends();
            const bool differs =
                inA != inB ||
                (inA && (a.endShaft(e) != b.endShaft(e) || !(a.endColor(e) == b.endColor(e))));
            if (differs) ends_.push_back(e);
        }
        for (int p = 0; p < picks; ++p) {
            const bool inA = p < a.picks();
            const bool inB = p < b.picks();
            const bool differs =
                inA != inB || (inA && (((a.pickLift(p) ^ b.pickLift(p)) & shafts) != 0 ||
                                       !(a.pickColor(p) == b.pickColor(p))));
            if (differs) picks_.push_back(p);
        }
    }

    bool cellDiffers(int e, int p) const {
        const bool inA = e < a_.ends() && p < a_.picks();
        const bool inB = e < b_.ends() && p < b_.picks();
        if (inA != inB) return true;
        return inA && !(a_.clothColor(e, p) == b_.clothColor(e, p));
    }

    // Whether any cell of ends [e0, e1] x picks [p0, p1] differs.
    bool anyIn(int e0, int e1, int p0, int p1) const {
        for (auto it = std::lower_bound(ends_.begin(), ends_.end(), e0);
             it != ends_.end() && *it <= e1; ++it) {
            for (int p = p0; p <= p1; ++p) {
                if (cellDiffers(*it, p)) return true;
            }
        }
        for (auto it = std::lower_bound(picks_.begin(), picks_.end(), p0);
             it != picks_.end() && *it <= p1; ++it) {
            for (int e = e0; e <= e1; ++e) {
                if (cellDiffers(e, *it)) return true;
            }
        }
        return false;
    }

  private:
    const DraftView& a_;
    const DraftView& b_;
    std::vector<int> ends_;
    std::vector<int> picks_;
};

// Paints the cloth panel of differences; returns whether any cell differs.
bool drawDifferences(RgbImage& image, int x0, const DraftView& a, const DraftView& b,
                     const DraftLayout& l) {
    const Differences diff(a, b, l.ends.cells, l.picks.cells);
    bool any = false;
    for (int y = l.picks.start; y < l.picks.start + l.picks.pixels; ++y) {
        const auto [p0, p1] = l.picks.cellsAt(y);
        for (int x = l.ends.start; x < l.ends.start + l.ends.pixels; ++x) {
            const auto [e0, e1] = l.ends.cellsAt(x);
            Rgb rgb = pic::kLightLine;  // a grid line
            if (p0 <= p1 && e0 <= e1) {
                // The colour under the pixel's centre, as the other panels show it.
                const int e = l.ends.at(x, 0).cell;
                const int p = l.picks.at(y, 0).cell;
                if (diff.anyIn(e0, e1, p0, p1)) {
                    rgb = kDifferenceMark;
                    any = true;
                } else if (e < a.ends() && p < a.picks()) {
                    rgb = pale(a.clothColor(e, p));
                } else {
                    rgb = pic::kNoThread;
                }
            }
            image.set(x0 + x, y, rgb);
        }
    }
    return any;
}

}  // namespace

Comparison RenderComparison(const WV_File& a, const WV_File& b, const RenderOptions& options) {
    const DraftView viewA(a);
    const DraftView viewB(b);
    const DraftDims da = MeasureDraft(viewA);
    const DraftDims db = MeasureDraft(viewB);
    const DraftDims dims{std::max(da.ends, db.ends), std::max(da.picks, db.picks),
                         std::max(da.shafts, db.shafts),
                         std::max(da.rightColumns, db.rightColumns)};
    RenderOptions panelOptions = options;
    panelOptions.maxWidth = std::max(1, (options.maxWidth - 2 * kPanelGap) / 3);

    Comparison c;
    c.panel = LayoutDraft(dims, panelOptions);
    for (int i = 0; i < 3; ++i) c.panelX[i] = i * (c.panel.width + kPanelGap);
    c.image = RgbImage(3 * c.panel.width + 2 * kPanelGap, c.panel.height, pic::kBackground);
    DrawDraft(c.image, c.panelX[0], viewA, c.panel, options.heavyEvery);
    DrawDraft(c.image, c.panelX[1], viewB, c.panel, options.heavyEvery);
    c.clothDiffers = drawDifferences(c.image, c.panelX[2], viewA, viewB, c.panel);
    return c;
}

}  // namespace korvane
