// Writing Patternland warp, weft and palette files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Replaces the weft with one pick of colour 0 per lift, and sets the harness and pick counts to
// match. The warp, tie-up and palette are left alone.
void setLifts(WV_File& d, const std::vector<int32_t>& lifts, uint8_t harnesses) {
    d.numHarness = harnesses;
    d.numWeft = static_cast<int32_t>(lifts.size());
    d.weft.emplace();
    for (int32_t lift : lifts) d.weft->Add(lift, 0);
}

}  // namespace

// The 1200 ends are written as 1000: three header bytes, then 1000 harness bytes, then 1000
// two-byte colour pairs, 3 + 1000 + 2000 = 3003 bytes.
TEST(Pat5Writers, WarpFileStopsAtOneThousandEnds) {
    TempDir dir;
    WV_File d;
    d.numWarp = 1200;
    d.warp.emplace();
    for (int k = 0; k < 1200; ++k) d.warp->Add(static_cast<uint8_t>(k % 4 + 1), 3);
    ASSERT_TRUE(d.savePAT5_PWA(dir.file("w.pwa"))) << d.errorString;
    const std::string bytes = readFile(dir.file("w.pwa"));
    ASSERT_EQ(bytes.size(), 3003u);
    // The header is 102, 4, 0, followed by harnesses 1, 2, 3 from k % 4 + 1.
    EXPECT_EQ(bytes.substr(0, 6), Bytes().u8s({102, 4, 0, 1, 2, 3}).str());
    // Byte 1002 is end 1000's harness, 999 % 4 + 1 = 4. The first pair follows: 1, then colour 3
    // written as byte 4.
    EXPECT_EQ(bytes.substr(1002, 3), Bytes().u8s({4, 1, 4}).str());  // last end, first pair
    // Only the file is cut down; the draft keeps all its 1200 ends.
    EXPECT_EQ(d.numWarp, 1200);
}

// With no warp, weft or palette, each writer returns true and creates no file.
TEST(Pat5Writers, NothingToWriteCreatesNoFile) {
    TempDir dir;
    WV_File d;
    EXPECT_TRUE(d.savePAT5_PWA(dir.file("n.pwa")));
    EXPECT_TRUE(d.savePAT5_PWE(dir.file("n.pwe")));
    EXPECT_TRUE(d.savePAT5_PCL(dir.file("n.pcl")));
    EXPECT_FALSE(fileExists(dir.file("n.pwa")) || fileExists(dir.file("n.pwe")) ||
                 fileExists(dir.file("n.pcl")));
    EXPECT_EQ(d.numWeft, 0);
    // Unlike the tie-up case below, an empty draft gets no pick added.
    EXPECT_FALSE(d.weft);
}

// A tie-up with no picks is written with one empty pick, and that pick is also added to the draft.
TEST(Pat5Writers, TieUpWithoutPicksGetsOneEmptyPick) {
    TempDir dir;
    WV_File d;
    d.numHarness = 2;
    d.hasTieUp = true;
    d.numTieUp = 1;
    d.tieUp.emplace();
    d.tieUp->Item(1).treadle = 2;
    ASSERT_TRUE(d.savePAT5_PWE(dir.file("t.pwe"))) << d.errorString;
    // The bytes are: header 103, 0, 1 with H = 2 and T = 1; the pick's list 0, 0; its treadle byte
    // 0; the one treadle's list 2, 0; and the pick's colour pair 1, 10.
    EXPECT_EQ(readFile(dir.file("t.pwe")),
              Bytes().u8s({103, 0, 1, 2, 1, 0, 0, 0, 2, 0, 1, 10}).str());
    EXPECT_EQ(d.numWeft, 1);
    // The added pick has colour 9, which is written as byte 10.
    EXPECT_EQ(d.weft->Item(1).color, 9);
}

// With no tie-up, the writer derives one from the lifts in order of first use (3, 5, 6). It then
// writes each pick's treadle number from that tie-up.
TEST(Pat5Writers, LiftPlanGetsADerivedTieUp) {
    TempDir dir;
    StatusRecorder status;
    SilentQuestions q;
    Host host(q, &status);
    host.StatusText = "Converting";
    WV_File d(host);
    d.numHarness = 3;
    d.numWeft = 5;
    d.weft.emplace();
    // {1,2} {1,3} {1,2} {} {2,3}
    for (int32_t lift : {3, 5, 3, 0, 6}) d.weft->Add(lift, 1);
    ASSERT_TRUE(d.savePAT5_PWE(dir.file("LACE.PWE"))) << d.errorString;
    // The sections are: the header with T = 3; five 3-byte harness lists; treadle bytes 1, 2, 1,
    // 0, 3 (0 for the empty pick); the three treadles' harness lists; then colour 1 written as the
    // pair 1, 2 for each pick.
    EXPECT_EQ(readFile(dir.file("LACE.PWE")),
              Bytes()
                  .u8s({103, 0, 5, 3, 3})
                  .u8s({1, 2, 0, 1, 3, 0, 1, 2, 0, 0, 0, 0, 2, 3, 0})
                  .u8s({1, 2, 1, 0, 3})
                  .u8s({1, 2, 0, 1, 3, 0, 2, 3, 0})
                  .u8s({1, 2, 1, 2, 1, 2, 1, 2, 1, 2})
                  .str());
    // The derived tie-up and its count stay in the draft, but hasTieUp stays false.
    EXPECT_EQ(d.numTieUp, 3);
    EXPECT_FALSE(d.hasTieUp);
    EXPECT_EQ(d.tieUp->Item(3).treadle, 6);
    EXPECT_EQ(status.shown,
              (std::vector<std::string>{"Writing Weft (LACE.PWE) -- Converting", "Converting"}));
}

// 65 different lifts do not fit on 64 treadles, so no tie-up is derived. T is 0, every treadle
// byte is 0 and no tie-up section is written.
TEST(Pat5Writers, SixtyFiveLiftsGiveNoTreadles) {
    TempDir dir;
    std::vector<int32_t> lifts;
    for (int32_t m = 1; m <= 65; ++m) lifts.push_back(m);
    WV_File d;
    setLifts(d, lifts, 7);
    ASSERT_TRUE(d.savePAT5_PWE(dir.file("l.pwe"))) << d.errorString;
    const std::string bytes = readFile(dir.file("l.pwe"));
    ASSERT_EQ(bytes.size(), 5u + 65 * 7 + 65 + 2 * 65);
    EXPECT_EQ(bytes.substr(0, 5), Bytes().u8s({103, 0, 65, 7, 0}).str());
    // Lift 65 is bits 0 and 6, so its 7-byte list reads 1, 7 followed by zeros.
    EXPECT_EQ(bytes.substr(5 + 64 * 7, 7), Bytes().u8s({1, 7, 0, 0, 0, 0, 0}).str());  // lift 65
    EXPECT_EQ(bytes.substr(5 + 65 * 7, 65), std::string(65, '\0'));
    EXPECT_EQ(d.numTieUp, 0);
}

TEST(Pat5Writers, TwentyHarnessesWriteTwentyByteLists) {
    TempDir dir;
    WV_File d;
    // 0x80001 sets bits 0 and 19, harnesses 1 and 20. With 20 harnesses, every list is 20 bytes
    // long.
    setLifts(d, {static_cast<int32_t>(0x80001), 0}, 20);
    ASSERT_TRUE(d.savePAT5_PWE(dir.file("h.pwe")));
    const std::string bytes = readFile(dir.file("h.pwe"));
    // The file holds two lists, two treadle bytes, a single treadle list and two colour pairs. The
    // empty lift takes no treadle, so there is only one treadle list.
    ASSERT_EQ(bytes.size(), 5u + 2 * 20 + 2 + 1 * 20 + 4);
    EXPECT_EQ(bytes.substr(5, 20), Bytes().u8s({1, 20}).zeros(18).str());
    // Offset 47 = 5 + 40 + 2 is the start of the single treadle list, which repeats the first
    // pick's harnesses.
    EXPECT_EQ(bytes.substr(47, 20), Bytes().u8s({1, 20}).zeros(18).str());
}

TEST(Pat5Writers, PaletteFileIs169Bytes) {
    TempDir dir;
    WV_File d;
    d.hasColorPalette = true;
    d.palette.emplace();
    // A palette left at its defaults is still written in full, and the file begins with 105.
    ASSERT_TRUE(d.savePAT5_PCL(dir.file("p.pcl"))) << d.errorString;
    const std::string bytes = readFile(dir.file("p.pcl"));
    ASSERT_EQ(bytes.size(), 169u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 105);
    EXPECT_EQ(bytes.substr(67, 6), Bytes().u8s({63, 63, 63, 0, 0, 0}).str());  // white, black
}

// Loading the lace set and saving it again gives each file back byte for byte. This shows that the
// reader and the writers agree on every layout these fixtures use.
TEST(Pat5Writers, LaceSetComesBackByteForByte) {
    TempDir dir;
    WV_File d;
    ASSERT_TRUE(d.loadPAT5(fixture("pat5_lace.pwa"), fixture("pat5_lace.pwe"),
                           fixture("pat5_lace.pcl"), fixture("pat5_lace.ptl")));
    ASSERT_TRUE(d.savePAT5_PWA(dir.file("o.pwa")));
    ASSERT_TRUE(d.savePAT5_PWE(dir.file("o.pwe")));
    ASSERT_TRUE(d.savePAT5_PCL(dir.file("o.pcl")));
    EXPECT_EQ(readFile(dir.file("o.pwa")), readFile(fixture("pat5_lace.pwa")));
    EXPECT_EQ(readFile(dir.file("o.pwe")), readFile(fixture("pat5_lace.pwe")));
    EXPECT_EQ(readFile(dir.file("o.pcl")), readFile(fixture("pat5_lace.pcl")));
}

// Every limit is overfilled here, and the test checks what survives a save followed by a load.
TEST(Pat5Writers, WrittenSetReadsBackWithinTheFormatsLimits) {
    TempDir dir;
    WV_File d;
    d.numHarness = 32;
    d.numWarp = 1100;
    d.warp.emplace();
    for (int k = 0; k < 1100; ++k)
        d.warp->Add(static_cast<uint8_t>(k % 33), static_cast<uint8_t>(k % 20));
    d.numWeft = 850;
    d.weft.emplace();
    for (int k = 0; k < 850; ++k) {
        // k % 50 gives 50 multipliers, 0 among them. An odd constant keeps the 49 nonzero products
        // different and spreads their bits across all 32 harnesses.
        const int32_t lift = static_cast<int32_t>((0x9E3779B9u * static_cast<uint32_t>(k % 50)));
        d.weft->Add(lift, static_cast<uint8_t>(k % 17));
    }
    d.hasColorPalette = true;
    d.palette.emplace();
    for (int c = 1; c <= 256; ++c) d.palette->Item(c) = ColorData{static_cast<uint8_t>(c), 17, 250};
    d.hasDescription = true;
    // Nothing here writes a title file, so this description is not on disk to read back.
    d.description = "not written";

    ASSERT_TRUE(d.savePAT5_PWA(dir.file("r.pwa"))) << d.errorString;
    ASSERT_TRUE(d.savePAT5_PWE(dir.file("r.pwe"))) << d.errorString;
    ASSERT_TRUE(d.savePAT5_PCL(dir.file("r.pcl"))) << d.errorString;
    WV_File back;
    ASSERT_TRUE(back.loadPAT5(dir.file("r.pwa"), dir.file("r.pwe"), dir.file("r.pcl"), ""))
        << back.errorString;

    // The warp stops at 1000 ends, and below the weft stops at 800 picks.
    ASSERT_EQ(back.numWarp, 1000);
    for (int k = 1; k <= 1000; ++k) {
        EXPECT_EQ(back.warp->Item(k).harness, d.warp->Item(k).harness) << k;
        const uint8_t c = d.warp->Item(k).color;
        // A colour of 16 or above comes back as the reader's colour for byte 0: 13 for ends and 8
        // for picks.
        EXPECT_EQ(back.warp->Item(k).color, c < 16 ? c : 13) << k;
    }
    ASSERT_EQ(back.numWeft, 800);
    EXPECT_EQ(back.numHarness, 32);
    // The saved file holds the tie-up that savePAT5_PWE derived into d.
    EXPECT_EQ(back.numTieUp, d.numTieUp);
    EXPECT_EQ(back.numTieUp, 49);  // 49 different lifts besides the empty one
    for (int k = 1; k <= 800; ++k) {
        EXPECT_EQ(back.weft->Item(k).harness, d.weft->Item(k).harness) << k;
        const uint8_t c = d.weft->Item(k).color;
        EXPECT_EQ(back.weft->Item(k).color, c < 16 ? c : 8) << k;
    }
    for (int t = 1; t <= 64; ++t) EXPECT_EQ(back.tieUp->Item(t).treadle, d.tieUp->Item(t).treadle);
    for (int c = 1; c <= 16; ++c) {
        const ColorData& p = back.palette->Item(c);
        // Only the red changes from colour to colour. The trip to a 0 to 63 level and back may
        // move it by up to 2.
        EXPECT_LE(std::abs(p.red - d.palette->Item(c).red), 2) << c;
        EXPECT_EQ(p.green, 16) << c;  // level 4
        EXPECT_EQ(p.blue, 251) << c;  // level 62
    }
    // Only 16 colours are written, so slot 17 comes back as the default.
    EXPECT_EQ(back.palette->Item(17), (ColorData{192, 220, 192}));
    EXPECT_FALSE(back.hasDescription);
}

// A failed save leaves an existing file as it was and does not create a new one.
TEST(Pat5Writers, FailuresLeaveNoFile) {
    TempDir dir;
    writeFile(dir.file("old.pwe"), "old");
    StatusRecorder status;
    SilentQuestions q;
    Host host(q, &status);
    host.StatusText = "Converting";
    WV_File d(host);
    // A 33-harness draft is refused when the weft is written.
    d.numHarness = 33;
    d.numWeft = 1;
    d.weft.emplace();
    d.weft->Add(1, 0);
    EXPECT_FALSE(d.savePAT5_PWE(dir.file("old.pwe")));
    EXPECT_EQ(d.errorNumber, 32768);
    EXPECT_EQ(d.errorString, "Unknown error writing file");
    EXPECT_EQ(readFile(dir.file("old.pwe")), "old");
    // After the writing status, the host's text is shown twice.
    EXPECT_EQ(status.shown, (std::vector<std::string>{"Writing Weft (old.pwe) -- Converting",
                                                      "Converting", "Converting"}));

    WV_File t;
    setLifts(t, {1}, 4);
    t.hasTieUp = true;
    // A count of 65 treadles is refused.
    t.numTieUp = 65;
    t.tieUp.emplace();
    EXPECT_FALSE(t.savePAT5_PWE(dir.file("t.pwe")));
    EXPECT_EQ(t.errorString, "Unknown error writing file");
    EXPECT_FALSE(fileExists(dir.file("t.pwe")));

    WV_File big;
    // 32768 ends is refused, even though no more than 1000 would be written.
    big.numWarp = 32768;
    big.warp.emplace();
    EXPECT_FALSE(big.savePAT5_PWA(dir.file("b.pwa")));
    EXPECT_EQ(big.errorString, "Unknown error writing file");
    EXPECT_FALSE(fileExists(dir.file("b.pwa")));

    WV_File p;
    p.hasColorPalette = true;
    p.palette.emplace();
    // A directory that does not exist gives error 76.
    EXPECT_FALSE(p.savePAT5_PCL(dir.file("missing/p.pcl")));
    EXPECT_EQ(p.errorNumber, 76);
    EXPECT_EQ(p.errorString, "Path not found");
    WV_File full;
    full.hasColorPalette = true;
    full.palette.emplace();
    // /dev/full can be opened, but writes to it fail for lack of space; the error here is 61.
    EXPECT_FALSE(full.savePAT5_PCL("/dev/full"));
    EXPECT_EQ(full.errorNumber, 61);
}
