// Reading Patternland warp, weft, palette and title files.

#include <gtest/gtest.h>

#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// The path goes in the warp slot of loadPAT5. The other three paths are empty, and an empty path
// makes the reader skip that file, as the tests below show.
bool loadWarp(WV_File& d, const std::string& path) {
    return d.loadPAT5(path, "", "", "");
}
// The path goes in the weft slot, so only the picks, the harness count and the tie-up are read.
bool loadWeft(WV_File& d, const std::string& path) {
    return d.loadPAT5("", path, "", "");
}

// A title file: the length byte, then 80 characters.
std::string title(uint8_t length, const std::string& text) {
    Bytes b;
    // The length byte is written as given and need not match the text, so the tests can build
    // title files whose length byte and text disagree. The padding brings the text part to 80
    // bytes, which makes the whole file 81 bytes.
    b.u8(length).text(text).zeros(80 - text.size());
    return b.str();
}

}  // namespace

TEST(Pat5Reader, FullSetFillsTheDraft) {
    StatusRecorder status;
    SilentQuestions q;
    Host host(q, &status);
    // For each file, the reader shows "Reading <part> (<name>) -- " followed by this text. When it
    // is done, it shows this text on its own again.
    host.StatusText = "Converting";
    WV_File d(host);
    ASSERT_TRUE(d.loadPAT5(fixture("pat5_lace.pwa"), fixture("pat5_lace.pwe"),
                           fixture("pat5_lace.pcl"), fixture("pat5_lace.ptl")))
        << d.errorString;
    EXPECT_EQ(d.numWarp, 4);
    EXPECT_EQ(d.numWeft, 5);
    EXPECT_EQ(d.numHarness, 4);
    EXPECT_EQ(d.numTieUp, 3);
    ASSERT_EQ(d.warp->Count(), 4);
    EXPECT_EQ(d.warp->Item(4).harness, 4);
    // The lace fixture's warp colours come back as model colours 14 and 15 for ends 3 and 4.
    EXPECT_EQ(d.warp->Item(3).color, 14);
    EXPECT_EQ(d.warp->Item(4).color, 15);
    ASSERT_EQ(d.weft->Count(), 5);
    // Each lift is a bitmask of harnesses. Lift 3 is harnesses 1 and 2, 5 is harnesses 1 and 3, 6
    // is harnesses 2 and 3, and 0 is a pick that lifts nothing.
    const int32_t expectedLifts[] = {3, 5, 3, 0, 6};
    const uint8_t expectedColors[] = {8, 9, 2, 15, 0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.weft->Item(k).harness, expectedLifts[k - 1]) << k;
        EXPECT_EQ(d.weft->Item(k).color, expectedColors[k - 1]) << k;
    }
    EXPECT_TRUE(d.hasTieUp);
    // Each treadle holds a harness mask. Lifts 3, 5 and 6 sit on treadles 1 to 3, and treadle 4
    // stays 0.
    EXPECT_EQ(d.tieUp->Item(1).treadle, 3);
    EXPECT_EQ(d.tieUp->Item(3).treadle, 6);
    EXPECT_EQ(d.tieUp->Item(4).treadle, 0);
    EXPECT_TRUE(d.hasColorPalette);
    // File colour 0 lands in palette slot 16, while colours 1 to 15 keep their numbers. The
    // expected values fit each 0 to 63 level times 4 plus the level divided by 16: level 63 gives
    // 255, 59 gives 239 and 15 gives 60.
    EXPECT_EQ(d.palette->Item(16), (ColorData{12, 255, 0}));   // colour 0: levels 3, 63, 0
    EXPECT_EQ(d.palette->Item(1), (ColorData{28, 239, 4}));    // colour 1: levels 7, 59, 1
    EXPECT_EQ(d.palette->Item(15), (ColorData{255, 12, 60}));  // colour 15: levels 63, 3, 15
    // Slot 17 lies beyond the 16 file colours and keeps its default.
    EXPECT_EQ(d.palette->Item(17), (ColorData{192, 220, 192}));
    EXPECT_TRUE(d.hasDescription);
    EXPECT_EQ(d.description, "Lace sampler");
    // The title file sets only the description; notes stay unset.
    EXPECT_FALSE(d.hasNotes);
    // There is one status per file, in the order warp, weft, palette, title. The host's own text
    // comes last, once loading ends.
    EXPECT_EQ(status.shown,
              (std::vector<std::string>{"Reading Warp (pat5_lace.pwa) -- Converting",
                                        "Reading Weft (pat5_lace.pwe) -- Converting",
                                        "Reading Color Palette (pat5_lace.pcl) -- Converting",
                                        "Reading Weaving Title (pat5_lace.ptl) -- Converting",
                                        "Converting"}));
}

TEST(Pat5Reader, OnlyTheWarpFileLeavesTheRestUntouched) {
    WV_File d;
    ASSERT_TRUE(loadWarp(d, fixture("pat5_lace.pwa")));
    EXPECT_EQ(d.numWarp, 4);
    // The harness count comes only from the weft file, so a warp file alone leaves it at 0 even
    // though its ends use harness 4.
    EXPECT_EQ(d.numHarness, 0);
    EXPECT_EQ(d.numWeft, 0);
    // Parts that were not read stay disengaged rather than becoming empty collections.
    EXPECT_FALSE(d.weft || d.tieUp || d.palette);
    EXPECT_FALSE(d.hasTieUp || d.hasColorPalette || d.hasDescription);
}

TEST(Pat5Reader, ColourByteZeroAndHarnessLists) {
    TempDir dir;
    // Warp: colour bytes 0 and 5.
    writeFile(dir.file("a.pwa"), Bytes().u8s({102, 0, 2, 1, 2, 1, 0, 1, 5}).str());
    // Weft, H = 4, T = 0: lists 2 5 0 0 (harness 5 beyond H) and 0 0 0 0, then
    // treadle bytes and colour pairs (1, 0) and (1, 5).
    writeFile(dir.file("a.pwe"),
              Bytes().u8s({103, 0, 2, 4, 0, 2, 5, 0, 0, 0, 0, 0, 0, 7, 7, 1, 0, 1, 5}).str());
    // In these files, warp colour byte 0 reads as model colour 13 and weft colour byte 0 reads as
    // 8. Byte 5 reads as 4 in both, one less than the byte.
    WV_File d;
    ASSERT_TRUE(d.loadPAT5(dir.file("a.pwa"), dir.file("a.pwe"), "", "")) << d.errorString;
    EXPECT_EQ(d.warp->Item(1).color, 13);
    EXPECT_EQ(d.warp->Item(2).color, 4);
    EXPECT_EQ(d.weft->Item(1).color, 8);
    EXPECT_EQ(d.weft->Item(2).color, 4);
    // A harness number above H is still set. The list 2, 5 gives bits 1 and 4, which is 0x12.
    EXPECT_EQ(d.weft->Item(1).harness, 0x12);  // harnesses 2 and 5
    EXPECT_EQ(d.weft->Item(2).harness, 0);
    // T = 0: still a tie-up, all 64 treadles empty.
    EXPECT_TRUE(d.hasTieUp);
    EXPECT_EQ(d.numTieUp, 0);
    // Every one of the treadles is present and zero, although numTieUp is 0.
    for (const TieUpData& t : *d.tieUp) EXPECT_EQ(t.treadle, 0);

    // Harness numbers above 31 all set bit 31, as H above 32 allows.
    writeFile(dir.file("h40.pwe"),
              Bytes().u8s({103, 0, 1, 40, 0}).u8(40).u8(3).zeros(38).u8s({0, 1, 1}).str());
    WV_File h;
    ASSERT_TRUE(loadWeft(h, dir.file("h40.pwe"))) << h.errorString;
    EXPECT_EQ(h.numHarness, 40);
    // Harness 40 sets bit 31 and harness 3 sets bit 2, giving 0x80000004. In int32_t this value is
    // negative.
    EXPECT_EQ(h.weft->Item(1).harness, static_cast<int32_t>(0x80000004u));
}

// The pat5_short.pwe fixture ends before the data its counts promise. Each missing byte reads as
// 0, so pick 2 has no harnesses and pick 3 gets colour byte 0, which is 8.
TEST(Pat5Reader, FileEndingBeforeItsCountsReadsZeros) {
    WV_File d;
    ASSERT_TRUE(loadWeft(d, fixture("pat5_short.pwe"))) << d.errorString;
    ASSERT_EQ(d.weft->Count(), 3);
    EXPECT_EQ(d.weft->Item(1).harness, 0x9);  // harnesses 4 and 1
    EXPECT_EQ(d.weft->Item(2).harness, 0);
    EXPECT_EQ(d.weft->Item(3).color, 8);
    EXPECT_EQ(d.numTieUp, 2);
    // Treadle 2 lies past the end of the data, so its mask is 0 although the count is 2.
    EXPECT_EQ(d.tieUp->Item(2).treadle, 0);

    TempDir dir;
    // A warp file holding only its first byte is accepted. It has no ends, yet warp is still
    // engaged, with zero items.
    writeFile(dir.file("e.pwa"), Bytes().u8(102).str());
    WV_File e;
    ASSERT_TRUE(loadWarp(e, dir.file("e.pwa")));
    EXPECT_EQ(e.numWarp, 0);
    ASSERT_TRUE(e.warp);
    EXPECT_EQ(e.warp->Count(), 0);
}

// A palette file of the wrong length (170 bytes here, while the writer's files are 169 bytes) is
// skipped with an information box. loadPAT5 still returns true and goes on to read the title.
TEST(Pat5Reader, PaletteFileOfTheWrongLengthIsIgnoredWithAMessage) {
    ScriptedQuestions q;
    Host host(q, nullptr);
    WV_File d(host);
    ASSERT_TRUE(d.loadPAT5("", "", fixture("pat5_170_bytes.pcl"), fixture("pat5_lace.ptl")));
    EXPECT_FALSE(d.hasColorPalette);
    EXPECT_FALSE(d.palette);
    EXPECT_EQ(d.description, "Lace sampler");
    ASSERT_EQ(q.boxes.size(), 1u);
    EXPECT_EQ(q.boxes[0].text,
              "pat5_170_bytes.pcl does not contain a VGA color palette, ignoring file.");
    EXPECT_EQ(q.boxes[0].title, "Korvane");
    EXPECT_EQ(q.boxes[0].icon, MsgIcon::Information);
    EXPECT_EQ(q.boxes[0].buttons, MsgButtons::Ok);
    // Besides its text, the box carries the fixed title, icon, button set and help context 1005
    // checked here.
    EXPECT_EQ(q.boxes[0].helpContext, 1005);
}

// The length byte sets how much of the text part is taken. Length 0 gives an empty description
// even with text present, and length 80 takes the whole text part.
TEST(Pat5Reader, TitleFiles) {
    TempDir dir;
    writeFile(dir.file("t0.ptl"), title(0, "ignored"));
    writeFile(dir.file("t80.ptl"), title(80, std::string(80, 'x')));
    WV_File empty;
    ASSERT_TRUE(empty.loadPAT5("", "", "", dir.file("t0.ptl")));
    EXPECT_TRUE(empty.hasDescription);
    EXPECT_EQ(empty.description, "");
    WV_File full;
    ASSERT_TRUE(full.loadPAT5("", "", "", dir.file("t80.ptl")));
    EXPECT_EQ(full.description, std::string(80, 'x'));
    // The title ends at its first NUL.
    writeFile(dir.file("nul.ptl"), title(6, std::string("Lace\0x", 6)));
    WV_File cut;
    ASSERT_TRUE(cut.loadPAT5("", "", "", dir.file("nul.ptl")));
    // Even with length 6, the title stops at the NUL after "Lace".
    EXPECT_EQ(cut.description, "Lace");

    // A length byte above 80 is refused. So is a file one byte longer (82 bytes) or one byte
    // shorter (80 bytes); only a file of 81 bytes passes.
    writeFile(dir.file("t81.ptl"), title(81, ""));
    writeFile(dir.file("long.ptl"), title(3, "abc") + "!");
    writeFile(dir.file("short.ptl"), title(3, "abc").substr(0, 80));
    for (const char* name : {"t81.ptl", "long.ptl", "short.ptl"}) {
        WV_File d;
        EXPECT_FALSE(d.loadPAT5("", "", "", dir.file(name))) << name;
        EXPECT_EQ(d.errorNumber, 32768) << name;
        EXPECT_EQ(d.errorString, "PTL File is not the correct format") << name;
        // A refused title leaves hasDescription unset.
        EXPECT_FALSE(d.hasDescription) << name;
    }
}

// Each case puts one bad or missing file in one slot. The error number and text must match, and
// the host's status text must be restored even though reading stopped early.
TEST(Pat5Reader, RefusedFiles) {
    TempDir dir;
    // The first byte, 101, is neither 102, 103 nor 105 (the first bytes the writers put in warp,
    // weft and palette files). So this file is refused in the PWA, PWE and PCL slots, each with
    // that slot's message.
    writeFile(dir.file("x"), Bytes().u8s({101, 0, 0, 0, 0}).str());
    writeFile(dir.file("t131.pwe"), Bytes().u8s({103, 131, 18, 0, 0}).str());
    // Offset 67 holds colour levels; the writer puts white's 63, 63, 63 there. A level of 64, one
    // past 63, is refused with the generic read error.
    writeFile(dir.file("level64.pcl"),
              readFile(fixture("pat5_lace.pcl")).replace(67, 1, 1, '\x40'));
    // A path that does not exist gives error 53. It fails the whole load even when it is only the
    // title and a good warp file comes first.
    const std::string missing = dir.file("gone.pwa");
    struct Case {
        std::string pwa, pwe, pcl, ptl;
        int32_t number;
        std::string text;
    };
    const std::string unknown = "Unknown error reading file";
    for (const Case& c : {
             // The lace warp file in the PCL slot is refused by its first byte. The count132, t131
             // and treadles65 fixtures, and the level64 file, get the generic "Unknown error
             // reading file" rather than a format message. A directory in place of a file gives
             // error 75.
             Case{dir.file("x"), "", "", "", 32768, "PWA File is not the correct format"},
             Case{"", dir.file("x"), "", "", 32768, "PWE File is not the correct format"},
             Case{"", "", dir.file("x"), "", 32768, "PCL File is not the correct format"},
             Case{"", "", fixture("pat5_lace.pwa"), "", 32768,
                  "PCL File is not the correct format"},
             Case{fixture("pat5_count132.pwa"), "", "", "", 32768, unknown},
             Case{"", dir.file("t131.pwe"), "", "", 32768, unknown},
             Case{"", fixture("pat5_treadles65.pwe"), "", "", 32768, unknown},
             Case{"", "", dir.file("level64.pcl"), "", 32768, unknown},
             Case{missing, "", "", "", 53, "File not found"},
             Case{fixture("pat5_lace.pwa"), "", "", missing, 53, "File not found"},
             Case{dir.path(), "", "", "", 75, "Path/File access error"},
         }) {
        StatusRecorder status;
        SilentQuestions q;
        Host host(q, &status);
        host.StatusText = "Converting";
        WV_File d(host);
        EXPECT_FALSE(d.loadPAT5(c.pwa, c.pwe, c.pcl, c.ptl)) << c.text;
        EXPECT_EQ(d.errorNumber, c.number) << c.pwa << c.pwe << c.pcl << c.ptl;
        EXPECT_EQ(d.errorString, c.text) << c.pwa << c.pwe << c.pcl << c.ptl;
        // The status list must end with the host's text after every failure.
        ASSERT_FALSE(status.shown.empty());
        EXPECT_EQ(status.shown.back(), "Converting");
    }
}
