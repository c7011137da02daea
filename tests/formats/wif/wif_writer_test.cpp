// Writing WIF 1.1 files, and drafts that come back from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "model/draft.h"
#include "platform/ini_file.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// The fixed [WIF] section every saved file starts with, followed by a blank line, as EmptyDraft
// shows.
constexpr const char* kWifSection =
    "[WIF]\r\nVersion=1.1\r\nDate=April 20, 1997\r\nDevelopers=info@korvane.org\r\n"
    "Source Program=Korvane\r\nSource Version=1.0.32\r\n";

// 4 shafts, treadle 1 tied to shafts 1 and 2, treadle 2 to 3 and 4; end 1 on
// shaft 1 in colour 13, end 2 on shaft 2 in colour 0; pick 1 lifts 1 and 2
// in colour 8, pick 2 lifts 3 and 4 in colour 1; the default palette.
void workedExample(WV_File& d) {
    // Mask 0x3 is shafts 1 and 2, and 0xC is shafts 3 and 4. Add takes the shaft or lift mask
    // first and the colour second.
    d.numHarness = 4;
    d.numTieUp = 2;
    d.hasTieUp = true;
    d.tieUp.emplace();
    d.tieUp->Item(1).treadle = 0x3;
    d.tieUp->Item(2).treadle = 0xC;
    d.numWarp = 2;
    d.warp.emplace();
    d.warp->Add(1, 13);
    d.warp->Add(2, 0);
    d.numWeft = 2;
    d.weft.emplace();
    d.weft->Add(0x3, 8);
    d.weft->Add(0xC, 1);
    d.hasColorPalette = true;
    // emplace gives the palette its default colours.
    d.palette.emplace();
}

std::string written(WV_File& d) {
    TempDir dir;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(d.saveWIF11(dir.file("out.wif"))) << d.errorString;
    return readFile(dir.file("out.wif"));
}

}  // namespace

TEST(WifWriter, WorkedExample) {
    WV_File d;
    workedExample(d);
    d.hasDescription = d.hasNotes = true;  // neither is written
    d.description = "Twill";
    d.notes = "a\r\n";
    EXPECT_EQ(written(d), readFile(fixture("wif_worked_example.wif")));
}

TEST(WifWriter, EmptyDraft) {
    WV_File d;
    // A draft with nothing set still writes [CONTENTS], [WEAVING], [WARP] and [WEFT], each
    // followed by a blank line. Color is the default index plus 1, so 13 gives 14 and 8 gives 9.
    EXPECT_EQ(written(d),
              std::string(kWifSection) +
                  "\r\n[CONTENTS]\r\nWeaving=True\r\nWarp=True\r\nWeft=True\r\n"
                  "TieUp=False\r\nTreadling=False\r\nThreading=False\r\nLiftplan=False\r\n"
                  "\r\n[WEAVING]\r\nShafts=0\r\nTreadles=0\r\n"
                  "\r\n[WARP]\r\nThreads=0\r\nColor=14\r\n"
                  "\r\n[WEFT]\r\nThreads=0\r\nColor=9\r\n");
}

TEST(WifWriter, ColourSectionsStayEmptyWhenEveryThreadHasTheDefaultColour) {
    WV_File d;
    d.numWarp = d.numWeft = 1;
    d.warp.emplace();
    d.warp->Add(0, 13);
    d.weft.emplace();
    d.weft->Add(0, 8);
    d.hasColorPalette = true;
    d.palette.emplace();
    // Entry 14 is the one the default warp colour 13 refers to.
    d.palette->Item(14) = ColorData{1, 2, 3};
    const std::string text = written(d);
    // With every thread at its default colour, the colour sections are still written but hold no
    // keys.
    EXPECT_NE(text.find("Weft Colors=True\r\n\r\n[WARP COLORS]\r\n\r\n[WEFT COLORS]\r\n\r\n"
                        "[WEAVING]\r\n"),
              std::string::npos)
        << text;
    // The warp's default colour line carries entry 14's levels after the index.
    EXPECT_NE(text.find("[WARP]\r\nThreads=1\r\nColor=14,1,2,3\r\n"), std::string::npos);
    // End shaft 0 and a weft mask of 0 leave the threading and the lift plan out.
    EXPECT_EQ(text.find("[THREADING]"), std::string::npos);
    EXPECT_EQ(text.find("[LIFTPLAN]"), std::string::npos);
}

TEST(WifWriter, EntriesOnlyWhereTheyCarrySomething) {
    WV_File d;
    d.numHarness = 32;
    d.numTieUp = 5;
    d.hasTieUp = true;
    d.tieUp.emplace();
    d.tieUp->Item(1).treadle = 0x3;
    d.tieUp->Item(2).treadle = 0x0;  // no shafts: no entry, matches a pick lifting nothing
    d.tieUp->Item(3).treadle = 0x3;  // the same as treadle 1
    d.tieUp->Item(4).treadle = static_cast<int32_t>(0x80000001u);
    d.tieUp->Item(6).treadle = 0x1;  // beyond the treadles in use
    d.numWarp = 3;
    d.warp.emplace();
    d.warp->Add(0, 13);
    d.warp->Add(32, 12);
    d.warp->Add(5, 15);
    d.numWeft = 4;
    d.weft.emplace();
    d.weft->Add(0x3, 8);
    d.weft->Add(0x7, 9);  // no treadle has this tie-up
    d.weft->Add(0x0, 8);
    d.weft->Add(static_cast<int32_t>(0x80000001u), 0);
    d.hasColorPalette = true;
    d.palette.emplace();

    TempDir dir;
    const std::string path = dir.file("e.wif");
    ASSERT_TRUE(d.saveWIF11(path));
    const IniDocument wif(readFile(path));
    // A treadle with an empty mask gets no line. Bit 31 is written as shaft 32 here because
    // numHarness is 32, and treadle 6 lies past numTieUp.
    EXPECT_EQ(wif.get("TIEUP", "1"), "1,2");
    EXPECT_EQ(wif.get("TIEUP", "2"), "");
    EXPECT_EQ(wif.get("TIEUP", "4"), "1,32");
    EXPECT_EQ(wif.get("TIEUP", "6"), "");
    EXPECT_EQ(wif.get("THREADING", "1"), "");
    EXPECT_EQ(wif.get("THREADING", "2"), "32");
    // Colours are written as index plus 1: 12 gives 13 and 15 gives 16. The default 13 gets no
    // line.
    EXPECT_EQ(wif.get("WARP COLORS", "1"), "");
    EXPECT_EQ(wif.get("WARP COLORS", "2"), "13");
    EXPECT_EQ(wif.get("WARP COLORS", "3"), "16");
    // Treadling picks the first treadle whose whole mask equals the pick's, so pick 1 gets treadle
    // 1 rather than 3. Pick 2's mask 7 and pick 3's empty mask get no line.
    EXPECT_EQ(wif.get("TREADLING", "1"), "1");
    EXPECT_EQ(wif.get("TREADLING", "2"), "");
    EXPECT_EQ(wif.get("TREADLING", "3"), "2");
    EXPECT_EQ(wif.get("TREADLING", "4"), "4");
    // The lift plan writes a pick's shafts even when no treadle matches them. An empty mask gets
    // no line.
    EXPECT_EQ(wif.get("LIFTPLAN", "2"), "1,2,3");
    EXPECT_EQ(wif.get("LIFTPLAN", "3"), "");
    EXPECT_EQ(wif.get("LIFTPLAN", "4"), "1,32");
    EXPECT_EQ(wif.get("WEFT COLORS", "1"), "");
    EXPECT_EQ(wif.get("WEFT COLORS", "2"), "10");
    EXPECT_EQ(wif.get("WEFT COLORS", "4"), "1");
    // Every colour is below 16, so only 16 entries are written, the last being 255,255,255.
    EXPECT_EQ(wif.get("COLOR PALETTE", "Entries"), "16");
    EXPECT_EQ(wif.get("COLOR TABLE", "16"), "255,255,255");
    EXPECT_EQ(wif.get("COLOR TABLE", "17"), "");
    // The description and notes are never written.
    EXPECT_EQ(readFile(path).find("TEXT"), std::string::npos);
}

TEST(WifWriter, ShaftsAboveTheShaftsInUseAreLeftOut) {
    WV_File d;
    d.numHarness = 2;
    d.numTieUp = 1;
    d.hasTieUp = true;
    d.tieUp.emplace();
    d.tieUp->Item(1).treadle = 0x7;
    d.numWeft = 1;
    d.weft.emplace();
    d.weft->Add(0x7, 8);
    const IniDocument wif(written(d));
    // Only bits below numHarness become shaft numbers, so mask 7 lists shafts 1 and 2.
    EXPECT_EQ(wif.get("TIEUP", "1"), "1,2");
    EXPECT_EQ(wif.get("LIFTPLAN", "1"), "1,2");
    EXPECT_EQ(wif.get("TREADLING", "1"), "1");  // the whole masks are compared

    // Every shaft from 32 on reads bit 31.
    d.numHarness = 34;
    // Bit 31 is written as every shaft from 32 up to numHarness.
    d.tieUp->Item(1).treadle = static_cast<int32_t>(0x80000001u);
    const IniDocument wide(written(d));
    EXPECT_EQ(wide.get("TIEUP", "1"), "1,32,33,34");
    EXPECT_EQ(wide.get("LIFTPLAN", "1"), "1,2,3");
}

TEST(WifWriter, A256ColourPaletteWhenAThreadUsesColour16OrAbove) {
    // true puts colour 16 on the end and false puts 200 on the pick; either one makes all 256
    // entries be written.
    for (const bool byEnd : {true, false}) {
        WV_File d;
        d.numWarp = d.numWeft = 1;
        d.warp.emplace();
        d.warp->Add(1, byEnd ? 16 : 15);
        d.weft.emplace();
        d.weft->Add(1, byEnd ? 0 : 200);
        d.hasColorPalette = true;
        d.palette.emplace();
        const IniDocument wif(written(d));
        EXPECT_EQ(wif.get("COLOR PALETTE", "Entries"), "256");
        EXPECT_EQ(wif.get("COLOR PALETTE", "Range"), "0,255");
        EXPECT_EQ(wif.get("COLOR TABLE", "256"), "160,160,164");
        // No entry is written past 256.
        EXPECT_EQ(wif.get("COLOR TABLE", "257"), "");
    }
}

TEST(WifWriter, StatusTexts) {
    StatusRecorder status;
    SilentQuestions q;
    Host host(q, &status);
    host.StatusText = "Converting LACE.WV";
    WV_File d(host);
    workedExample(d);
    TempDir dir;
    ASSERT_TRUE(d.saveWIF11(dir.file("LACE.WIF")));
    const std::string tail = " (LACE.WIF) -- Converting LACE.WV";
    // The weft step is shown twice, and the base text is shown again at the end.
    EXPECT_EQ(status.shown, (std::vector<std::string>{
                                "Writing Weaving Information" + tail, "Writing Tie Up" + tail,
                                "Writing Warp" + tail, "Writing Weft" + tail, "Writing Weft" + tail,
                                "Converting LACE.WV"}));
}

TEST(WifWriter, FailuresLeaveNoFile) {
    TempDir dir;
    const std::string path = dir.file("f.wif");
    WV_File many;
    // 32768 ends is one more than a file may hold. The failed save leaves no file behind.
    many.numWarp = 32768;
    many.warp.emplace();
    for (int i = 0; i < 32768; ++i) many.warp->Add(1, 0);
    EXPECT_FALSE(many.saveWIF11(path));
    EXPECT_EQ(many.errorNumber, 32768);
    EXPECT_EQ(many.errorString, "Unknown error writing file");
    EXPECT_FALSE(fileExists(path));

    WV_File noTieUp;
    // hasTieUp without a tie-up list fails, as does hasColorPalette without a palette below.
    noTieUp.hasTieUp = true;
    noTieUp.numTieUp = 1;
    EXPECT_FALSE(noTieUp.saveWIF11(path));
    EXPECT_EQ(noTieUp.errorString, "Unknown error writing file");
    WV_File treadle65;  // a tie-up holds 64 treadles
    treadle65.hasTieUp = true;
    treadle65.tieUp.emplace();
    treadle65.numTieUp = 65;
    EXPECT_FALSE(treadle65.saveWIF11(path));
    EXPECT_EQ(treadle65.errorString, "Unknown error writing file");
    WV_File noPalette;
    noPalette.hasColorPalette = true;
    EXPECT_FALSE(noPalette.saveWIF11(path));
    EXPECT_EQ(noPalette.errorString, "Unknown error writing file");
    EXPECT_FALSE(fileExists(path));

    WV_File d;
    // The error number and message follow the system failure: a missing directory gives 76 and a
    // full device gives 61.
    EXPECT_FALSE(d.saveWIF11(dir.file("missing/f.wif")));
    EXPECT_EQ(d.errorNumber, 76);
    EXPECT_EQ(d.errorString, "Path not found");
    EXPECT_FALSE(d.saveWIF11("/dev/full"));
    EXPECT_EQ(d.errorNumber, 61);
    EXPECT_EQ(d.errorString, "Disk full");
}

TEST(WifWriter, AnEarlierFileIsReplacedWhole) {
    TempDir dir;
    const std::string path = dir.file("old.wif");
    writeFile(path, "[PRIVATE]\r\nx=1\r\n[WEAVING]\r\nShafts=9\r\n");
    WV_File d;
    workedExample(d);
    ASSERT_TRUE(d.saveWIF11(path));
    // Sections of the old file, such as [PRIVATE], are not kept.
    EXPECT_EQ(readFile(path), readFile(fixture("wif_worked_example.wif")));
}

// Random drafts come back with everything WIF carries.
TEST(WifWriter, DraftsComeBackFromWif) {
    std::mt19937 random(77);
    TempDir dir;
    for (int round = 0; round < 60; ++round) {
        WV_File d;
        d.numHarness = static_cast<uint8_t>(1 + random() % 32);
        const uint32_t shafts =
            d.numHarness == 32 ? 0xFFFFFFFFu : (1u << d.numHarness) - 1;  // bits in use
        d.hasTieUp = random() % 3 != 0;
        // 0 to 64 treadles. Threads get colours below 16 or below 256.
        d.numTieUp = static_cast<uint8_t>(random() % 65);
        if (d.hasTieUp) {
            d.tieUp.emplace();
            for (int t = 1; t <= d.numTieUp; ++t)
                d.tieUp->Item(t).treadle = static_cast<int32_t>(random() & shafts);
        }
        d.hasColorPalette = random() % 4 != 0;
        const uint32_t colours = random() % 2 ? 16 : 256;
        if (d.hasColorPalette) {
            d.palette.emplace();
            for (ColorData& c : *d.palette)
                c = ColorData{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                              static_cast<uint8_t>(random())};
        }
        d.numWarp = static_cast<int32_t>(random() % 40);
        d.warp.emplace();
        for (int i = 0; i < d.numWarp; ++i)
            d.warp->Add(static_cast<uint8_t>(random() % (d.numHarness + 1)),
                        static_cast<uint8_t>(random() % colours));
        d.numWeft = static_cast<int32_t>(random() % 40);
        d.weft.emplace();
        for (int i = 0; i < d.numWeft; ++i)
            d.weft->Add(static_cast<int32_t>(random() & shafts),
                        static_cast<uint8_t>(random() % colours));

        const std::string path = dir.file("r.wif");
        ASSERT_TRUE(d.saveWIF11(path)) << d.errorString;
        WV_File back;
        ASSERT_TRUE(back.loadWIF11(path)) << back.errorString;
        EXPECT_EQ(back.numHarness, d.numHarness);
        EXPECT_EQ(back.numTieUp, d.numTieUp);
        EXPECT_EQ(back.hasTieUp, d.hasTieUp);
        if (d.hasTieUp) {
            // All 64 tie-up slots are compared, so slots past numTieUp must also come back as they
            // were.
            for (int t = 1; t <= 64; ++t)
                EXPECT_EQ(back.tieUp->Item(t).treadle, d.tieUp->Item(t).treadle) << round;
        }
        ASSERT_EQ(back.numWarp, d.numWarp);
        ASSERT_EQ(back.numWeft, d.numWeft);
        for (int i = 1; i <= d.numWarp; ++i) {
            EXPECT_EQ(back.warp->Item(i).harness, d.warp->Item(i).harness) << round;
            // Without a palette, colours are not kept and come back as 13 and 8.
            EXPECT_EQ(back.warp->Item(i).color, d.hasColorPalette ? d.warp->Item(i).color : 13);
        }
        for (int i = 1; i <= d.numWeft; ++i) {
            EXPECT_EQ(back.weft->Item(i).harness, d.weft->Item(i).harness) << round;
            EXPECT_EQ(back.weft->Item(i).color, d.hasColorPalette ? d.weft->Item(i).color : 8);
        }
        EXPECT_EQ(back.hasColorPalette, d.hasColorPalette);
        if (d.hasColorPalette) {
            // large is true when any thread uses colour 16 or above, which makes the writer save
            // all 256 entries.
            const bool large = std::any_of(d.warp->begin(), d.warp->end(),
                                           [](const WarpData& e) { return e.color > 15; }) ||
                               std::any_of(d.weft->begin(), d.weft->end(),
                                           [](const WeftData& p) { return p.color > 15; });
            const ColorCol defaults;
            for (int c = 1; c <= 256; ++c)
                EXPECT_EQ(back.palette->Item(c),
                          c <= 16 || large ? d.palette->Item(c) : defaults.Item(c))
                    << round << " colour " << c;
        }
    }
}
