// WIF files from and for other weaving programs: the reading and writing
// options, and the engine rules that such files need.

#include "formats/wif/wif_compat.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "platform/ini_file.h"
#include "support/draft_views.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Reads a fixture (or a text) with the reading option on or off.
struct CompatReader {
    explicit CompatReader(bool compat) : host(questions, nullptr) {
        host.options.WifReadCompat = compat;
    }
    bool fixtureRead(WV_File& d, const std::string& name) { return d.loadWIF11(fixture(name)); }
    bool textRead(WV_File& d, const std::string& text) {
        writeFile(dir.file("t.wif"), text);
        return d.loadWIF11(dir.file("t.wif"));
    }
    ScriptedQuestions questions;
    Host host;
    TempDir dir;
};

using Ints = std::vector<int>;

}  // namespace

// Each kind of exporter, read with the option on: the right colour for every
// end and pick; with it off, what the standard's reader makes of it.
TEST(WifCompatReader, DraftLibraryVersion12AndMainColours) {
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(on.fixtureRead(d, "wif_draft_library.wif")) << d.errorString;
    EXPECT_EQ(endColorsOf(d), (Ints{1, 1, 2, 1}));
    EXPECT_EQ(pickColorsOf(d), (Ints{0, 2, 0, 0}));
    EXPECT_EQ(liftsOf(d), (Ints{3, 6, 12, 9}));
    EXPECT_EQ(d.palette->Item(2), (ColorData{20, 40, 120}));
    EXPECT_TRUE(d.losses.empty());

    CompatReader off(false);
    WV_File strict(off.host);
    EXPECT_FALSE(off.fixtureRead(strict, "wif_draft_library.wif"));
    EXPECT_EQ(strict.errorString, "Incorrect WIF Version");
}

TEST(WifCompatReader, Range999AndSeveralTreadlesOnAPick) {
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(on.fixtureRead(d, "wif_range_999.wif")) << d.errorString;
    EXPECT_EQ(d.palette->Item(1), (ColorData{255, 255, 255}));
    EXPECT_EQ(d.palette->Item(2), (ColorData{0, 128, 255}));
    EXPECT_EQ(d.palette->Item(3), (ColorData{255, 0, 64}));  // 1200 and -5 clamped
    EXPECT_EQ(endColorsOf(d), (Ints{0, 1, 2}));
    EXPECT_EQ(pickColorsOf(d), (Ints{1, 1, 2}));
    EXPECT_EQ(liftsOf(d), (Ints{3, 4, 10}));
    EXPECT_TRUE(on.questions.boxes.empty());

    CompatReader off(false);
    WV_File strict(off.host);
    EXPECT_FALSE(off.fixtureRead(strict, "wif_range_999.wif"));
    EXPECT_EQ(off.questions.boxes.size(), 1u);  // the palette is dropped first
    EXPECT_EQ(strict.errorString,
              "Korvane cannot convert a WIF file that has multiple treadles pressed for a weft "
              "thread");
}

TEST(WifCompatReader, Table255ColoursWithMainColours) {
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(on.fixtureRead(d, "wif_255_colors.wif")) << d.errorString;
    EXPECT_EQ(endColorsOf(d), (Ints{16, 199, 254}));
    EXPECT_EQ(pickColorsOf(d), (Ints{254, 99}));
    EXPECT_EQ(d.palette->Item(200), (ColorData{200, 55, 120}));
    EXPECT_EQ(d.palette->Item(256), (ColorData{160, 160, 164}));

    CompatReader off(false);
    WV_File strict(off.host);
    ASSERT_TRUE(off.fixtureRead(strict, "wif_255_colors.wif"));
    EXPECT_EQ(endColorsOf(strict), (Ints{16, 13, 254}));  // [WARP] Color not read
    EXPECT_EQ(pickColorsOf(strict), (Ints{8, 99}));
}

TEST(WifCompatReader, HandWrittenFileWithStrayCommasAndLosses) {
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(on.fixtureRead(d, "wif_stray_commas.wif")) << d.errorString;
    EXPECT_EQ(d.numHarness, 6);  // raised to shaft 6 of end 3 and treadle 2
    EXPECT_EQ(shaftsOf(d), (Ints{1, 2, 6, 0}));
    // Treadles 1 (1,2), 2 (6) and 1 with 3 (3): pick 3 is no single
    // treadle, so the draft is a lift plan without the tie-up.
    EXPECT_EQ(liftsOf(d), (Ints{0x3, 0x20, 0x7, 0}));
    EXPECT_FALSE(d.hasTieUp);
    EXPECT_EQ(endColorsOf(d), (Ints{0, 1, 1, 1}));
    EXPECT_EQ(pickColorsOf(d), (Ints{0, 0, 0, 0}));
    EXPECT_EQ(
        d.losses,
        (std::vector<std::string>{
            "[TIEUP] shafts above 32 dropped: treadle 3 (3=3,40)",
            "[THREADING] ends on a second shaft dropped: end 3 (3=6,3)",
            "[THREADING] shafts above 32 dropped: end 4 (4=40)",
            "[TREADLING] treadles above 64 dropped: pick 4 (4=70)",
            "picks no single treadle weaves, read as a lift plan without the tie-up: pick 3"}));

    CompatReader off(false);
    WV_File strict(off.host);
    EXPECT_FALSE(off.fixtureRead(strict, "wif_stray_commas.wif"));
    EXPECT_EQ(strict.errorString, "Incorrect WIF Version");
}

// [WEAVING] Shafts above 32 and Treadles above 64 are a loss only when an
// end, a treadle or a pick uses what lies above.
TEST(WifCompatReader, CountsAboveTheRecordAreLossesOnlyWhenUsed) {
    const std::string head =
        "[WIF]\nVersion=1.1\n[CONTENTS]\nWeaving=1\nWarp=1\nWeft=1\nTieUp=1\n"
        "[WEAVING]\nShafts=40\nTreadles=80\n[WARP]\nThreads=1\n[WEFT]\nThreads=1\n";
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"[THREADING]\n1=4\n[TIEUP]\n1=1,4\n[TREADLING]\n1=1\n", {}},
        {"[THREADING]\n1=33\n", {"[THREADING] shafts above 32 dropped: end 1 (1=33)"}},
        {"[TIEUP]\n1=1\n70=1\n80=2\n81=3\n[TREADLING]\n1=1\n",
         {"[TIEUP] treadles above 64 dropped: 2 treadles, the first treadle 70 (70=1)"}},
    };
    for (const auto& [lists, losses] : cases) {
        CompatReader on(true);
        WV_File d(on.host);
        ASSERT_TRUE(on.textRead(d, head + lists)) << d.errorString;
        EXPECT_EQ(d.numHarness, 32) << lists;
        EXPECT_EQ(d.numTieUp, 64) << lists;
        EXPECT_EQ(d.losses, losses) << lists;
    }
}

// A treadle above [WEAVING] Treadles (up to 64) that the tie-up or the
// treadling uses raises the treadle count, as a shaft raises the shaft count.
TEST(WifCompatReader, TreadlesAboveTheCountRaiseIt) {
    const std::string head =
        "[WIF]\nVersion=1.1\n[CONTENTS]\nWeaving=1\nWarp=1\nWeft=1\nTieUp=1\n"
        "[WEAVING]\nShafts=4\nTreadles=4\n[WARP]\nThreads=1\n[WEFT]\nThreads=2\n"
        "[THREADING]\n1=1\n";
    const std::vector<std::tuple<std::string, int, Ints>> cases = {
        {"[TIEUP]\n1=1\n6=1,2,3\n[TREADLING]\n1=6\n2=1\n", 6, {0x7, 0x1}},
        {"[TIEUP]\n1=1\n6=1,2,3\n[TREADLING]\n1=1\n", 6, {0x1, 0}},
        {"[TIEUP]\n1=1\n[TREADLING]\n1=1\n2=5\n", 5, {0x1, 0}},
        {"[TIEUP]\n1=1\n64=4\n[TREADLING]\n1=64\n", 64, {0x8, 0}},
    };
    for (const auto& [lists, treadles, lifts] : cases) {
        CompatReader on(true);
        WV_File d(on.host);
        ASSERT_TRUE(on.textRead(d, head + lists)) << d.errorString;
        EXPECT_EQ(d.numTieUp, treadles) << lists;
        EXPECT_EQ(liftsOf(d), lifts) << lists;
        EXPECT_TRUE(d.hasTieUp) << lists;
        EXPECT_TRUE(d.losses.empty()) << lists;
    }
    // The standard reader keeps [WEAVING] Treadles: treadle 6 lifts nothing.
    CompatReader off(false);
    WV_File strict(off.host);
    ASSERT_TRUE(off.textRead(strict, "[WIF]\nVersion=1.1\nDate=April 20, 1997\n" +
                                         head.substr(head.find("[CONTENTS]")) +
                                         std::get<0>(cases[0])))
        << strict.errorString;
    EXPECT_EQ(strict.numTieUp, 4);
    EXPECT_EQ(liftsOf(strict), (Ints{0, 0x1}));
}

// [WEAVING] Rising Shed=False: the tie-up and lift plan name the shafts that
// sink, turned into the shafts lifted within the draft's shafts.
TEST(WifCompatReader, SinkingShedIsReadAsLifts) {
    const auto file = [](const std::string& shed, const std::string& lifting) {
        return "[WIF]\nVersion=1.1\n[CONTENTS]\nWeaving=1\nWarp=1\nWeft=1\nTieUp=1\n"
               "Liftplan=" +
               std::string(lifting == "liftplan" ? "1" : "0") +
               "\n[WEAVING]\nShafts=4\nTreadles=2\n" + shed +
               "[WARP]\nThreads=1\n[WEFT]\nThreads=2\n[THREADING]\n1=1\n"
               "[TIEUP]\n1=1,2\n2=4\n[TREADLING]\n1=1\n2=2\n[LIFTPLAN]\n1=1,2\n2=4\n";
    };
    const std::string sinking = "sinking shed: read as the shafts lifted (the shafts not sunk)";
    const std::vector<std::pair<std::string, bool>> sheds = {
        {"Rising Shed=false\n", true},  {"Rising Shed=No\n", true},    {"rising shed = 0\n", true},
        {"Rising Shed=OFF\n", true},    {"Rising Shed=True\n", false}, {"", false},
        {"Rising Shed=maybe\n", false},
    };
    for (const auto& [shed, sinks] : sheds)
        for (const std::string lifting : {"treadling", "liftplan"}) {
            CompatReader on(true);
            WV_File d(on.host);
            ASSERT_TRUE(on.textRead(d, file(shed, lifting))) << d.errorString;
            const std::string what = shed + lifting;
            const Ints lifts = sinks ? Ints{0xC, 0x7} : Ints{0x3, 0x8};
            EXPECT_EQ(liftsOf(d), lifts) << what;
            EXPECT_EQ(tieUpOf(d, 2), lifts) << what;
            EXPECT_EQ(d.losses,
                      sinks ? std::vector<std::string>{sinking} : std::vector<std::string>{})
                << what;
        }
    // The standard reader reads the lists as lifts.
    CompatReader off(false);
    WV_File strict(off.host);
    std::string text = file("Rising Shed=false\n", "treadling");
    text.insert(text.find("[CONTENTS]"), "Date=April 20, 1997\n");
    ASSERT_TRUE(off.textRead(strict, text)) << strict.errorString;
    EXPECT_EQ(liftsOf(strict), (Ints{0x3, 0x8}));
}

// Losses are one line a kind, with the count and the first place.
TEST(WifCompatReader, OneLossLineAKind) {
    std::string file =
        "[WIF]\nVersion=1.1\n[CONTENTS]\nWeaving=1\nWarp=1\nWeft=1\nLiftplan=1\n"
        "Warp Colors=1\nWeft Colors=1\n[WEAVING]\nShafts=4\nTreadles=0\n"
        "[WARP]\nThreads=300\n[WEFT]\nThreads=3\n[THREADING]\n";
    for (int i = 1; i <= 300; ++i)
        file += std::to_string(i) + "=" + std::to_string(1 + i % 4) + ",1\n";
    file += "[WARP COLORS]\n5=300\n7=257\n[WEFT COLORS]\n2=999\n[LIFTPLAN]\n1=1,33\n3=40,2\n";
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(on.textRead(d, file)) << d.errorString;
    EXPECT_EQ(d.losses,
              (std::vector<std::string>{
                  "[THREADING] ends on a second shaft dropped: 300 ends, the first end 1 (1=2,1)",
                  "[WARP COLORS] colours above 256 dropped, the default colour used: 2 ends, the "
                  "first end 5 (5=300)",
                  "[LIFTPLAN] shafts above 32 dropped: 2 picks, the first pick 1 (1=1,33)",
                  "[WEFT COLORS] colours above 256 dropped, the default colour used: pick 2 "
                  "(2=999)"}));
    EXPECT_EQ(liftsOf(d), (Ints{0x1, 0, 0x2}));
}

// What still cannot be read is named by its section, key and value; the
// standard's reader keeps its own message.
TEST(WifCompatReader, FailuresNameSectionKeyAndValue) {
    const std::string head =
        "[WIF]\nVersion=1.1\nDate=April 20, 1997\n[CONTENTS]\nWeaving=1\n"
        "Warp=1\nWeft=1\n";
    const std::string counts =
        "[WEAVING]\nShafts=4\nTreadles=2\n[WARP]\nThreads=1\n"
        "[WEFT]\nThreads=1\n";
    const std::string unknown = "Unknown error reading file";
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"[WIF]\nVersion=2.0\n", "[WIF] Version=2.0: Korvane reads WIF 1.x only",
         "Incorrect WIF Version"},
        {head + "Warp Colors=1\n" + counts + "[WARP COLORS]\n1=0\n",
         "[WARP COLORS] 1=0: colour numbers start at 1", unknown},
        {head + "Weft Colors=1\n" + counts + "[WEFT COLORS]\n1=red\n",
         "[WEFT COLORS] 1=red: not a colour number", unknown},
        {head + counts + "[TREADLING]\n1=1\n",
         "[TREADLING] 1=1: treadles need a tie-up, and [CONTENTS] marks none", unknown},
        {head + "TieUp=1\n" + counts + "[TREADLING]\n1=-1\n",
         "[TREADLING] 1=-1: treadle numbers start at 1", unknown},
        {head + "TieUp=1\n" + counts + "[TREADLING]\n1=2,x\n",
         "[TREADLING] 1=2,x: treadle numbers start at 1",
         "Korvane cannot convert a WIF file that has multiple treadles pressed for a weft "
         "thread"},
        {head + "[WEAVING]\nShafts=four\n", "[WEAVING] Shafts=four: not a number", unknown},
        {head + "[WEAVING]\nShafts=4\nTreadles=2\n", "[WARP] Threads: missing", unknown},
        {head + counts + "[THREADING]\n1=-1\n", "[THREADING] 1=-1: shaft numbers start at 1",
         unknown},
        {head + "[WEAVING]\nShafts=4\nTreadles=0\n[WARP]\nThreads=1\nColor=-1\n[WEFT]\nThreads=0\n",
         "[WARP] Color=-1: colour numbers start at 1", ""},
        {head +
             "[WEAVING]\nShafts=4\nTreadles=0\n[WARP]\nThreads=1\nColor=red\n[WEFT]\nThreads=0\n",
         "[WARP] Color=red: not a colour number", ""},
    };
    for (const auto& [file, compatMessage, strictMessage] : cases) {
        CompatReader on(true);
        WV_File d(on.host);
        EXPECT_FALSE(on.textRead(d, file)) << file;
        EXPECT_EQ(d.errorNumber, 32768);
        EXPECT_EQ(d.errorString, compatMessage);
        CompatReader off(false);
        WV_File strict(off.host);
        const bool read = off.textRead(strict, file);
        EXPECT_EQ(read, strictMessage.empty()) << file;
        if (!read) {
            EXPECT_EQ(strict.errorString, strictMessage);
        }
    }
}

// Numbers of any size from a damaged file: named in full in the loss, and a
// palette range with an end too large for a number is not read.
TEST(WifCompatReader, NumbersTooLargeForAnyType) {
    const std::string huge = "3" + std::string(57, '1');
    const std::string endless = "1" + std::string(400, '0');
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(on.textRead(d,
                            "[WIF]\nVersion=1.1\n[CONTENTS]\nWeaving=1\nWarp=1\nWeft=1\n"
                            "TieUp=1\nColor Palette=1\n[COLOR PALETTE]\nEntries=1\nRange=-" +
                                endless +
                                ",5\n[WEAVING]\nShafts=4\nTreadles=1\n"
                                "[TIEUP]\n1=1\n[WARP]\nThreads=1\n[WEFT]\nThreads=1\n"
                                "[THREADING]\n1=" +
                                huge + "\n[TREADLING]\n1=" + huge + "\n"))
        << d.errorString;
    EXPECT_FALSE(d.palette);
    EXPECT_EQ(d.losses, (std::vector<std::string>{
                            "[THREADING] shafts above 32 dropped: end 1 (1=" + huge + ")",
                            "[TREADLING] treadles above 64 dropped: pick 1 (1=" + huge + ")"}));
}

// A lone CR stays in a value of a file with LF line ends; NULs end it.
TEST(WifCompatReader, LoneCrAndNulInTexts) {
    for (bool compat : {false, true}) {
        CompatReader r(compat);
        WV_File d(r.host);
        ASSERT_TRUE(r.fixtureRead(d, "wif_lone_cr_nul.wif")) << d.errorString;
        EXPECT_EQ(d.description, "Rose\rpath");
        EXPECT_EQ(d.notes, "one\rtwo\r\nthree\r\n");
    }
}

// Writers put 0 in a treadling list for "no treadle": skipped, as a 0 in a
// lift plan is. A [WARP] or [WEFT] Color of 0 or past the file's colour table
// gives the default colour, with a loss line.
TEST(WifCompatReader, ZeroInListsAndMainColours) {
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(on.fixtureRead(d, "wif_zero_treadling.wif")) << d.errorString;
    // Pick 4 (0,1,4) is treadles 1 and 4: no single treadle, so a lift plan.
    EXPECT_EQ(liftsOf(d), (Ints{0x3, 0, 0x6, 0xB, 0x9}));
    EXPECT_FALSE(d.hasTieUp);
    EXPECT_EQ(endColorsOf(d), (Ints{13, 13, 13, 13}));
    EXPECT_EQ(pickColorsOf(d), (Ints{8, 8, 8, 8, 8}));
    EXPECT_EQ(
        d.losses,
        (std::vector<std::string>{
            "[WARP] Color=0: no colour 0, the default colour used",
            "[WEFT] Color=3: past the 2 colours of the table, the default colour used",
            "picks no single treadle weaves, read as a lift plan without the tie-up: pick 4"}));

    WV_File plan(on.host);
    ASSERT_TRUE(on.fixtureRead(plan, "wif_zero_liftplan.wif")) << plan.errorString;
    EXPECT_EQ(liftsOf(plan), (Ints{0, 0x5, 0, 0x2}));
    EXPECT_EQ(shaftsOf(plan), (Ints{1, 0}));
    EXPECT_EQ(endColorsOf(plan), (Ints{0, 0}));
    EXPECT_EQ(pickColorsOf(plan), (Ints{8, 8, 8, 8}));
    EXPECT_EQ(plan.losses,
              (std::vector<std::string>{"[WEFT] Color=0: no colour 0, the default colour used"}));

    // A treadling of zeros alone needs no tie-up; a colour within the table
    // or, without a table, up to 256 is the colour itself.
    const std::string head =
        "[WIF]\nVersion=1.1\n[CONTENTS]\nWeaving=1\nWarp=1\nWeft=1\n"
        "[WEAVING]\nShafts=2\nTreadles=0\n[WARP]\nThreads=1\n[WEFT]\nThreads=2\n";
    WV_File noTieUp(on.host);
    ASSERT_TRUE(on.textRead(noTieUp, head + "Color=256\n[TREADLING]\n1=0\n2=0,0\n"))
        << noTieUp.errorString;
    EXPECT_EQ(liftsOf(noTieUp), (Ints{0, 0}));
    EXPECT_EQ(pickColorsOf(noTieUp), (Ints{255, 255}));
    EXPECT_TRUE(noTieUp.losses.empty());

    // The standard reader has no treadle 0.
    CompatReader off(false);
    WV_File strict(off.host);
    EXPECT_FALSE(off.fixtureRead(strict, "wif_zero_treadling.wif"));
    EXPECT_EQ(strict.errorString, "Unknown error reading file");
}

// Counts above 32,767 are refused before any entry is read.
TEST(WifCompatReader, CountAbove32767RefusedBeforeEntries) {
    CompatReader off(false);
    WV_File strict(off.host);
    EXPECT_FALSE(off.fixtureRead(strict, "wif_weft_32768.wif"));
    EXPECT_EQ(strict.errorString, "Unknown error reading file");
    CompatReader on(true);
    WV_File d(on.host);
    EXPECT_FALSE(on.fixtureRead(d, "wif_weft_32768.wif"));
    EXPECT_EQ(d.errorString, "[WEFT] Threads=32768: Korvane reads at most 32767 picks");
}

// A .WIFW file is a WIF file of another program: taken only with the option
// on (with it off it is an unknown extension, as before), and then read as WIF.
TEST(WifCompatReader, WifwFilesAreReadAsWifWithTheOptionOn) {
    const InputFormat* wifw = FindInputFormat("wifw");
    ASSERT_NE(wifw, nullptr);
    EXPECT_STREQ(wifw->imageKey, "WIF");
    Options options;
    EXPECT_EQ(FindInputFormat("WIFW", options), nullptr);
    options.WifReadCompat = true;
    EXPECT_EQ(FindInputFormat("WIFW", options), wifw);

    CompatReader off(false);
    const std::string path = off.dir.file("lib.WIFW");
    writeFile(path, readFile(fixture("wif_draft_library.wif")));
    WV_File refused(off.host);
    EXPECT_FALSE(ReadDraft(refused, path));
    EXPECT_EQ(refused.errorString, "LIB.WIFW is not a supported file format.");
    CompatReader on(true);
    WV_File d(on.host);
    ASSERT_TRUE(ReadDraft(d, path)) << d.errorString;
    EXPECT_EQ(endColorsOf(d), (Ints{1, 1, 2, 1}));
}

// A list of plain one- and two-digit shafts parted by commas is read in a
// quick pass; written with blanks, stray commas or signs it goes the long
// way. Both give the same lift, the same highest shaft and the same loss.
TEST(WifCompatReader, ShaftListsReadAlikeInEitherWay) {
    struct Case {
        const char* quick;
        const char* slow;
        uint32_t mask;
        int highest;
        bool lost;
    };
    for (const Case& c :
         {Case{"1,3,12", " 1, 3 ,12", 0x805u, 12, false},
          Case{"0,32", "0,+32", 0x80000000u, 32, false},
          Case{"2,33,99", "2, 33,,99,", 0x2u, 2, true}, Case{"07", "7.0", 0x40u, 7, false}}) {
        for (const char* text : {c.quick, c.slow}) {
            WV_File d;
            WifLossTally above32("LIFTPLAN", "a shaft above 32 dropped", Counted::Pick);
            int highest = 0;
            const WifPlace place{"LIFTPLAN", "1", text};
            EXPECT_EQ(static_cast<uint32_t>(compatShaftMask(place, 1, above32, highest)), c.mask)
                << text;
            EXPECT_EQ(highest, c.highest) << text;
            above32.report(d);
            EXPECT_EQ(d.losses.size(), c.lost ? 1u : 0u) << text;
        }
    }
}
