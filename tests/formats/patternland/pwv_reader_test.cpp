// Reading Patternland weaving files (.PWV) and their title files.

#include <gtest/gtest.h>

#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

// A .pwv holds weft, warp and palette in one file and is read in that order, as the status list
// shows. The title comes from a separate .ptl file.
TEST(PwvReader, WholeWeavingWithPaletteAndTitle) {
    StatusRecorder status;
    SilentQuestions q;
    Host host(q, &status);
    host.StatusText = "Converting";
    WV_File d(host);
    ASSERT_TRUE(d.loadPWV(fixture("pwv_lace.pwv"), fixture("pat5_lace.ptl"))) << d.errorString;
    EXPECT_EQ(d.numWeft, 5);
    EXPECT_EQ(d.numHarness, 4);
    EXPECT_EQ(d.numTieUp, 3);
    EXPECT_EQ(d.numWarp, 4);
    const int32_t expectedLifts[] = {3, 5, 3, 0, 6};
    // Colour byte 0 (pick 2, end 3) is model colour 13 for a pick and 8 for
    // an end: the other way round from the warp and weft files.
    const uint8_t expectedPickColors[] = {8, 13, 2, 15, 0};
    const uint8_t expectedEndColors[] = {0, 1, 8, 15};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.weft->Item(k).harness, expectedLifts[k - 1]) << k;
        EXPECT_EQ(d.weft->Item(k).color, expectedPickColors[k - 1]) << k;
    }
    for (int k = 1; k <= 4; ++k) {
        // The lace weaving threads straight: end k sits on harness k.
        EXPECT_EQ(d.warp->Item(k).harness, k) << k;
        EXPECT_EQ(d.warp->Item(k).color, expectedEndColors[k - 1]) << k;
    }
    EXPECT_TRUE(d.hasTieUp);
    EXPECT_EQ(d.tieUp->Item(2).treadle, 5);
    EXPECT_TRUE(d.hasColorPalette);
    EXPECT_EQ(d.palette->Item(16), (ColorData{12, 255, 0}));
    EXPECT_EQ(d.palette->Item(1), (ColorData{28, 239, 4}));
    EXPECT_EQ(d.palette->Item(15), (ColorData{255, 12, 60}));
    // Slot 256 is not filled from this file and keeps its default.
    EXPECT_EQ(d.palette->Item(256), (ColorData{160, 160, 164}));
    EXPECT_TRUE(d.hasDescription);
    EXPECT_EQ(d.description, "Lace sampler");
    EXPECT_EQ(status.shown,
              (std::vector<std::string>{"Reading Weft (pwv_lace.pwv) -- Converting",
                                        "Reading Warp (pwv_lace.pwv) -- Converting",
                                        "Reading Color Palette (pwv_lace.pwv) -- Converting",
                                        "Reading Weaving Title (pat5_lace.ptl) -- Converting",
                                        "Converting"}));
}

// Neither fixture has bytes for a palette, so both load without a palette, and with no title file
// they get no description either.
TEST(PwvReader, PaletteOnlyWhenTheFileGoesOn) {
    for (const char* name : {"pwv_no_palette.pwv", "pwv_34_only.pwv"}) {
        WV_File d;
        ASSERT_TRUE(d.loadPWV(fixture(name), "")) << name << ": " << d.errorString;
        EXPECT_EQ(d.numWarp, 4) << name;
        EXPECT_FALSE(d.hasColorPalette) << name;
        EXPECT_FALSE(d.palette) << name;
        EXPECT_FALSE(d.hasDescription) << name;
    }
    // A file that ends inside its counted sections has no bytes left for a
    // palette: the draft gets none rather than a palette of zeros.
    TempDir dir;
    // The first 40 bytes of the lace weaving cut off part of its counted sections, yet the load
    // still succeeds.
    writeFile(dir.file("short.pwv"), readFile(fixture("pwv_lace.pwv")).substr(0, 40));
    WV_File d;
    ASSERT_TRUE(d.loadPWV(dir.file("short.pwv"), "")) << d.errorString;
    EXPECT_FALSE(d.hasColorPalette);
    EXPECT_EQ(d.warp->Item(4).color, 8);  // colour pairs past the end: byte 0
    // One byte after the 34 unread bytes is enough for a palette.
    writeFile(dir.file("one.pwv"), readFile(fixture("pwv_34_only.pwv")) + "\x01");
    WV_File one;
    ASSERT_TRUE(one.loadPWV(dir.file("one.pwv"), ""));
    EXPECT_TRUE(one.hasColorPalette);
    // The one extra byte, 1, is colour 0's red level 1, which gives 4 in slot 16. Every missing
    // byte reads as 0, so slot 1 is black.
    EXPECT_EQ(one.palette->Item(16), (ColorData{4, 0, 0}));
    EXPECT_EQ(one.palette->Item(1), (ColorData{0, 0, 0}));
}

TEST(PwvReader, RefusedFiles) {
    TempDir dir;
    // A warp file's bytes are not a PWV file. A title with length byte 81 is refused. big.pwv and
    // t65.pwv carry header values that the reader turns away with the generic read error.
    writeFile(dir.file("wrong.pwv"), readFile(fixture("pat5_lace.pwa")));
    writeFile(dir.file("bad.ptl"), Bytes().u8(81).zeros(80).str());
    writeFile(dir.file("big.pwv"), Bytes().u8s({101, 0, 1, 1, 0, 132, 0}).str());
    writeFile(dir.file("t65.pwv"), Bytes().u8s({101, 0, 0, 1, 65, 0, 0}).str());
    struct Case {
        std::string pwv, ptl;
        int32_t number;
        std::string text;
    };
    for (const Case& c : {
             Case{dir.file("wrong.pwv"), "", 32768, "PWV File is not the correct format"},
             Case{fixture("pwv_lace.pwv"), dir.file("bad.ptl"), 32768,
                  "PTL File is not the correct format"},
             Case{dir.file("big.pwv"), "", 32768, "Unknown error reading file"},
             Case{dir.file("t65.pwv"), "", 32768, "Unknown error reading file"},
             Case{dir.file("gone.pwv"), "", 53, "File not found"},
             Case{fixture("pwv_lace.pwv"), dir.file("gone.ptl"), 53, "File not found"},
         }) {
        StatusRecorder status;
        SilentQuestions q;
        Host host(q, &status);
        host.StatusText = "Converting";
        WV_File d(host);
        EXPECT_FALSE(d.loadPWV(c.pwv, c.ptl)) << c.pwv;
        EXPECT_EQ(d.errorNumber, c.number) << c.pwv;
        EXPECT_EQ(d.errorString, c.text) << c.pwv;
        ASSERT_FALSE(status.shown.empty());
        // As with the other readers, a failed load must end the status list with the host's text.
        EXPECT_EQ(status.shown.back(), "Converting");
    }
}
