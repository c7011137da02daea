// Randomized round trips through the DES and Patternland writers and readers:
// what a writer puts into a file, its reader gives back within the limits of
// the format, and a draft read back writes the same bytes again.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>

#include "formats/des/des_colors.h"
#include "model/bit_helpers.h"
#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Drafts a test tries; it stops at the first one that fails.
constexpr int kDrafts = 150;

class Random {
  public:
    explicit Random(uint32_t seed) : engine_(seed) {}
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    int32_t mask() { return static_cast<int32_t>(engine_()); }
    // A mask on shafts 1 to harnesses only.
    int32_t maskOn(int harnesses) {
        if (harnesses == 0) return 0;
        const uint32_t all = harnesses >= 32 ? 0xFFFFFFFFu : (1u << harnesses) - 1;
        return static_cast<int32_t>(engine_() & all);
    }
    // Mostly small counts, now and then around the format's limit.
    int count(int limit) {
        if (chance(15)) return between(limit - 100, limit + 200);
        return between(0, 30);
    }

  private:
    std::mt19937 engine_;
};

std::string randomText(Random& r, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        const bool inside = i > 0 && i + 1 < length;
        text += inside && r.chance(15) ? ' ' : static_cast<char>(r.between('!', '~'));
    }
    return text;
}

void addEnds(WV_File& d, Random& r, int ends) {
    d.numWarp = ends;
    d.warp.emplace();
    for (int i = 0; i < ends; ++i)
        d.warp->Add(static_cast<uint8_t>(r.between(0, 255)),
                    static_cast<uint8_t>(r.between(0, 20)));
}

void addTieUp(WV_File& d, Random& r, int harnesses) {
    d.hasTieUp = true;
    d.numTieUp = static_cast<uint8_t>(r.between(0, 64));
    d.tieUp.emplace();
    for (int t = 1; t <= 64; ++t) {
        if (r.chance(20)) continue;  // an empty treadle
        // Now and then a treadle repeats the mask of the one before.
        d.tieUp->Item(t).treadle =
            (t > 1 && r.chance(10)) ? d.tieUp->Item(t - 1).treadle : r.maskOn(harnesses);
    }
}

// Picks whose lifts are mostly those of treadles (when there is a tie-up),
// else any mask on the draft's shafts, now and then one beyond them.
void addPicks(WV_File& d, Random& r, int picks, int harnesses) {
    d.numWeft = picks;
    d.weft.emplace();
    for (int i = 0; i < picks; ++i) {
        int32_t lift = r.maskOn(harnesses);
        if (d.hasTieUp && r.chance(70)) lift = d.tieUp->Item(r.between(1, 64)).treadle;
        if (r.chance(5)) lift = r.mask();
        if (r.chance(10)) lift = 0;
        d.weft->Add(lift, static_cast<uint8_t>(r.between(0, 20)));
    }
}

void addPalette(WV_File& d, Random& r) {
    d.hasColorPalette = true;
    d.palette.emplace();
    for (int c = 1; c <= 256; ++c)
        d.palette->Item(c) = ColorData{static_cast<uint8_t>(r.between(0, 255)),
                                       static_cast<uint8_t>(r.between(0, 255)),
                                       static_cast<uint8_t>(r.between(0, 255))};
}

void randomDesDraft(WV_File& d, Random& r) {
    d.host().options.PromptForDESDescription = false;
    d.host().options.PromptForDESPaletteFix = false;
    const bool tieUp = r.chance(50);
    // A lift plan keeps to 32 shafts; a treadled draft may name more.
    const int harnesses = r.chance(10) ? 0 : r.between(1, tieUp ? 40 : 32);
    d.numHarness = static_cast<uint8_t>(harnesses);
    if (r.chance(80)) addEnds(d, r, r.count(2400));
    if (tieUp) addTieUp(d, r, harnesses);
    if (r.chance(80)) addPicks(d, r, r.count(4800), harnesses);
    if (r.chance(50)) addPalette(d, r);
    if (r.chance(70)) {
        d.hasDescription = true;
        d.setDescription(randomText(r, r.between(0, 40)));
    }
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The 48 bytes of palette triples before the version marker are left out:
// colours need not survive a second trip through the DES colour scale.
std::string withoutPalette(std::string bytes, bool hasPalette) {
    if (hasPalette) bytes.replace(bytes.size() - 2 - 48, 48, 48, '\0');
    return bytes;
}

// The offset of the first byte where two files differ, or -1 when they are equal.
long firstDifference(const std::string& a, const std::string& b) {
    if (a == b) return -1;
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return static_cast<long>(ia - a.begin());
}

}  // namespace

TEST(DesRoundTrip, ReaderGivesBackWhatTheWriterWrote) {
    for (uint32_t seed = 1; seed <= kDrafts && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random r(seed);
        WV_File d;
        randomDesDraft(d, r);
        TempDir dir;
        ASSERT_TRUE(d.savePCW3(dir.file("a.des"))) << d.errorString;
        WV_File back;
        ASSERT_TRUE(back.loadPCW3(dir.file("a.des"))) << back.errorString;

        const std::string description =
            d.hasDescription ? d.description.substr(0, 28) : "Converted by Korvanex 1.0";
        EXPECT_TRUE(back.hasDescription);
        EXPECT_EQ(back.description, trimmed(description));

        const int ends = std::min(d.numWarp, 2400);
        const int picks = std::min(d.numWeft, 4800);
        const int harnesses = (d.numHarness == 0 && (ends != 0 || picks != 0)) ? 32 : d.numHarness;
        EXPECT_EQ(back.numHarness, harnesses);

        ASSERT_EQ(back.numWarp, ends);
        for (int i = 1; i <= ends; ++i) {
            const WarpData& end = d.warp->Item(i);
            EXPECT_EQ(back.warp->Item(i).harness, end.harness) << "end " << i;
            EXPECT_EQ(back.warp->Item(i).color, end.color < 16 ? end.color : 13) << "end " << i;
        }

        ASSERT_EQ(back.numWeft, picks);
        const int liftBytes = (harnesses + 7) / 8;
        const uint32_t liftMask =
            liftBytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * liftBytes)) - 1;  // bytes written a pick
        for (int i = 1; i <= picks; ++i) {
            const WeftData& pick = d.weft->Item(i);
            int32_t lift = static_cast<int32_t>(static_cast<uint32_t>(pick.harness) & liftMask);
            if (d.hasTieUp) {
                bool onTreadle = false;
                for (int t = 1; t <= d.numTieUp; ++t)
                    onTreadle = onTreadle || d.tieUp->Item(t).treadle == pick.harness;
                lift = onTreadle ? pick.harness : 0;
            }
            EXPECT_EQ(back.weft->Item(i).harness, lift) << "pick " << i;
            EXPECT_EQ(back.weft->Item(i).color, pick.color < 16 ? pick.color : 8) << "pick " << i;
        }

        EXPECT_EQ(back.hasTieUp, d.hasTieUp);
        if (d.hasTieUp) {
            EXPECT_EQ(back.numTieUp, d.numTieUp);
            for (int t = 1; t <= 64; ++t)
                EXPECT_EQ(back.tieUp->Item(t).treadle,
                          t <= d.numTieUp ? d.tieUp->Item(t).treadle : 0)
                    << "treadle " << t;
        }

        EXPECT_EQ(back.hasColorPalette, d.hasColorPalette);
        if (d.hasColorPalette) {
            for (int c = 1; c <= 16; ++c)
                EXPECT_EQ(back.palette->Item(c), DesColorToRgb(RgbToDesColor(d.palette->Item(c))))
                    << "colour " << c;
            EXPECT_EQ(back.palette->Item(17), (ColorData{192, 220, 192}));
        }

        // A file the writer made reads back into a draft that writes the same
        // file again. (The first file need not: a lift that no treadle made
        // was written as treadle 0 and comes back as an empty lift, which
        // the last empty treadle then makes.)
        back.host().options.PromptForDESPaletteFix = false;
        ASSERT_TRUE(back.savePCW3(dir.file("b.des"))) << back.errorString;
        WV_File again;
        again.host().options.PromptForDESPaletteFix = false;
        ASSERT_TRUE(again.loadPCW3(dir.file("b.des"))) << again.errorString;
        ASSERT_TRUE(again.savePCW3(dir.file("c.des"))) << again.errorString;
        EXPECT_EQ(firstDifference(withoutPalette(readFile(dir.file("c.des")), d.hasColorPalette),
                                  withoutPalette(readFile(dir.file("b.des")), d.hasColorPalette)),
                  -1);
    }
}

namespace {

void randomPat5Draft(WV_File& d, Random& r) {
    const int harnesses = r.between(0, 32);
    d.numHarness = static_cast<uint8_t>(harnesses);
    if (r.chance(80)) addEnds(d, r, r.count(1000));
    if (r.chance(50)) addTieUp(d, r, harnesses);
    if (r.chance(80)) addPicks(d, r, r.count(800), harnesses);
    if (r.chance(60)) addPalette(d, r);
}

// The first `harnesses` shafts of a mask, counted from shaft 1: what a
// harness list of that many bytes holds.
int32_t firstShafts(int32_t mask, int harnesses) {
    uint32_t kept = 0;
    int used = 0;
    for (int bit = 0; bit < 32 && used < harnesses; ++bit) {
        if (IsBitSet(static_cast<int16_t>(bit), mask)) {
            kept |= 1u << bit;
            ++used;
        }
    }
    return static_cast<int32_t>(kept);
}

bool fitsList(int32_t mask, int harnesses) {
    return std::popcount(static_cast<uint32_t>(mask)) <= harnesses;
}

struct Pat5Set {
    TempDir dir;
    std::string pwa, pwe, pcl;
};

// Writes the three files as the conversion does, one writer after the other
// on the same draft; a file that is not written gets an empty name.
void writeSet(WV_File& d, Pat5Set& set, const std::string& base) {
    set.pwa = set.dir.file(base + ".pwa");
    set.pwe = set.dir.file(base + ".pwe");
    set.pcl = set.dir.file(base + ".pcl");
    ASSERT_TRUE(d.savePAT5_PWA(set.pwa)) << d.errorString;
    ASSERT_TRUE(d.savePAT5_PWE(set.pwe)) << d.errorString;
    ASSERT_TRUE(d.savePAT5_PCL(set.pcl)) << d.errorString;
    for (std::string* path : {&set.pwa, &set.pwe, &set.pcl})
        if (!fileExists(*path)) path->clear();
}

TEST(Pat5RoundTrip, ReaderGivesBackWhatTheWritersWrote) {
    for (uint32_t seed = 1; seed <= kDrafts && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Random r(seed);
        WV_File d;
        randomPat5Draft(d, r);
        const bool hadPicks = d.numWeft != 0;
        const bool hadTieUp = d.hasTieUp;
        Pat5Set set;
        writeSet(d, set, "a");
        if (HasFatalFailure()) return;
        WV_File back;
        ASSERT_TRUE(back.loadPAT5(set.pwa, set.pwe, set.pcl, "")) << back.errorString;

        const int harnesses = d.numHarness;
        bool listsFit = true;

        const int ends = std::min(d.numWarp, 1000);
        EXPECT_EQ(set.pwa.empty(), ends == 0);
        ASSERT_EQ(back.numWarp, ends);
        for (int i = 1; i <= ends; ++i) {
            const WarpData& end = d.warp->Item(i);
            EXPECT_EQ(back.warp->Item(i).harness, end.harness) << "end " << i;
            EXPECT_EQ(back.warp->Item(i).color, end.color < 16 ? end.color : 13) << "end " << i;
        }

        EXPECT_EQ(set.pwe.empty(), !hadPicks && !hadTieUp);
        if (!set.pwe.empty()) {
            // A tie-up without picks got one empty pick of colour 9.
            if (!hadPicks) {
                ASSERT_EQ(d.numWeft, 1);
                EXPECT_EQ(d.weft->Item(1).harness, 0);
                EXPECT_EQ(d.weft->Item(1).color, 9);
            }
            // Without a tie-up the weft writer derived one and kept it in the draft.
            EXPECT_EQ(d.hasTieUp, hadTieUp);
            const int picks = std::min(d.numWeft, 800);
            EXPECT_EQ(back.numHarness, harnesses);
            ASSERT_EQ(back.numWeft, picks);
            EXPECT_TRUE(back.hasTieUp);
            EXPECT_EQ(back.numTieUp, d.numTieUp);
            const std::string pwe = readFile(set.pwe);
            for (int i = 1; i <= picks; ++i) {
                const WeftData& pick = d.weft->Item(i);
                listsFit = listsFit && fitsList(pick.harness, harnesses);
                EXPECT_EQ(back.weft->Item(i).harness, firstShafts(pick.harness, harnesses))
                    << "pick " << i;
                EXPECT_EQ(back.weft->Item(i).color, pick.color < 16 ? pick.color : 8)
                    << "pick " << i;
                // The treadle byte names the last treadle with the pick's lift.
                int treadle = 0;
                for (int t = 1; t <= d.numTieUp; ++t)
                    if (d.tieUp->Item(t).treadle == pick.harness) treadle = t;
                EXPECT_EQ(static_cast<uint8_t>(pwe.at(5 + picks * harnesses + i - 1)), treadle)
                    << "pick " << i;
            }
            for (int t = 1; t <= 64; ++t) {
                const int32_t mask = t <= d.numTieUp ? d.tieUp->Item(t).treadle : 0;
                listsFit = listsFit && fitsList(mask, harnesses);
                EXPECT_EQ(back.tieUp->Item(t).treadle, firstShafts(mask, harnesses))
                    << "treadle " << t;
            }
        } else {
            EXPECT_EQ(back.numHarness, 0);
            EXPECT_FALSE(back.weft.has_value());
            EXPECT_FALSE(back.hasTieUp);
        }

        EXPECT_EQ(back.hasColorPalette, d.hasColorPalette);
        EXPECT_EQ(set.pcl.empty(), !d.hasColorPalette);
        if (d.hasColorPalette) {
            for (int c = 1; c <= 16; ++c) {
                const ColorData& in = d.palette->Item(c);
                EXPECT_EQ(back.palette->Item(c),
                          (ColorData{DacToByte(ByteToDac(in.red)), DacToByte(ByteToDac(in.green)),
                                     DacToByte(ByteToDac(in.blue))}))
                    << "colour " << c;
            }
            EXPECT_EQ(back.palette->Item(17), (ColorData{192, 220, 192}));
        }

        // Where every list held all its shafts, the draft read back writes
        // the same files again.
        if (!listsFit) continue;
        Pat5Set again;
        writeSet(back, again, "b");
        if (HasFatalFailure()) return;
        EXPECT_EQ(again.pwa.empty(), set.pwa.empty());
        EXPECT_EQ(again.pwe.empty(), set.pwe.empty());
        EXPECT_EQ(again.pcl.empty(), set.pcl.empty());
        if (!set.pwa.empty()) {
            EXPECT_EQ(firstDifference(readFile(again.pwa), readFile(set.pwa)), -1) << "pwa";
        }
        if (!set.pwe.empty()) {
            EXPECT_EQ(firstDifference(readFile(again.pwe), readFile(set.pwe)), -1) << "pwe";
        }
        if (!set.pcl.empty()) {
            EXPECT_EQ(firstDifference(readFile(again.pcl), readFile(set.pcl)), -1) << "pcl";
        }
    }
}
}  // namespace
