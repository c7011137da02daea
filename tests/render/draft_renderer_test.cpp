// The picture of a draft: threading, tie-up, treadling or lift plan and
// drawdown, colours, grid lines, the scaled picture of a huge draft, and the
// comparison of two drafts.

#include "render/draft_renderer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/draft.h"
#include "render/draft_compare.h"
#include "render/draft_view.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;
namespace pic = korvane::palette_of_picture;

namespace {

constexpr Rgb kMagenta{255, 0, 255};  // colour 13 of the default palette: ends
constexpr Rgb kGrey{128, 128, 128};   // colour 8: picks

void twill(WV_File& d) {
    EXPECT_TRUE(d.loadWIF11(fixture("render_twill.wif"))) << d.errorString;
}

Rgb cellAt(const RgbImage& image, const AxisSpan& across, int column, const AxisSpan& down, int row,
           int x0 = 0) {
    return image.at(x0 + across.pixelOf(column), down.pixelOf(row));
}

// A draft without tie-up: ends on the given shafts, picks with the given lifts.
void liftPlan(WV_File& d, const std::vector<uint8_t>& shafts, const std::vector<uint32_t>& lifts) {
    d.warp.emplace();
    d.weft.emplace();
    for (uint8_t s : shafts) d.warp->Add(s, kDefaultEndColor);
    for (uint32_t lift : lifts) d.weft->Add(static_cast<int32_t>(lift), kDefaultPickColor);
    d.numWarp = static_cast<int32_t>(shafts.size());
    d.numWeft = static_cast<int32_t>(lifts.size());
}

// A huge draft: every end on shaft 1; the first half of the picks lift it.
void halfLifted(WV_File& d, int ends, int picks) {
    liftPlan(d, {}, {});
    d.warp->reserve(static_cast<size_t>(ends));
    d.weft->reserve(static_cast<size_t>(picks));
    for (int e = 0; e < ends; ++e) d.warp->Add(1, kDefaultEndColor);
    for (int p = 0; p < picks; ++p) d.weft->Add(p < picks / 2 ? 1 : 0, kDefaultPickColor);
    d.numWarp = ends;
    d.numWeft = picks;
    d.numHarness = 1;
}

}  // namespace

TEST(RenderDraft, TwillClothThreadingTieUpAndTreadlingCellByCell) {
    WV_File d;
    twill(d);
    const DraftLayout l = LayoutForDraft(d, {});
    const RgbImage image = RenderDraft(d);
    ASSERT_EQ(image.width, l.width);
    ASSERT_EQ(image.height, l.height);
    ASSERT_FALSE(l.reduced);

    // X: the end is lifted and shows; .: the pick shows. Ends 1 to 8.
    const char* cloth[8] = {"XX..XX..", ".XX..XX.", "..XX..XX", "X..XX..X",
                            "XX..XX..", ".XX..XX.", "..XX..XX", "X..XX..X"};
    for (int p = 0; p < 8; ++p) {
        for (int e = 0; e < 8; ++e) {
            EXPECT_EQ(cellAt(image, l.ends, e, l.picks, p), cloth[p][e] == 'X' ? kMagenta : kGrey)
                << "end " << e + 1 << ", pick " << p + 1;
        }
        EXPECT_EQ(cellAt(image, l.weftStrip, 0, l.picks, p), kGrey);
    }
    // Threading (shafts 4 down to 1) and tie-up (treadles 1 to 4).
    const char* threading[4] = {"...X...X", "..X...X.", ".X...X..", "X...X..."};
    const char* tieUp[4] = {"..XX", ".XX.", "XX..", "X..X"};
    for (int row = 0; row < 4; ++row) {
        const int shaft = 3 - row;
        for (int e = 0; e < 8; ++e) {
            EXPECT_EQ(cellAt(image, l.ends, e, l.shafts, shaft),
                      threading[row][e] == 'X' ? pic::kMark : pic::kEmptyCell)
                << "end " << e + 1 << ", shaft " << shaft + 1;
        }
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(cellAt(image, l.rightColumns, t, l.shafts, shaft),
                      tieUp[row][t] == 'X' ? pic::kMark : pic::kEmptyCell)
                << "treadle " << t + 1 << ", shaft " << shaft + 1;
        }
    }
    // Treadling: treadle 1 to 4, twice.
    for (int p = 0; p < 8; ++p) {
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(cellAt(image, l.rightColumns, t, l.picks, p),
                      t == p % 4 ? pic::kMark : pic::kEmptyCell)
                << "pick " << p + 1 << ", treadle " << t + 1;
        }
    }
    for (int e = 0; e < 8; ++e) EXPECT_EQ(cellAt(image, l.ends, e, l.warpStrip, 0), kMagenta);
}

TEST(RenderDraft, PartsLieWhereWeaversLookForThem) {
    WV_File d;
    twill(d);
    const DraftLayout l = LayoutForDraft(d, {});
    // End 1 at the right, next to the tie-up and treadling; pick 1 at the top.
    EXPECT_GT(l.ends.pixelOf(0), l.ends.pixelOf(7));
    EXPECT_GT(l.rightColumns.start, l.ends.start + l.ends.pixels);
    EXPECT_GT(l.weftStrip.start, l.rightColumns.start + l.rightColumns.pixels);
    EXPECT_LT(l.picks.pixelOf(0), l.picks.pixelOf(7));
    EXPECT_GT(l.picks.start, l.shafts.start + l.shafts.pixels);
    // Shaft 1 at the bottom of the threading, treadle 1 at the left of the tie-up.
    EXPECT_GT(l.shafts.pixelOf(0), l.shafts.pixelOf(3));
    EXPECT_LT(l.rightColumns.pixelOf(0), l.rightColumns.pixelOf(3));
}

TEST(RenderDraft, GridLinesRoundEveryCellDarkerEveryFourth) {
    WV_File d;
    twill(d);
    const DraftLayout l = LayoutForDraft(d, {});
    const RgbImage image = RenderDraft(d);
    const int c = l.ends.cellSize;
    const int y = l.picks.pixelOf(0);
    // Counted from end 1 at the right: the line right of end 1 is the frame,
    // between ends 1 and 2 light, between ends 4 and 5 heavy.
    const int right = l.ends.start + l.ends.pixels - 1;
    EXPECT_EQ(image.at(right, y), pic::kHeavyLine);
    EXPECT_EQ(image.at(right - c, y), pic::kLightLine);
    EXPECT_EQ(image.at(right - 4 * c, y), pic::kHeavyLine);
    EXPECT_EQ(image.at(right - 5 * c, y), pic::kLightLine);
    // Rows: between picks 1 and 2 light, between picks 4 and 5 heavy.
    const int x = l.ends.pixelOf(0);
    EXPECT_EQ(image.at(x, l.picks.start + c), pic::kLightLine);
    EXPECT_EQ(image.at(x, l.picks.start + 4 * c), pic::kHeavyLine);
    // A line crossing a cell row stays a line; the margin stays background.
    EXPECT_EQ(image.at(0, 0), pic::kBackground);
}

TEST(RenderDraft, LiftPlanAtTheRightWhenThereIsNoTieUp) {
    // Shaft 32 is bit 31 of the lift: a negative mask, lifted all the same.
    WV_File d;
    liftPlan(d, {1, 2, 3, 32}, {0x3, 0x4, 0x0, 0x80000001u});
    const DraftLayout l = LayoutForDraft(d, {});
    const RgbImage image = RenderDraft(d);
    ASSERT_EQ(l.shafts.cells, 32);
    ASSERT_EQ(l.rightColumns.cells, 32);
    const char* cloth[4] = {"XX..", "..X.", "....", "X..X"};
    for (int p = 0; p < 4; ++p) {
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(cellAt(image, l.ends, e, l.picks, p), cloth[p][e] == 'X' ? kMagenta : kGrey)
                << "end " << e + 1 << ", pick " << p + 1;
        }
    }
    // The lift plan: one column a shaft.
    const std::vector<std::vector<int>> lifted = {{0, 1}, {2}, {}, {0, 31}};
    for (int p = 0; p < 4; ++p) {
        for (int s = 0; s < 32; ++s) {
            const bool up = std::find(lifted[p].begin(), lifted[p].end(), s) != lifted[p].end();
            EXPECT_EQ(cellAt(image, l.rightColumns, s, l.picks, p),
                      up ? pic::kMark : pic::kEmptyCell)
                << "pick " << p + 1 << ", shaft " << s + 1;
        }
    }
    // No tie-up is drawn.
    EXPECT_EQ(cellAt(image, l.rightColumns, 0, l.shafts, 0), pic::kBackground);
    EXPECT_EQ(image.at(l.rightColumns.start, l.shafts.start), pic::kBackground);
}

TEST(RenderDraft, ThreadColoursComeFromTheDraftsPaletteOrTheDefaultOne) {
    WV_File d;
    liftPlan(d, {1, 1}, {1, 0});
    d.warp->Item(1).color = 0;
    d.warp->Item(2).color = 255;
    d.weft->Item(2).color = 1;
    // Without a palette: the default palette, colour c at position c + 1.
    {
        const DraftLayout l = LayoutForDraft(d, {});
        const RgbImage image = RenderDraft(d);
        EXPECT_EQ(cellAt(image, l.ends, 0, l.picks, 0), (Rgb{0, 0, 0}));
        EXPECT_EQ(cellAt(image, l.ends, 1, l.picks, 0), (Rgb{160, 160, 164}));
        EXPECT_EQ(cellAt(image, l.ends, 1, l.picks, 1), (Rgb{128, 0, 0}));
        EXPECT_EQ(cellAt(image, l.ends, 1, l.warpStrip, 0), (Rgb{160, 160, 164}));
        EXPECT_EQ(cellAt(image, l.weftStrip, 0, l.picks, 0), kGrey);
    }
    // With the draft's own palette.
    d.palette.emplace();
    d.hasColorPalette = true;
    d.palette->Item(1) = ColorData{10, 20, 30};
    d.palette->Item(256) = ColorData{40, 50, 60};
    d.palette->Item(2) = ColorData{70, 80, 90};
    const DraftLayout l = LayoutForDraft(d, {});
    const RgbImage image = RenderDraft(d);
    EXPECT_EQ(cellAt(image, l.ends, 0, l.picks, 0), (Rgb{10, 20, 30}));
    EXPECT_EQ(cellAt(image, l.ends, 1, l.picks, 0), (Rgb{40, 50, 60}));
    EXPECT_EQ(cellAt(image, l.ends, 0, l.picks, 1), (Rgb{70, 80, 90}));
    EXPECT_EQ(cellAt(image, l.weftStrip, 0, l.picks, 1), (Rgb{70, 80, 90}));
    EXPECT_EQ(cellAt(image, l.ends, 0, l.warpStrip, 0), (Rgb{10, 20, 30}));
}

TEST(RenderDraft, TreadlesThatMakeEachLift) {
    WV_File d;
    liftPlan(d, {1, 2, 3}, {0x1, 0x3, 0x2, 0x4, 0x0, 0x7});
    d.hasTieUp = true;
    d.tieUp.emplace();
    d.numTieUp = 3;
    d.tieUp->Item(1).treadle = 0x1;
    d.tieUp->Item(2).treadle = 0x2;
    d.tieUp->Item(3).treadle = 0x3;
    const DraftView view(d);
    // Bit t: treadle t + 1. The first exact tie wins; else the treadles tied
    // within the lift when together they make it; else none.
    const uint64_t expected[6] = {0x1, 0x4, 0x2, 0x0, 0x0, 0x0};
    for (int p = 0; p < 6; ++p) EXPECT_EQ(view.treadlesOf(p), expected[p]) << "pick " << p + 1;
    d.tieUp->Item(3).treadle = 0x4;  // skeleton tie-up: one shaft a treadle
    const DraftView skeleton(d);
    EXPECT_EQ(skeleton.treadlesOf(1), 0x3u);
    EXPECT_EQ(skeleton.treadlesOf(5), 0x7u);
}

TEST(RenderDraft, EmptyAndBrokenDraftsStillGiveAPicture) {
    // A fresh draft, and one whose counts claim more than its collections hold.
    WV_File fresh;
    WV_File claims;
    liftPlan(claims, {40}, {});
    claims.numWarp = claims.numWeft = 500;
    claims.numHarness = 200;
    claims.hasTieUp = true;  // with no tie-up collection
    for (const WV_File* d : {&fresh, &claims}) {
        const RgbImage image = RenderDraft(*d);
        EXPECT_GT(image.width, 0);
        EXPECT_GT(image.height, 0);
        EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 3);
    }
}

TEST(RenderScaled, HugeDraftFitsAndShowsItsCloth) {
    WV_File d;
    halfLifted(d, 32767, 32767);
    RenderOptions options;
    options.maxWidth = 800;
    options.maxHeight = 600;
    const DraftLayout l = LayoutForDraft(d, options);
    const RgbImage image = RenderDraft(d, options);
    EXPECT_TRUE(l.reduced);
    EXPECT_LE(image.width, 800);
    EXPECT_LE(image.height, 600);
    // Square cells: the cloth takes the height it may have and as much width.
    EXPECT_GE(l.picks.pixels, 600 - 40);
    EXPECT_EQ(l.ends.pixels, l.picks.pixels);
    // The upper half of the cloth is warp, the lower half weft.
    const int x = l.ends.start + l.ends.pixels / 2;
    EXPECT_EQ(image.at(x, l.picks.start + l.picks.pixels / 4), kMagenta);
    EXPECT_EQ(image.at(x, l.picks.start + 3 * l.picks.pixels / 4), kGrey);
    // The threading stays readable: shaft 1 marked under every end.
    EXPECT_EQ(image.at(x, l.shafts.pixelOf(0)), pic::kMark);
}

TEST(RenderScaled, EverySizeFitsTheBox) {
    WV_File twillDraft;
    twill(twillDraft);
    WV_File wide;
    halfLifted(wide, 3000, 7);
    WV_File tall;
    halfLifted(tall, 5, 20000);
    struct Case {
        const WV_File* draft;
        int maxWidth, maxHeight;
    } cases[] = {{&twillDraft, 60, 60}, {&twillDraft, 1, 1}, {&wide, 300, 300},
                 {&tall, 300, 300},     {&wide, 20, 500},    {&tall, 2048, 2048}};
    for (const Case& c : cases) {
        RenderOptions options;
        options.maxWidth = c.maxWidth;
        options.maxHeight = c.maxHeight;
        const RgbImage image = RenderDraft(*c.draft, options);
        EXPECT_GE(image.width, 1);
        EXPECT_GE(image.height, 1);
        EXPECT_LE(image.width, c.maxWidth);
        EXPECT_LE(image.height, c.maxHeight);
    }
}

TEST(RenderScaled, MemoryFollowsThePictureNotTheDraft) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine";
#endif
    // In a child: the growth of peak memory while the largest draft is drawn
    // into 1024 x 1024 (3 MiB). One bit per cell of the draft would be 128 MiB.
    const pid_t pid = ::fork();
    if (pid == 0) {
        WV_File d;
        halfLifted(d, 32767, 32767);
        struct rusage before {};
        ::getrusage(RUSAGE_SELF, &before);
        RenderOptions options;
        options.maxWidth = options.maxHeight = 1024;
        const RgbImage image = RenderDraft(d, options);
        struct rusage after {};
        ::getrusage(RUSAGE_SELF, &after);
        const long grewMiB = (after.ru_maxrss - before.ru_maxrss) / 1024;
        ::_exit(image.width > 0 && grewMiB < 32 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {

// A 2/2 twill as a lift plan: end e on shaft e % 4 + 1, pick p lifting
// shafts p % 4 + 1 and (p + 1) % 4 + 1.
void twillOf(WV_File& d, int ends, int picks) {
    liftPlan(d, {}, {});
    for (int e = 0; e < ends; ++e) d.warp->Add(static_cast<uint8_t>(e % 4 + 1), kDefaultEndColor);
    for (int p = 0; p < picks; ++p)
        d.weft->Add((1 << (p % 4)) | (1 << ((p + 1) % 4)), kDefaultPickColor);
    d.numWarp = ends;
    d.numWeft = picks;
    d.numHarness = 4;
}

// A reduced layout of the cloth alone: ends and picks into the given pixels.
DraftLayout clothOnly(int ends, int picks, int width, int height) {
    DraftLayout l;
    l.width = width;
    l.height = height;
    l.reduced = true;
    l.ends = AxisSpan{0, width, ends, 0, 0, 0, true};
    l.picks = AxisSpan{0, height, picks, 0, 0, 0, false};
    return l;
}

}  // namespace

TEST(RenderReduced, APixelIsTheMeanOfTheCellsItStandsFor) {
    // Four ends and four picks of a 2/2 twill a pixel: half warp, half weft.
    WV_File d;
    twillOf(d, 400, 40);
    const DraftLayout l = clothOnly(400, 40, 100, 10);
    RgbImage image(l.width, l.height, pic::kBackground);
    DrawDraft(image, 0, DraftView(d), l, 4);
    const Rgb mean{(255 + 128 + 1) / 2, (0 + 128 + 1) / 2, (255 + 128 + 1) / 2};
    for (int y = 0; y < l.height; ++y) {
        for (int x = 0; x < l.width; ++x) ASSERT_EQ(image.at(x, y), mean) << x << ", " << y;
    }
}

TEST(RenderReduced, ALargeTwillKeepsTheLookOfItsCloth) {
    // 32 ends and picks a pixel: no pixel shows one yarn alone, as a pixel
    // showing the cell under its centre would (every 4th end: one shaft).
    WV_File d;
    twillOf(d, 32767, 512);
    RenderOptions options;
    options.maxWidth = 1024 + 40;
    options.maxHeight = 600;
    const DraftLayout l = LayoutForDraft(d, options);
    ASSERT_TRUE(l.reduced);
    ASSERT_GE(l.ends.cells / l.ends.pixels, 16);
    const RgbImage image = RenderDraft(d, options);
    for (int y = l.picks.start; y < l.picks.start + l.picks.pixels; ++y) {
        for (int x = l.ends.start; x < l.ends.start + l.ends.pixels; ++x) {
            const Rgb c = image.at(x, y);
            ASSERT_GT(c.g, 128 / 5) << x << ", " << y;      // not all warp
            ASSERT_LT(c.g, 128 * 4 / 5) << x << ", " << y;  // not all weft
        }
    }
}

TEST(RenderReduced, AOneColourTwillKeepsItsDiagonals) {
    // Three ends and picks a pixel, warp and weft of one colour: the shading
    // of the lifted ends is averaged with them, so the cloth is not flat.
    WV_File d;
    twillOf(d, 3000, 1500);
    for (int e = 1; e <= d.numWarp; ++e) d.warp->Item(e).color = kDefaultPickColor;
    RenderOptions options;
    options.maxWidth = 1000 + 40;
    options.maxHeight = 500 + 40;
    const DraftLayout l = LayoutForDraft(d, options);
    ASSERT_TRUE(l.reduced);
    const RgbImage image = RenderDraft(d, options);
    std::set<std::tuple<int, int, int>> shown;
    for (int y = l.picks.start; y < l.picks.start + l.picks.pixels; ++y) {
        if (l.picks.at(y, 4).line != GridLine::None) continue;
        for (int x = l.ends.start; x < l.ends.start + l.ends.pixels; ++x) {
            if (l.ends.at(x, 4).line != GridLine::None) continue;
            const Rgb c = image.at(x, y);
            shown.insert({c.r, c.g, c.b});
        }
    }
    EXPECT_GE(shown.size(), 3u);
}

TEST(RenderDraft, OneColourClothShowsItsInterlacement) {
    // Warp and weft of colour 0, as a file without a colour table gives them;
    // then two colours that differ by rounding alone.
    for (const auto& [warp, weft] :
         {std::pair{Rgb{0, 0, 0}, Rgb{0, 0, 0}}, std::pair{Rgb{8, 33, 98}, Rgb{8, 33, 97}}}) {
        WV_File d;
        liftPlan(d, {1, 2}, {0x1, 0x2});
        d.palette.emplace();
        d.hasColorPalette = true;
        d.palette->Item(1) = ColorData{warp.r, warp.g, warp.b};
        d.palette->Item(2) = ColorData{weft.r, weft.g, weft.b};
        for (int p = 1; p <= 2; ++p) d.weft->Item(p).color = 1;
        for (int e = 1; e <= 2; ++e) d.warp->Item(e).color = 0;
        const DraftLayout l = LayoutForDraft(d, {});
        const RgbImage image = RenderDraft(d);
        const Rgb up = cellAt(image, l.ends, 0, l.picks, 0);
        const Rgb down = cellAt(image, l.ends, 1, l.picks, 0);
        EXPECT_EQ(down, weft);
        EXPECT_GT(ChannelDistance(up, down), 40);
        EXPECT_EQ(cellAt(image, l.ends, 1, l.picks, 1), up);
        // The colour strips show the yarns as they are.
        EXPECT_EQ(cellAt(image, l.ends, 0, l.warpStrip, 0), warp);
    }
    // Warp and weft that look different are not shaded.
    EXPECT_EQ(ShownCloth(Rgb{255, 0, 255}, Rgb{128, 128, 128}, true), (Rgb{255, 0, 255}));
}
