// Reading WIF 1.1 files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <tuple>

#include "model/draft.h"
#include "platform/ini_file.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// The [WIF] section the reader accepts. The version and the date are both compared, so a file that
// differs in either is refused with "Incorrect WIF Version".
constexpr const char* kHeader = "[WIF]\r\nVersion=1.1\r\nDate=April 20, 1997\r\n";

// A WIF file: the [WIF] section, [CONTENTS] with the given flags, the rest.
std::string wif(const std::string& contents, const std::string& rest) {
    // The flags go straight after the [CONTENTS] header, so each flag line must end in its own CR
    // LF. rest supplies the other sections in whatever order the case needs.
    return std::string(kHeader) + "[CONTENTS]\r\n" + contents + rest;
}

// A treadled draft: 4 shafts, 2 treadles, the given picks.
std::string weaving(int shafts = 4, int treadles = 2) {
    // Only the two counts are written, with no threads; callers append [WARP], [WEFT] and the
    // other sections themselves.
    return "[WEAVING]\r\nShafts=" + std::to_string(shafts) +
           "\r\nTreadles=" + std::to_string(treadles) + "\r\n";
}

struct Read {
    bool ok = false;
    WV_File draft;
};

// Reads text as NAME in a fresh directory.
class Reader {
  public:
    // questions_ and status_ are declared before host_, so both are built before host_ is given
    // them. The base status text set here is appended to every step's text and is shown on its own
    // again when a read ends.
    Reader() : host_(questions_, &status_) { host_.StatusText = "Converting LACE.WIF"; }
    // Every call writes to the same name in dir_, so a later read replaces the earlier file. The
    // draft's own host decides where status texts and message boxes go.
    bool read(WV_File& draft, const std::string& text, const std::string& name = "lace.wif") {
        writeFile(dir_.file(name), text);
        return draft.loadWIF11(dir_.file(name));
    }
    Host& host() { return host_; }
    ScriptedQuestions questions_;
    StatusRecorder status_;
    TempDir dir_;

  private:
    Host host_;
};

}  // namespace

// A draft without a host. The message names the file in capitals whatever its case on disk, and a
// missing directory gives the same message as a missing file.
TEST(WifReader, MissingFileCouldNotBeOpened) {
    TempDir dir;
    WV_File d;
    EXPECT_FALSE(d.loadWIF11(dir.file("lace.wif")));
    EXPECT_EQ(d.errorNumber, 32768);
    EXPECT_EQ(d.errorString, "LACE.WIF could not be opened.");
    WV_File e;
    EXPECT_FALSE(e.loadWIF11(dir.file("gone/lace.wif")));
    EXPECT_EQ(e.errorString, "LACE.WIF could not be opened.");
}

// Every refused file ends with error number 32768. Structural problems get their own message;
// values that cannot be read or are out of range get the generic one.
TEST(WifReader, EachFailureAndItsMessage) {
    const std::string unknown = "Unknown error reading file";
    const std::string flags = "WEAVING=true\r\nWARP=true\r\nWEFT=true\r\n";
    const std::string ends = "[WARP]\r\nThreads=2\r\n[WEFT]\r\nThreads=1\r\n";
    struct Case {
        const char* what;
        std::string file;
        std::string message;
    };
    // The version must be exactly "1.1", so "1.10" fails even though it is numerically equal. The
    // counts, shaft numbers, colour indexes and palette levels below each pass one range check:
    // byte values above 255 or below 0, 16-bit counts above 32767 and treadles outside 1 to 64 all
    // fail.
    const std::vector<Case> cases = {
        {"version 1.10", "[WIF]\r\nVersion=1.10\r\nDate=April 20, 1997\r\n",
         "Incorrect WIF Version"},
        {"no version", "[WIF]\r\nDate=April 20, 1997\r\n", "Incorrect WIF Version"},
        {"another date", "[WIF]\r\nVersion=1.1\r\nDate=April 21, 1997\r\n",
         "Incorrect WIF Version"},
        {"no [WIF]", "[CONTENTS]\r\nWEAVING=true\r\n", "Incorrect WIF Version"},
        {"weaving not marked", wif("WEAVING=no\r\n", weaving()),
         "Korvane cannot convert a WIF file that does not contain a valid [WEAVING] Section"},
        {"33 shafts", wif(flags, weaving(33, 2) + ends),
         "Korvane cannot convert a WIF file that contains more that 32 Shafts (Harnesses)"},
        {"65 treadles", wif(flags, weaving(4, 65) + ends),
         "Korvane cannot convert a WIF file that contains more that 64 Treadles"},
        {"two treadles for a pick",
         wif(flags + "TIEUP=true\r\n",
             weaving() + ends + "[TIEUP]\r\n1=1\r\n[TREADLING]\r\n1=1,2\r\n"),
         "Korvane cannot convert a WIF file that has multiple treadles pressed for a weft thread"},
        {"no shafts", wif(flags, "[WEAVING]\r\nTreadles=2\r\n" + ends), unknown},
        {"shafts not a number", wif(flags, "[WEAVING]\r\nShafts=four\r\nTreadles=2\r\n"), unknown},
        {"negative shafts", wif(flags, weaving(-1, 2) + ends), unknown},
        {"negative treadles", wif(flags, weaving(4, -1) + ends), unknown},
        {"shafts beyond 16 bits", wif(flags, "[WEAVING]\r\nShafts=70000\r\nTreadles=2\r\n"),
         unknown},
        {"no threads", wif(flags, weaving() + "[WEFT]\r\nThreads=1\r\n"), unknown},
        {"threads not a number", wif(flags, weaving() + "[WARP]\r\nThreads=x\r\n"), unknown},
        {"negative threads",
         wif(flags, weaving() + "[WARP]\r\nThreads=-1\r\n[WEFT]\r\nThreads=0\r\n"), unknown},
        {"shaft 256", wif(flags, weaving() + ends + "[THREADING]\r\n2=256\r\n"), unknown},
        {"shaft -1", wif(flags, weaving() + ends + "[THREADING]\r\n1=-1\r\n"), unknown},
        {"warp colour 0",
         wif(flags + "WARP COLORS=true\r\n", weaving() + ends + "[WARP COLORS]\r\n1=0\r\n"),
         unknown},
        {"weft colour not a number",
         wif(flags + "WEFT COLORS=1\r\n", weaving() + ends + "[WEFT COLORS]\r\n1=x\r\n"), unknown},
        {"treadle 65", wif(flags + "TIEUP=true\r\n", weaving() + ends + "[TREADLING]\r\n1=65\r\n"),
         unknown},
        {"treadle 0", wif(flags + "TIEUP=true\r\n", weaving() + ends + "[TREADLING]\r\n1=0\r\n"),
         unknown},
        {"treadle without a tie-up", wif(flags, weaving() + ends + "[TREADLING]\r\n1=1\r\n"),
         unknown},
        {"lift of shaft 40000",
         wif(flags + "LIFTPLAN=true\r\n", weaving() + ends + "[LIFTPLAN]\r\n1=1,40000\r\n"),
         unknown},
        {"colour level 256",
         wif(flags + "COLOR PALETTE=true\r\nCOLOR TABLE=true\r\n",
             weaving() + ends +
                 "[COLOR PALETTE]\r\nRange=0,255\r\nEntries=1\r\n[COLOR TABLE]\r\n1=256,0,0\r\n"),
         unknown},
        {"6-bit level 64",
         wif(flags + "COLOR PALETTE=true\r\nCOLOR TABLE=true\r\n",
             weaving() + ends +
                 "[COLOR PALETTE]\r\nRange=0,63\r\nEntries=1\r\n[COLOR TABLE]\r\n1=0,64,0\r\n"),
         unknown},
        {"entries beyond 16 bits",
         wif(flags + "COLOR PALETTE=true\r\nCOLOR TABLE=true\r\n",
             weaving() + ends + "[COLOR PALETTE]\r\nRange=0,255\r\nEntries=40000\r\n"),
         unknown},
    };
    // One Reader serves all cases, so each case's file replaces the previous one and status_ keeps
    // growing; back() is the text shown last.
    Reader reader;
    for (const Case& c : cases) {
        WV_File d(reader.host());
        EXPECT_FALSE(reader.read(d, c.file)) << c.what;
        EXPECT_EQ(d.errorNumber, 32768) << c.what;
        EXPECT_EQ(d.errorString, c.message) << c.what;
        // Even a failed read ends by showing the base status text again.
        EXPECT_EQ(reader.status_.shown.back(), "Converting LACE.WIF") << c.what;
    }
}

TEST(WifReader, AcceptedLimits) {
    Reader reader;
    WV_File d(reader.host());
    // Section names, key names and the date text are compared without regard to letter case, and
    // "yes" counts as a true flag. 32 shafts and 64 treadles are the largest counts that pass.
    ASSERT_TRUE(reader.read(d,
                            "[wif]\r\nversion=1.1\r\ndate=aPRIL 20, 1997\r\n[contents]\r\n"
                            "weaving=yes\r\n[weaving]\r\nshafts=32\r\ntreadles=64\r\n"))
        << d.errorString;
    EXPECT_EQ(d.numHarness, 32);
    EXPECT_EQ(d.numTieUp, 64);
    // With no WARP, WEFT, TIEUP or palette flags, none of those lists is created and the counts
    // stay 0.
    EXPECT_FALSE(d.warp || d.weft || d.tieUp || d.palette);
    EXPECT_EQ(d.numWarp, 0);
    EXPECT_FALSE(d.hasTieUp || d.hasColorPalette || d.hasDescription || d.hasNotes);
}

// Counts and colour indexes are rounded (halves to even) before their limits
// are checked.
TEST(WifReader, LimitsApplyToRoundedValues) {
    Reader reader;
    const std::string flags = "WEAVING=1\r\n";
    // 32.5 and 64.5 round to the even 32 and 64 and so stay inside the limits. 0.5 and -0.5 both
    // round to 0, so neither counts as negative.
    for (const auto& [shafts, treadles, expectShafts, expectTreadles] :
         {std::tuple{"32.5", "64.5", 32, 64}, std::tuple{"0.5", "-0.5", 0, 0}}) {
        WV_File d(reader.host());
        ASSERT_TRUE(reader.read(d, wif(flags, std::string("[WEAVING]\r\nShafts=") + shafts +
                                                  "\r\nTreadles=" + treadles + "\r\n")))
            << shafts << " " << d.errorString;
        EXPECT_EQ(d.numHarness, expectShafts);
        EXPECT_EQ(d.numTieUp, expectTreadles);
    }
    WV_File d(reader.host());
    // 32.51 rounds to 33, one above the shaft limit.
    EXPECT_FALSE(reader.read(d, wif(flags, "[WEAVING]\r\nShafts=32.51\r\nTreadles=2\r\n")));
    EXPECT_EQ(d.errorString,
              "Korvane cannot convert a WIF file that contains more that 32 Shafts (Harnesses)");
    WV_File t(reader.host());
    // 64.6 rounds to 65, one above the treadle limit.
    EXPECT_FALSE(reader.read(t, wif(flags, "[WEAVING]\r\nShafts=2\r\nTreadles=64.6\r\n")));
    EXPECT_EQ(t.errorString,
              "Korvane cannot convert a WIF file that contains more that 64 Treadles");

    // A 1-based index: 256.5 - 1 rounds to 256 (the default), 256.4 - 1 to 255,
    // 0.5 - 1 to 0 and 0.6 - 1 to 0 (-0.4), neither of them below a byte.
    WV_File c(reader.host());
    ASSERT_TRUE(reader.read(c, wif(flags + "WARP=1\r\nWARP COLORS=1\r\n",
                                   weaving() + "[WARP]\r\nThreads=4\r\n"
                                               "[WARP COLORS]\r\n1=256.5\r\n2=256.4\r\n"
                                               "3=0.5\r\n4=0.6,9\r\n")))
        << c.errorString;
    // End 1 keeps 13, the colour every end starts with, because its index does not fit a byte.
    // Only the first field of end 4's value, 0.6, is read; the 9 after it is ignored.
    const int colours[] = {13, 255, 0, 0};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(c.warp->Item(i).color, colours[i - 1]) << "end " << i;
}

TEST(WifReader, ThreadingAndColoursOfEnds) {
    Reader reader;
    WV_File d(reader.host());
    // Threading reads only the first shaft of a line, so 5=3,4 gives 3, and 6=2.5 rounds to 2;
    // ends 2 to 4 have no line and stay 0. Colours are stored one below the file's index: 1 gives
    // 0, 3=2,5,7 gives 1 and 4=256 gives 255. The values 300 and 257, and the missing end 5, all
    // leave 13. For the weft, 300 and the missing pick 2 leave 8, and 3=1 gives 0.
    ASSERT_TRUE(reader.read(
        d, wif("WEAVING=1\r\nWARP=1\r\nWARP COLORS=1\r\nWEFT=1\r\nWEFT COLORS=1\r\n",
               weaving() + "[WARP]\r\nThreads=6\r\n[WEFT]\r\nThreads=3\r\n"
                           "[THREADING]\r\n1=2\r\n5=3,4\r\n6=2.5\r\n"
                           "[WARP COLORS]\r\n1=1\r\n2=300\r\n3=2,5,7\r\n4=256\r\n6=257\r\n"
                           "[WEFT COLORS]\r\n1=300\r\n3=1\r\n")))
        << d.errorString;
    ASSERT_EQ(d.warp->Count(), 6);
    const int shafts[] = {2, 0, 0, 0, 3, 2};
    const int colours[] = {0, 13, 1, 255, 13, 13};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(d.warp->Item(i).harness, shafts[i - 1]) << "end " << i;
        EXPECT_EQ(d.warp->Item(i).color, colours[i - 1]) << "end " << i;
    }
    ASSERT_EQ(d.weft->Count(), 3);
    EXPECT_EQ(d.weft->Item(1).color, 8);
    EXPECT_EQ(d.weft->Item(2).color, 8);
    EXPECT_EQ(d.weft->Item(3).color, 0);
}

// [WARP COLORS] and [WEFT COLORS] are present but not flagged in [CONTENTS], so they are skipped
// and the default colours 13 and 8 stay.
TEST(WifReader, ColoursNotMarkedInContentsAreNotRead) {
    Reader reader;
    WV_File d(reader.host());
    ASSERT_TRUE(
        reader.read(d, wif("WEAVING=1\r\nWARP=1\r\nWEFT=1\r\n",
                           weaving() + "[WARP]\r\nThreads=1\r\n[WEFT]\r\nThreads=1\r\n"
                                       "[WARP COLORS]\r\n1=1\r\n[WEFT COLORS]\r\n1=1\r\n")));
    EXPECT_EQ(d.warp->Item(1).color, 13);
    EXPECT_EQ(d.weft->Item(1).color, 8);
}

TEST(WifReader, LiftPlanAndTreadling) {
    const std::string ends = "[WARP]\r\nThreads=0\r\n[WEFT]\r\nThreads=4\r\n";
    const std::string tieUp = "[TIEUP]\r\n1=1,3\r\n2=2,4\r\n3=\r\n";
    Reader reader;
    WV_File lift(reader.host());
    // With both LIFTPLAN and TREADLING flagged, the lift plan sets each pick's shafts and the
    // treadling line is ignored. Shaft n sets bit n-1, so 1,2 gives 3, 32 gives bit 31 and 4,1
    // gives 9; pick 3 has no line and lifts nothing. The tie-up is read as well: 1,3 gives 5 and
    // 2,4 gives 10.
    ASSERT_TRUE(reader.read(lift, wif("WEAVING=1\r\nWARP=1\r\nWEFT=1\r\nLIFTPLAN=1\r\nTIEUP=1\r\n",
                                      weaving() + ends + tieUp +
                                          "[LIFTPLAN]\r\n1=1,2\r\n2=32\r\n4=4,1\r\n"
                                          "[TREADLING]\r\n1=1,2\r\n")))
        << lift.errorString;
    // With WARP flagged, Threads=0 still creates a warp list, an empty one.
    EXPECT_EQ(lift.numWarp, 0);
    EXPECT_EQ(lift.warp->Count(), 0);
    ASSERT_EQ(lift.weft->Count(), 4);
    EXPECT_EQ(lift.weft->Item(1).harness, 3);
    EXPECT_EQ(static_cast<uint32_t>(lift.weft->Item(2).harness), 0x80000000u);
    EXPECT_EQ(lift.weft->Item(3).harness, 0);
    EXPECT_EQ(lift.weft->Item(4).harness, 9);
    EXPECT_TRUE(lift.hasTieUp);
    EXPECT_EQ(lift.tieUp->Item(1).treadle, 5);
    EXPECT_EQ(lift.tieUp->Item(2).treadle, 10);

    WV_File treadled(reader.host());
    // Without a lift plan, each pick takes the tie-up mask of its treadle: treadle 2 gives 10 and
    // treadle 1 gives 5. Treadle 64 is accepted even though only 2 treadles are declared, and its
    // tie-up is empty.
    ASSERT_TRUE(reader.read(
        treadled, wif("WEAVING=1\r\nWEFT=1\r\nTIEUP=1\r\n",
                      weaving() + ends + tieUp + "[TREADLING]\r\n1=2\r\n2=1\r\n3=64\r\n")))
        << treadled.errorString;
    EXPECT_EQ(treadled.weft->Item(1).harness, 10);
    EXPECT_EQ(treadled.weft->Item(2).harness, 5);
    EXPECT_EQ(treadled.weft->Item(3).harness, 0);  // treadle 64: beyond the treadles used
    EXPECT_EQ(treadled.weft->Item(4).harness, 0);
    // WARP is not flagged, so no warp list is created at all.
    EXPECT_FALSE(treadled.warp);
}

namespace {
std::string paletteFile(const std::string& range, const std::string& entries,
                        const std::string& table) {
    // Both palette flags are set. table holds the [COLOR TABLE] lines, each ending in CR LF, or
    // may be empty.
    return wif("WEAVING=1\r\nCOLOR PALETTE=1\r\nCOLOR TABLE=1\r\n",
               weaving() + "[COLOR PALETTE]\r\nRange=" + range + "\r\nEntries=" + entries +
                   "\r\n[COLOR TABLE]\r\n" + table);
}
}  // namespace

TEST(WifReader, PaletteScales) {
    struct Case {
        const char* range;
        const char* table;
        ColorData first;
    };
    // Each level is scaled from the Range to 0 to 255 and rounded. With 0,63, 32 × 255 / 63 ≈
    // 129.52 gives 130 and 63 gives 255. With 0,65535, 32768 gives ≈ 127.50, rounded to 128.
    // Levels under 1,256 and 0,255 are kept as written. Blanks around numbers are ignored, and
    // missing fields, as in "1=7", become 0.
    for (const Case& c :
         {Case{"0,63", "1=63,0,32", {255, 0, 130}}, Case{"0,255", "1=255,1,128", {255, 1, 128}},
          Case{"1,256", "1=200,100,50", {200, 100, 50}},
          Case{"0,65535", "1=65535,32768,0", {255, 128, 0}},
          Case{" 0 , 63 ", "1= 1 , 16 ,63", {4, 65, 255}}, Case{"0,255", "1=7", {7, 0, 0}}}) {
        Reader reader;
        WV_File d(reader.host());
        ASSERT_TRUE(reader.read(d, paletteFile(c.range, "2", c.table))) << c.range << d.errorString;
        EXPECT_TRUE(d.hasColorPalette);
        EXPECT_EQ(d.palette->Item(1), c.first) << c.range;
        // Entries=2 with no line for entry 2 leaves it black. Entries past Entries keep the
        // default palette, as entries 3 and 256 show.
        EXPECT_EQ(d.palette->Item(2), (ColorData{0, 0, 0})) << "missing key";
        EXPECT_EQ(d.palette->Item(3), (ColorData{0, 128, 0})) << "default colour";
        EXPECT_EQ(d.palette->Item(256), (ColorData{160, 160, 164}));
        // A supported range raises no message box.
        EXPECT_TRUE(reader.questions_.boxes.empty());
    }
}

TEST(WifReader, UnsupportedRangeWarnsAndDropsThePalette) {
    Reader reader;
    WV_File d(reader.host());
    // The file is stored as "Lace.wif", yet the warning names it LACE.WIF. The read still
    // succeeds; only the palette is dropped.
    ASSERT_TRUE(reader.read(d, paletteFile("0,100", "2", "1=1,2,3\r\n"), "Lace.wif"));
    EXPECT_FALSE(d.hasColorPalette);
    EXPECT_FALSE(d.palette);
    ASSERT_EQ(reader.questions_.boxes.size(), 1u);
    const MessageBox& box = reader.questions_.boxes[0];
    EXPECT_EQ(box.text,
              "LACE.WIF contains a custom color palette in a format not supported by Korvane.\r"
              "The color Palette witll not be converted.");
    EXPECT_EQ(box.title, "Korvane");
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::Ok);
    EXPECT_EQ(box.helpContext, 1010);
}

TEST(WifReader, MoreThan256ColoursKeepTheFirst256) {
    std::string table;
    // Entry i holds the levels i % 256, 1, 2, so entry 255 reads 255 and entry 256 reads 0.
    // Entries 257 to 300 are dropped, with one information box.
    for (int i = 1; i <= 300; ++i)
        table += std::to_string(i) + "=" + std::to_string(i % 256) + ",1,2\r\n";
    Reader reader;
    WV_File d(reader.host());
    ASSERT_TRUE(reader.read(d, paletteFile("0,255", "300", table)));
    ASSERT_EQ(reader.questions_.boxes.size(), 1u);
    const MessageBox& box = reader.questions_.boxes[0];
    EXPECT_EQ(box.text,
              "LACE.WIF contains a custom color palette with more than 256 colors.\r"
              "Korvane will only convert the first 256 colors");
    EXPECT_EQ(box.title, "Korvane");
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.helpContext, 1010);
    EXPECT_TRUE(d.hasColorPalette);
    EXPECT_EQ(d.palette->Item(255), (ColorData{255, 1, 2}));
    EXPECT_EQ(d.palette->Item(256), (ColorData{0, 1, 2}));
}

TEST(WifReader, PaletteNeedsBothFlags) {
    Reader reader;
    WV_File d(reader.host());
    // Only COLOR PALETTE is flagged, so the palette is not read at all and its unsupported range
    // raises no warning.
    ASSERT_TRUE(reader.read(d, wif("WEAVING=1\r\nCOLOR PALETTE=1\r\n",
                                   weaving() + "[COLOR PALETTE]\r\nRange=0,100\r\n")));
    EXPECT_FALSE(d.hasColorPalette);
    EXPECT_TRUE(reader.questions_.boxes.empty());
}

TEST(WifReader, DescriptionAndNotes) {
    Reader reader;
    WV_File d(reader.host());
    ASSERT_TRUE(reader.read(d, wif("WEAVING=1\r\nTEXT=1\r\nNOTES=1\r\n",
                                   weaving() + "[TEXT]\r\nTitle=" + std::string(300, 't') +
                                       "\r\n[NOTES]\r\n1=a\r\n3=b\r\n101=c\r\n")));
    EXPECT_TRUE(d.hasDescription);
    // The 300-character title is cut to 254 characters.
    EXPECT_EQ(d.description, std::string(254, 't'));
    EXPECT_TRUE(d.hasNotes);
    // Each note that is read gets a CR LF after it. Key 2 is missing and is skipped, and key 101
    // is not read.
    EXPECT_EQ(d.notes, "a\r\nb\r\n");

    WV_File none(reader.host());
    // Without a Title the description stays unset. A notes key 0 is not read, so no notes are kept
    // and the text stays empty.
    ASSERT_TRUE(reader.read(none, wif("WEAVING=1\r\nTEXT=1\r\nNOTES=1\r\n",
                                      weaving() + "[TEXT]\r\nAuthor=x\r\n[NOTES]\r\n0=a\r\n")));
    EXPECT_FALSE(none.hasDescription);
    EXPECT_FALSE(none.hasNotes);
    EXPECT_EQ(none.notes, "");
}

TEST(WifReader, StatusTexts) {
    Reader reader;
    WV_File d(reader.host());
    // Each step shows "Reading …", the file name in brackets and the base text. The base text
    // alone appears after the palette step and again at the end. The palette is read before the
    // tie-up and the threads, and both TEXT and NOTES show the description step.
    ASSERT_TRUE(reader.read(
        d,
        wif("WEAVING=1\r\nWARP=1\r\nWEFT=1\r\nTIEUP=1\r\nCOLOR PALETTE=1\r\nCOLOR TABLE=1\r\n"
            "TEXT=1\r\nNOTES=1\r\n",
            weaving() + "[WARP]\r\nThreads=1\r\n[WEFT]\r\nThreads=1\r\n"
                        "[COLOR PALETTE]\r\nRange=0,255\r\nEntries=1\r\n"),
        "LACE.WIF"));
    const std::string tail = " (LACE.WIF) -- Converting LACE.WIF";
    EXPECT_EQ(reader.status_.shown,
              (std::vector<std::string>{
                  "Reading Weaving Information" + tail, "Reading Color Palette" + tail,
                  "Converting LACE.WIF", "Reading Tie Up" + tail, "Reading Warp" + tail,
                  "Reading Weft" + tail, "Reading weaving description" + tail,
                  "Reading weaving description" + tail, "Converting LACE.WIF"}));
}

TEST(WifReader, CountsAbove32767AreRefused) {
    // Only the named section gets the count, and the other gets 1. The THREADING key 32767 names
    // the last end of a 32767-end warp.
    const auto file = [](const char* section, int32_t threads) {
        return wif("WEAVING=1\r\nWARP=1\r\nWEFT=1\r\n",
                   weaving() + "[WARP]\r\nThreads=" +
                       std::to_string(std::string(section) == "WARP" ? threads : 1) +
                       "\r\n[WEFT]\r\nThreads=" +
                       std::to_string(std::string(section) == "WEFT" ? threads : 1) +
                       "\r\n[THREADING]\r\n32767=4\r\n");
    };
    Reader reader;
    WV_File most(reader.host());
    // 32767 ends is the largest warp accepted, and its last end still gets its shaft.
    ASSERT_TRUE(reader.read(most, file("WARP", 32767))) << most.errorString;
    EXPECT_EQ(most.warp->Count(), 32767);
    EXPECT_EQ(most.warp->Item(32767).harness, 4);
    for (const char* section : {"WARP", "WEFT"}) {
        // Counts of 32768 and more fail for the warp and the weft alike, with the generic message.
        for (int32_t threads : {32768, 65535, 70000}) {
            WV_File d(reader.host());
            EXPECT_FALSE(reader.read(d, file(section, threads))) << section << threads;
            EXPECT_EQ(d.errorString, "Unknown error reading file") << section << threads;
        }
    }
    WV_File lowered(reader.host());
    // A refused count of 70000 still leaves numWarp at 65535 after the failed read.
    reader.read(lowered, file("WARP", 70000));
    EXPECT_EQ(lowered.numWarp, 65535);
}

TEST(WifReader, FilesAboveTheSizeCapAreRefused) {
    Reader reader;
    const std::string path = reader.dir_.file("huge.wif");
    writeFile(path, wif("WEAVING=1\r\n", weaving()));
    // truncate pads the small valid file with zero bytes to one byte past kMaxIniFileBytes, so the
    // file fails on its size alone.
    ASSERT_EQ(::truncate(path.c_str(), kMaxIniFileBytes + 1), 0);
    WV_File d(reader.host());
    EXPECT_FALSE(d.loadWIF11(path));
    EXPECT_EQ(d.errorNumber, 32768);
    EXPECT_EQ(d.errorString, "Unknown error reading file");
}

// What other weaving programs write: comments, blank lines, names in any
// letter case, blanks around "=", sections in any order, unknown sections
// and keys, repeated sections and keys, very long lines, a byte-order mark.
TEST(WifReader, RealWorldFileInEveryLineEnd) {
    // The fixture uses CR LF. The loop below makes one copy with LF line ends and one with CR
    // alone, and all three must read the same.
    const std::string crlf = readFile(fixture("wif_other_programs.wif"));
    ASSERT_NE(crlf.find("\r\n"), std::string::npos);
    std::string lf, cr;
    for (size_t i = 0; i < crlf.size(); ++i) {
        // Each CR LF pair becomes a single LF or a single CR, and ++i steps over its LF; any other
        // byte, a lone CR included, is copied to both.
        if (crlf.compare(i, 2, "\r\n") == 0) {
            lf += '\n';
            cr += '\r';
            ++i;
        } else {
            lf += crlf[i];
            cr += crlf[i];
        }
    }
    for (const std::string& text : {crlf, lf, cr}) {
        Reader reader;
        WV_File d(reader.host());
        ASSERT_TRUE(reader.read(d, text)) << d.errorString;
        EXPECT_EQ(d.numHarness, 8);
        EXPECT_EQ(d.numTieUp, 4);
        ASSERT_EQ(d.numWarp, 4);
        ASSERT_EQ(d.numWeft, 3);
        EXPECT_EQ(d.warp->Item(1).harness, 1);
        EXPECT_EQ(d.warp->Item(2).harness, 2);
        EXPECT_EQ(d.warp->Item(3).harness, 8);
        EXPECT_EQ(d.warp->Item(4).harness, 0);
        EXPECT_EQ(d.warp->Item(1).color, 1);
        EXPECT_EQ(d.warp->Item(2).color, 13);
        // Bit n-1 stands for shaft n, so 0x81 is shafts 1 and 8; pick 2 lifts the same shafts as
        // treadle 4.
        EXPECT_EQ(d.tieUp->Item(1).treadle, 0x03);
        EXPECT_EQ(d.tieUp->Item(2).treadle, 0x0C);
        EXPECT_EQ(d.tieUp->Item(4).treadle, 0x81);
        EXPECT_EQ(d.weft->Item(1).harness, 0x03);
        EXPECT_EQ(d.weft->Item(2).harness, 0x81);
        EXPECT_EQ(d.weft->Item(3).harness, 0);
        EXPECT_EQ(d.weft->Item(1).color, 8);
        EXPECT_EQ(d.weft->Item(2).color, 2);
        EXPECT_TRUE(d.hasColorPalette);
        EXPECT_EQ(d.palette->Item(1), (ColorData{255, 255, 255}));
        EXPECT_EQ(d.palette->Item(2), (ColorData{0, 0, 128}));
        EXPECT_EQ(d.palette->Item(3), (ColorData{128, 0, 0}));
        // The double quotes inside the value are kept.
        EXPECT_EQ(d.description, "Rosepath \"variation\"");
        EXPECT_EQ(d.notes, "From a guild sample.\r\nEnds sleyed 2 per dent.\r\n");
    }
}

// Damaged files end in a result, never in a crash: bytes changed, lines cut,
// pieces repeated.
TEST(WifReader, DamagedFilesNeverCrash) {
    const std::string original = readFile(fixture("wif_other_programs.wif"));
    // The fixed seed makes every run build the same 300 files, so a failing round can be found
    // again by its number.
    std::mt19937 random(4242);
    Reader reader;
    int read = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text = original;
        // Each round makes 1 to 8 changes, each chosen from four kinds: one byte replaced, up to
        // 39 bytes cut, a piece of up to 59 bytes copied elsewhere, or the rest of the file cut
        // off.
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int c = 0; c < changes; ++c) {
            // random() % text.size() needs non-empty text. That is why an emptied text is replaced
            // by "x" after each change.
            const size_t at = random() % text.size();
            switch (random() % 4) {
                case 0:
                    text[at] = "=,[];\r\n0123456789-.x \"'"[random() % 24];
                    break;
                case 1:
                    // std::string::erase stops at the end, so a cut near the end only shortens the
                    // text.
                    text.erase(at, random() % 40);
                    break;
                case 2:
                    // substr also stops at the end, so the copied piece may be shorter than asked.
                    text.insert(at, text.substr(random() % text.size(), random() % 60));
                    break;
                default:
                    text.resize(at);
                    break;
            }
            // Without this, the next change's modulo by text.size() would divide by zero.
            if (text.empty()) text = "x";
        }
        WV_File d(reader.host());
        if (reader.read(d, text)) {
            ++read;
            // On success each list's size must equal its count, with a list that is absent
            // counting as 0.
            EXPECT_EQ(d.warp ? d.warp->Count() : 0, d.numWarp) << round;
            EXPECT_EQ(d.weft ? d.weft->Count() : 0, d.numWeft) << round;
        } else {
            EXPECT_EQ(d.errorNumber, 32768) << round;
        }
    }
    // At least one damaged file must still read, so the test cannot pass through every read
    // failing.
    EXPECT_GT(read, 0);
}
