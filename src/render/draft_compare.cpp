/*
 * Builds a picture of two drafts side by side with a third panel showing how their cloths differ.
 * RenderComparison lays out three equal panels sized to the larger of each dimension and draws
 * each draft in its own. It then fills the third panel from a Differences built on Threads copies
 * of both drafts. Differences keeps sorted lists of the ends and picks that differ, so both the
 * per-pixel marks and the cell counts visit only rows and columns that can change.
 * DescribeDifference puts the resulting counts into translated words.
 */
#include "render/draft_compare.h"

#include <algorithm>
#include <vector>

#include "model/translate.h"
#include "render/draft_renderer.h"
#include "render/draft_view.h"

namespace korvane {

namespace pic = palette_of_picture;

namespace {

// Moves each level three quarters of the way to white in integer arithmetic: 0 becomes 191 and 200
// becomes 241.
Rgb pale(Rgb c) {
    auto up = [](uint8_t v) { return static_cast<uint8_t>(v + (255 - v) * 3 / 4); };
    return Rgb{up(c.r), up(c.g), up(c.b)};
}

// Ordered from weakest to strongest, so std::max over two values keeps the stronger mark.
enum class Change : uint8_t { None, Rounded, Color, Structure };

// A draft's ends and picks looked up once.
struct Threads {
    // Copies every end's shaft and colour and every pick's lift and colour once, so the many
    // per-cell lookups read plain vectors.
    explicit Threads(const DraftView& v) {
        for (int e = 0; e < v.ends(); ++e) {
            endShaft.push_back(v.endShaft(e));
            endColor.push_back(v.endColor(e));
        }
        for (int p = 0; p < v.picks(); ++p) {
            pickLift.push_back(v.pickLift(p));
            pickColor.push_back(v.pickColor(p));
        }
    }
    int ends() const { return static_cast<int>(endShaft.size()); }
    int picks() const { return static_cast<int>(pickLift.size()); }
    bool has(int e, int p) const { return e < ends() && p < picks(); }
    bool lifted(int e, int p) const {
        const int s = endShaft[static_cast<size_t>(e)];
        // Shaft 0 stands for an end on no shaft, which no pick lifts; otherwise shaft s is lifted
        // by bit s - 1 of the pick's lift.
        return s != 0 && ((pickLift[static_cast<size_t>(p)] >> (s - 1)) & 1u);
    }
    Rgb top(int e, int p) const {
        return lifted(e, p) ? endColor[static_cast<size_t>(e)] : pickColor[static_cast<size_t>(p)];
    }

    std::vector<int> endShaft;
    std::vector<Rgb> endColor;
    std::vector<uint32_t> pickLift;
    std::vector<Rgb> pickColor;
};

// Which ends and picks may weave differently. A cell can differ only where
// its end or its pick does: an end differs in presence, shaft or colour; a
// pick in presence, colour or the lift of a shaft that some end is on.
class Differences {
  public:
    // Both lists are filled in ascending order, which the std::lower_bound calls in strongestIn
    // rely on.
    Differences(const DraftView& va, const DraftView& vb, int ends, int picks)
        : a_(va), b_(vb), endDiffers_(static_cast<size_t>(ends), false) {
        // Lift bits for shafts that carry no end in either draft change no cell, so they are
        // masked out before the lifts are compared.
        const uint32_t shafts = va.threadedShafts() | vb.threadedShafts();
        for (int e = 0; e < ends; ++e) {
            const bool inA = e < a_.ends();
            const bool inB = e < b_.ends();
            const size_t i = static_cast<size_t>(e);
            if (inA != inB || (inA && (a_.endShaft[i] != b_.endShaft[i] ||
                                       !(a_.endColor[i] == b_.endColor[i])))) {
                ends_.push_back(e);
                endDiffers_[i] = true;
            }
        }
        for (int p = 0; p < picks; ++p) {
            const bool inA = p < a_.picks();
            const bool inB = p < b_.picks();
            const size_t i = static_cast<size_t>(p);
            if (inA != inB || (inA && (((a_.pickLift[i] ^ b_.pickLift[i]) & shafts) != 0 ||
                                       !(a_.pickColor[i] == b_.pickColor[i])))) {
                picks_.push_back(p);
            }
        }
    }

    // levels is written only when the cell exists in both drafts with the same yarn on top;
    // otherwise the caller's value stays as it was.
    Change change(int e, int p, int* levels = nullptr) const {
        const bool inA = a_.has(e, p);
        const bool inB = b_.has(e, p);
        if (inA != inB) return Change::Structure;
        if (!inA) return Change::None;
        if (a_.lifted(e, p) != b_.lifted(e, p)) return Change::Structure;
        const int d = ChannelDistance(a_.top(e, p), b_.top(e, p));
        if (levels) *levels = d;
        if (d == 0) return Change::None;
        return d <= kUnseenLevels ? Change::Rounded : Change::Color;
    }

    // The strongest change among ends [e0, e1] x picks [p0, p1].
    Change strongestIn(int e0, int e1, int p0, int p1) const {
        Change strongest = Change::None;
        auto see = [&](int e, int p) {
            strongest = std::max(strongest, change(e, p));
            return strongest == Change::Structure;
        };
        // Scans the block's differing ends across all its picks, then its differing picks across
        // all its ends. A cell whose end and pick both match cannot change, so no other cell needs
        // a look. The scan stops at the first Structure because nothing ranks higher.
        for (auto it = std::lower_bound(ends_.begin(), ends_.end(), e0);
             it != ends_.end() && *it <= e1; ++it) {
            for (int p = p0; p <= p1; ++p) {
                if (see(*it, p)) return strongest;
            }
        }
        for (auto it = std::lower_bound(picks_.begin(), picks_.end(), p0);
             it != picks_.end() && *it <= p1; ++it) {
            for (int e = e0; e <= e1; ++e) {
                if (see(e, *it)) return strongest;
            }
        }
        return strongest;
    }

    // Every cell that changes, counted once.
    ClothDifference count(int ends, int picks) const {
        ClothDifference d;
        auto tally = [&](int e, int p) {
            int levels = 0;
            switch (change(e, p, &levels)) {
                case Change::Structure:
                    ++d.structureCells;
                    break;
                case Change::Color:
                    ++d.colorCells;
                    break;
                case Change::Rounded:
                    ++d.roundedCells;
                    d.roundedLevels = std::max(d.roundedLevels, levels);
                    break;
                case Change::None:
                    break;
            }
        };
        // Each differing end is tallied over every pick first. Differing picks are then tallied
        // only on ends that match, so a cell on both a differing end and a differing pick is
        // counted once.
        for (int e : ends_) {
            for (int p = 0; p < picks; ++p) tally(e, p);
        }
        for (int p : picks_) {
            for (int e = 0; e < ends; ++e) {
                if (!endDiffers_[static_cast<size_t>(e)]) tally(e, p);
            }
        }
        return d;
    }

  private:
    Threads a_;
    Threads b_;
    std::vector<int> ends_;
    std::vector<int> picks_;
    std::vector<bool> endDiffers_;
};

// Paints the cloth panel of differences.
void drawDifferences(RgbImage& image, int x0, const DraftView& a, const Differences& diff,
                     const DraftLayout& l) {
    for (int y = l.picks.start; y < l.picks.start + l.picks.pixels; ++y) {
        const auto [p0, p1] = l.picks.cellsAt(y);
        for (int x = l.ends.start; x < l.ends.start + l.ends.pixels; ++x) {
            const auto [e0, e1] = l.ends.cellsAt(x);
            Rgb rgb = pic::kLightLine;  // a grid line
            // A pixel that covers no cell on one axis lies on a grid line and keeps the light line
            // colour.
            if (p0 <= p1 && e0 <= e1) {
                // The colour under the pixel's centre, as the other panels show it.
                const int e = l.ends.at(x, 0).cell;
                const int p = l.picks.at(y, 0).cell;
                const Change change = diff.strongestIn(e0, e1, p0, p1);
                // The mark comes from the strongest change over every cell in the block, while an
                // unmarked block shows only the cell under its centre.
                if (change == Change::Structure) {
                    rgb = kDifferenceMark;
                } else if (change == Change::Color) {
                    rgb = kColorChangeMark;
                } else if (e < a.ends() && p < a.picks()) {
                    rgb = pale(a.clothColor(e, p));
                } else {
                    rgb = pic::kNoThread;
                }
            }
            image.set(x0 + x, y, rgb);
        }
    }
}

// The text for one or for n, n put in.
std::string counted(int64_t n, const char* one, const char* many) {
    // The singular text is chosen only for exactly 1; zero and every other count take the plural.
    return withArgument(translateMarked("Compare", n == 1 ? one : many), std::to_string(n));
}

}  // namespace

std::string DescribeDifference(const ClothDifference& d) {
    // Rounded cells alone still count as the same cloth, and only then is the largest rounding
    // reported.
    if (d.same()) {
        if (d.roundedCells == 0) return translate("Compare", "the cloth is the same");
        return counted(
            d.roundedLevels,
            KORVANE_TRANSLATE_NOOP("Compare", "same cloth; colours rounded by at most %1 level"),
            KORVANE_TRANSLATE_NOOP("Compare", "same cloth; colours rounded by at most %1 levels"));
    }
    std::string text;
    if (d.structureCells > 0)
        text = counted(d.structureCells,
                       KORVANE_TRANSLATE_NOOP("Compare", "the cloth differs at %1 cell"),
                       KORVANE_TRANSLATE_NOOP("Compare", "the cloth differs at %1 cells"));
    if (d.colorCells > 0) {
        if (!text.empty()) text += "; ";
        text += counted(d.colorCells, KORVANE_TRANSLATE_NOOP("Compare", "%1 cell changes colour"),
                        KORVANE_TRANSLATE_NOOP("Compare", "%1 cells change colour"));
    }
    return text;
}

Comparison RenderComparison(const WV_File& a, const WV_File& b, const RenderOptions& options) {
    const DraftView viewA(a);
    const DraftView viewB(b);
    const DraftDims da = MeasureDraft(viewA);
    const DraftDims db = MeasureDraft(viewB);
    // Both drafts are laid out with the larger of each dimension, so the three panels share one
    // layout and a cell sits at the same place in each.
    const DraftDims dims{std::max(da.ends, db.ends), std::max(da.picks, db.picks),
                         std::max(da.shafts, db.shafts),
                         std::max(da.rightColumns, db.rightColumns)};
    RenderOptions panelOptions = options;
    // The width is split among three panels and two gaps: a maxWidth of 1000 with gaps of 16 gives
    // each panel (1000 - 32) / 3 = 322 pixels, and never less than 1.
    panelOptions.maxWidth = std::max(1, (options.maxWidth - 2 * kPanelGap) / 3);

    Comparison c;
    c.panel = LayoutDraft(dims, panelOptions);
    for (int i = 0; i < 3; ++i) c.panelX[i] = i * (c.panel.width + kPanelGap);
    c.image = RgbImage(3 * c.panel.width + 2 * kPanelGap, c.panel.height, pic::kBackground);
    DrawDraft(c.image, c.panelX[0], viewA, c.panel, options.heavyEvery);
    DrawDraft(c.image, c.panelX[1], viewB, c.panel, options.heavyEvery);
    // The difference panel is drawn over the first draft's cloth. The counts cover every cell of
    // both drafts, not just the cells the panel's pixels sample.
    const Differences diff(viewA, viewB, dims.ends, dims.picks);
    drawDifferences(c.image, c.panelX[2], viewA, diff, c.panel);
    c.difference = diff.count(dims.ends, dims.picks);
    c.clothDiffers = !c.difference.same();
    return c;
}

}  // namespace korvane
