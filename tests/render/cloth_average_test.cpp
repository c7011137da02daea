// The reduced cloth: every pixel the same as the plain mean of the cells it
// stands for, cell by cell, on random drafts of every kind.

#include "render/cloth_average.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "formats/read_limits.h"
#include "model/draft.h"
#include "render/draft_renderer.h"

using namespace korvane;
namespace pic = korvane::palette_of_picture;

namespace {

enum class Shed { Rising, Sinking };

struct DraftKind {
    const char* name;
    bool treadled;
    Shed shed;
    int colors;  // thread colours drawn from; 1: a one-colour cloth
    int shafts;
};

// A random draft: ends on shafts 0..shafts (0: on no shaft), picks lifting
// from a few treadles' ties or freely from a lift plan, on a rising shed or
// as a sinking one read in (the shafts not sunk rise).
void randomDraft(WV_File& d, const DraftKind& kind, int ends, int picks, uint32_t seed) {
    std::mt19937 random(seed);
    auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto color = [&] {
        return static_cast<uint8_t>(kind.colors == 1 ? 3 : 1 + below(kind.colors));
    };
    auto shed = [&](uint32_t shafts) {
        return kind.shed == Shed::Rising ? shafts : LiftOfSinking(shafts, kind.shafts);
    };
    auto someShafts = [&] {
        uint32_t m = 0;
        for (int k = 0; k < 1 + below(3); ++k) m |= uint32_t{1} << below(kind.shafts);
        return m;
    };
    d.numHarness = kind.shafts;
    d.numWarp = ends;
    d.numWeft = picks;
    d.warp.emplace();
    d.weft.emplace();
    for (int e = 0; e < ends; ++e) {
        d.warp->Add(static_cast<uint8_t>(below(9) == 0 ? 0 : 1 + below(kind.shafts)), color());
    }
    std::vector<uint32_t> ties;
    if (kind.treadled) {
        d.hasTieUp = true;
        d.tieUp.emplace();
        d.numTieUp = 6;
        for (int t = 1; t <= d.numTieUp; ++t) {
            ties.push_back(shed(someShafts()));
            d.tieUp->Item(t).treadle = static_cast<int32_t>(ties.back());
        }
    }
    for (int p = 0; p < picks; ++p) {
        uint32_t lift = 0;
        if (below(11) == 0) {
            lift = 0;  // nothing raised
        } else if (kind.treadled) {
            lift = ties[static_cast<size_t>(below(static_cast<int>(ties.size())))];
        } else {
            lift = shed(someShafts());
        }
        d.weft->Add(static_cast<int32_t>(lift), color());
    }
}

// Whether every pick shows one colour: then a lifted end counts as shown,
// shaded where it matches the weft.
bool oneWeft(const DraftView& view) {
    for (int p = 1; p < view.picks(); ++p)
        if (!(view.pickColor(p) == view.pickColor(0))) return false;
    return view.picks() > 0;
}

// The plain mean over the cells of pixel (x, y), rounded as the renderer
// rounds; cells past the draft show kNoThread.
Rgb plainMean(const DraftView& view, const DraftLayout& l, int x, int y, bool shaded) {
    const auto [e0, e1] = l.ends.cellsAt(x);
    const auto [p0, p1] = l.picks.cellsAt(y);
    uint64_t sum[3] = {0, 0, 0};
    uint64_t cells = 0;
    for (int p = p0; p <= p1; ++p) {
        for (int e = e0; e <= e1; ++e) {
            const Rgb c = e >= view.ends() || p >= view.picks() ? pic::kNoThread
                          : shaded
                              ? ShownCloth(view.endColor(e), view.pickColor(p), view.lifted(e, p))
                              : view.clothColor(e, p);
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
            ++cells;
        }
    }
    if (cells == 0) return pic::kNoThread;
    const double scale = 1.0 / static_cast<double>(cells);
    auto mean = [scale](uint64_t v) {
        return static_cast<uint8_t>(std::min(255.0, static_cast<double>(v) * scale + 0.5));
    };
    return Rgb{mean(sum[0]), mean(sum[1]), mean(sum[2])};
}

// Every pixel of the drawn cloth clear of a grid line against the plain mean.
void expectPlainMeans(const DraftView& view, const DraftLayout& l, const RgbImage& image,
                      const std::string& what) {
    const bool shaded = oneWeft(view);
    for (int y = l.picks.start; y < l.picks.start + l.picks.pixels; ++y) {
        if (l.picks.at(y, 4).line != GridLine::None) continue;
        for (int x = l.ends.start; x < l.ends.start + l.ends.pixels; ++x) {
            if (l.ends.at(x, 4).line != GridLine::None) continue;
            ASSERT_EQ(image.at(x, y), plainMean(view, l, x, y, shaded))
                << what << " at " << x << ", " << y;
        }
    }
}

const DraftKind kKinds[] = {
    {"treadled, rising", true, Shed::Rising, 6, 8},
    {"treadled, sinking", true, Shed::Sinking, 6, 8},
    {"lift plan, rising", false, Shed::Rising, 6, 12},
    {"lift plan, sinking", false, Shed::Sinking, 6, 12},
    {"lift plan, 32 shafts", false, Shed::Rising, 16, 32},
    {"one colour, treadled", true, Shed::Rising, 1, 4},
    {"one colour, lift plan", false, Shed::Sinking, 1, 4},
};

}  // namespace

TEST(ClothAverage, EveryPixelIsThePlainMeanOfItsCells) {
    // Pictures that reduce both axes, one axis (the other keeps its cells
    // and grid lines), and a cloth a pixel or two wide.
    const std::pair<int, int> boxes[] = {{120, 90}, {60, 700}, {700, 60}, {24, 24}, {1, 1}};
    uint32_t seed = 21;
    for (const DraftKind& kind : kKinds) {
        for (const auto& [width, height] : boxes) {
            WV_File d;
            randomDraft(d, kind, 300 + static_cast<int>(seed % 200),
                        200 + static_cast<int>(seed % 150), seed);
            ++seed;
            RenderOptions options;
            options.maxWidth = width;
            options.maxHeight = height;
            const DraftLayout l = LayoutForDraft(d, options);
            ASSERT_TRUE(l.reduced) << kind.name;
            expectPlainMeans(DraftView(d), l, RenderDraft(d, options),
                             std::string(kind.name) + " in " + std::to_string(width) + " x " +
                                 std::to_string(height));
        }
    }
}

TEST(ClothAverage, CellsPastTheDraftCountAsNoThread) {
    // As when two drafts are lined up: the layout holds more ends and picks
    // than the draft drawn in it.
    for (const DraftKind& kind : kKinds) {
        WV_File d;
        randomDraft(d, kind, 250, 180, 7);
        DraftLayout l = LayoutDraft(DraftDims{400, 330, 12, 6}, RenderOptions{10, 4, 150, 110});
        ASSERT_TRUE(l.reduced);
        const DraftView view(d);
        RgbImage image(l.width, l.height, pic::kBackground);
        DrawDraft(image, 0, view, l, 4);
        expectPlainMeans(view, l, image, kind.name);
    }
}

TEST(ClothAverage, GroupsByLiftWhenThereAreFewerLiftsThanShafts) {
    // Six treadles on eight shafts: at most six lifts. A free lift plan on
    // twelve shafts has hundreds.
    WV_File treadled;
    randomDraft(treadled, kKinds[0], 300, 200, 3);
    WV_File liftPlan;
    randomDraft(liftPlan, kKinds[2], 300, 200, 3);
    const AxisSpan ends{0, 50, 300, 0, 0, 0, true};
    const DraftView treadledView(treadled);
    const DraftView liftPlanView(liftPlan);
    const ClothAverage byLift(treadledView, ends);
    const ClothAverage byShaft(liftPlanView, ends);
    EXPECT_TRUE(byLift.byLift());
    EXPECT_LE(byLift.terms(), 6);
    EXPECT_FALSE(byShaft.byLift());
    EXPECT_EQ(byShaft.terms(), 12);
}
