// Reading WeavePoint .wpo drafts.

#include "formats/wpo/wpo_reader.h"

#include <gtest/gtest.h>

#include "model/bit_helpers.h"
#include "support/draft_views.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

using Ints = std::vector<int>;
using Masks = std::vector<int32_t>;
using Lines = std::vector<std::string>;

// A 16-bit big-endian count.
Bytes& be16(Bytes& b, int n) {
    // The high byte goes first: 300 becomes 0x01 then 0x2C, and the 0x80 0x00 patched in at offset
    // 28 below reads back as a count of 32768.
    return b.u8(static_cast<uint8_t>(n >> 8)).u8(static_cast<uint8_t>(n & 0xFF));
}
// A count-prefixed list: the 16-bit item count, then one byte per item. So {1, 2} takes four
// bytes, and the offsets the tests patch below follow from that.
Bytes& list(Bytes& b, std::initializer_list<int> items) {
    be16(b, static_cast<int>(items.size()));
    return b.u8s(items);
}

// A small lift-plan file of the given version: 2 shafts, ends on shafts 1
// and 2, one pick lifting both, a palette of `colors` entries (N = colors - 1)
// at levels `level`, then `after`.
std::string liftPlanFile(int version, int colors, int level, const std::string& after = "") {
    Bytes b;
    // Header, offsets 0 to 23. The tests below show byte 0 is checked first (patched to 'z', the
    // file is not WeavePoint), byte 1 is the version and byte 2 the type.
    b.u8s({123, version, 100, 10, 2, 2, 0, 0, 1, 5, 5, 1, 0x86, 4, 0xB0, 4, 0xB0}).zeros(7);
    // Offsets 24-27 hold the threading, ends on shafts 1 and 2. Its count at 24 is what the
    // truncation test overwrites with FF FF.
    list(b, {1, 2});
    // Offsets 28-31 hold the warp colours. Offset 31 is end 2's colour; writing 2 there is refused
    // as beyond a palette of 2 colours, so colours count from 0.
    list(b, {0, 1});
    list(b, {0});
    // Offsets 35-37 hold the lift plan: one pick with mask 3, shafts 1 and 2. A file cut at 36
    // ends inside it.
    list(b, {3});
    // Offsets 38-103 hold the translation grids, so a file cut at 60 ends inside them.
    b.u8s({4, 4}).fill(32, 0xFF).zeros(32);
    // Offset 104 holds N, one less than the number of colours, so colors = 2 writes 1.
    b.u8(static_cast<uint8_t>(colors - 1));
    // Every byte of every triple gets the same level, so each colour is a grey. The last triple is
    // the filler that the six-bit test overwrites.
    b.fill(3 * static_cast<size_t>(colors), static_cast<uint8_t>(level));
    return b.str() + after;
}

// Writes the bytes into a temporary directory and loads them. dir is declared before draft, so the
// directory exists for the whole load; ok stays false until loadWPO returns.
struct Loaded {
    TempDir dir;
    WV_File draft;
    bool ok = false;
    // The name matters: the description is taken from it, and error messages begin with it in
    // capitals, as "T.WPO: ...".
    explicit Loaded(const std::string& bytes, const std::string& name = "t.wpo") {
        writeFile(dir.file(name), bytes);
        ok = loadWPO(draft, dir.file(name));
    }
};

}  // namespace

TEST(WpoReader, LiftPlanDraftIsCutOutOfTheCanvas) {
    StatusRecorder status;
    ScriptedQuestions q;
    // A host with a status recorder lets the test see the progress line shown at the start and the
    // empty line that clears it at the end.
    Host host(q, &status);
    WV_File d(host);
    ASSERT_TRUE(loadWPO(d, fixture("wpo_v7_liftplan.wpo"))) << d.errorString;
    EXPECT_EQ(d.numHarness, 4);
    // Threading 4 long, but ends 5 and 6 have their own colour before the filler 6.
    EXPECT_EQ(shaftsOf(d), (Ints{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(endColorsOf(d), (Ints{1, 2, 1, 2, 5, 5}));
    // Each lift is a shaft mask: 3 is shafts 1 and 2, 6 is shafts 2 and 3, 12 is shafts 3 and 4, 9
    // is shafts 1 and 4, 15 is all four, and 0 lifts none.
    EXPECT_EQ(liftsOf(d), (Masks{3, 6, 12, 9, 0, 15, 0}));
    EXPECT_EQ(pickColorsOf(d), (Ints{3, 4, 3, 4, 3, 4, 3}));
    EXPECT_FALSE(d.hasTieUp);
    ASSERT_TRUE(d.hasColorPalette);
    EXPECT_EQ(d.palette->Item(1), (ColorData{0, 255, 0}));
    EXPECT_EQ(d.palette->Item(11), (ColorData{10, 245, 70}));
    EXPECT_EQ(d.palette->Item(256), (ColorData{255, 255, 255}));  // the triple after the N
    EXPECT_EQ(d.description, "wpo_v7_liftplan");
    EXPECT_EQ(d.notes, "Imported from lace.wif\r\nWIF 1.1\r\n");
    // The fixture's canvas is larger than its draft; each direction that is cut gives one loss
    // line.
    EXPECT_EQ(d.losses, (Lines{"canvas of 20 ends, draft of 6", "canvas of 20 picks, draft of 7"}));
    EXPECT_EQ(status.shown.front(), "Reading Weaving Information (wpo_v7_liftplan.wpo) -- ");
    EXPECT_EQ(status.shown.back(), "");
}

TEST(WpoReader, TieUpWithOneTreadlePerPick) {
    WV_File d;
    ASSERT_TRUE(loadWPO(d, fixture("wpo_v7_tieup.wpo"))) << d.errorString;
    // A reversed straight draw over 4 shafts, repeated twice.
    EXPECT_EQ(shaftsOf(d), (Ints{4, 3, 2, 1, 4, 3, 2, 1}));
    EXPECT_EQ(endColorsOf(d), Ints(8, 0));
    ASSERT_TRUE(d.hasTieUp);
    EXPECT_EQ(d.numTieUp, 6);
    // The draft has 6 treadles but tieUpOf is asked for 7, so the seventh reads as 0: a treadle
    // past numTieUp lifts nothing.
    EXPECT_EQ(tieUpOf(d, 7), (Masks{1, 2, 4, 8, 5, 10, 0}));
    // Each pick takes the mask of its one treadle: treadle 1 gives 1, treadle 5 gives 5, a pick
    // with no treadle gives 0, treadle 6 gives 10 and treadle 2 gives 2.
    EXPECT_EQ(liftsOf(d), (Masks{1, 5, 0, 10, 2}));
    EXPECT_EQ(pickColorsOf(d), Ints(5, 1));
    EXPECT_FALSE(d.hasNotes);  // the file ends after the palette
    EXPECT_TRUE(d.losses.empty());
}

TEST(WpoReader, SeveralTreadlesPerPickOnASinkingShedOf17Shafts) {
    WV_File d;
    ASSERT_TRUE(loadWPO(d, fixture("wpo_v7_several_sinking.wpo"))) << d.errorString;
    EXPECT_EQ(d.numHarness, 17);
    // The mask of all 17 shafts. A pick's sunk shafts are cleared from it to give the shafts it
    // lifts.
    const int32_t all = 0x1FFFF;
    // Treadle 1 sinks 33 30 00 (shafts 1, 2, 5, 6, 13, 14); treadle 2 sinks
    // shaft 17 (bit 17 of 00 00 03 is past the 17 shafts and ignored).
    // Pick 1 presses treadle 1, pick 2 treadles 2 and 10, pick 3 none.
    EXPECT_EQ(liftsOf(d), (Masks{all & ~0x3033, all & ~0x10200, all}));
    EXPECT_EQ(pickColorsOf(d), (Ints{0, 1, 0}));
    EXPECT_EQ(d.warp->Count(), 17);
    EXPECT_FALSE(d.hasNotes);
    EXPECT_FALSE(d.hasTieUp);
    // Pick 2 presses two treadles and pick 3 none, so neither matches one treadle. Both are read
    // as lifts, counted from pick 2.
    EXPECT_EQ(d.losses,
              (Lines{"sinking shed: read as the shafts lifted (the shafts not sunk)",
                     "picks no single treadle weaves, read as a lift plan without the tie-up: 2 "
                     "picks, the first pick 2"}));
}

TEST(WpoReader, ShaftsAbove32AndTreadlesAbove64) {
    WV_File d;
    ASSERT_TRUE(loadWPO(d, fixture("wpo_limits.wpo"))) << d.errorString;
    // The file has 40 shafts (see the first loss line); the draft keeps 32.
    EXPECT_EQ(d.numHarness, 32);
    // Ends 2 and 3 were on shafts above 32, so they lose their shaft and read as 0.
    EXPECT_EQ(shaftsOf(d), (Ints{1, 0, 0}));
    // Treadle 1 lifts shafts 1 and 35, treadle 70 shaft 2: the lifts come
    // from the whole tie-up, which then weaves no pick of treadle 70.
    EXPECT_EQ(liftsOf(d), (Masks{1, 2}));
    EXPECT_EQ(d.losses,
              (Lines{"40 shafts: shafts above 32 dropped",
                     "a shaft above 32 dropped: 2 ends, the first end 2",
                     "70 treadles: the tie-up of treadles above 64 dropped (the lifts are kept)",
                     "picks no single treadle weaves, read as a lift plan without the tie-up: "
                     "pick 2"}));
}

TEST(WpoReader, EveryVersionReadsItsPaletteScale) {
    // Before version 4 the levels are 0-63; a version above 7 is read and noted.
    const struct {
        int version;
        int level;
        uint8_t expected;
        Lines losses;
    } cases[] = {
        {1, 63, 255, {}},  {2, 32, DacToByte(32), {}},
        {3, 1, 4, {}},     {4, 200, 200, {}},
        {5, 63, 63, {}},   {6, 0, 0, {}},
        {7, 255, 255, {}}, {9, 77, 77, {"file version 9, newer than 7: read as version 7"}},
    };
    for (const auto& c : cases) {
        // Each case builds a two-colour lift plan at that version, with every level byte set to
        // the case's level.
        Loaded l(liftPlanFile(c.version, 2, c.level));
        ASSERT_TRUE(l.ok) << c.version << ": " << l.draft.errorString;
        // Versions 1 to 3 scale six-bit levels to bytes, so 63 gives 255 and 1 gives 4. From
        // version 4 the byte is kept, so 63 stays 63.
        EXPECT_EQ(l.draft.palette->Item(2), (ColorData{c.expected, c.expected, c.expected}))
            << c.version;
        // The file writes no entry 3, so it keeps the value of a default ColorCol.
        EXPECT_EQ(l.draft.palette->Item(3), ColorCol().Item(3)) << c.version;
        EXPECT_EQ(liftsOf(l.draft), (Masks{3})) << c.version;
        EXPECT_EQ(l.draft.losses, c.losses) << c.version;
    }
    WV_File old;
    ASSERT_TRUE(loadWPO(old, fixture("wpo_v3_dac.wpo"))) << old.errorString;
    EXPECT_EQ(old.palette->Item(1), (ColorData{0, 255, 255}));
    // Versions below 4 use the six-bit scale in this fixture too: the parts at 60 and 3 are
    // scaled, and the top level becomes 255.
    EXPECT_EQ(old.palette->Item(16), (ColorData{DacToByte(60), DacToByte(3), 255}));
    EXPECT_EQ(endColorsOf(old), (Ints{15, 14}));
    EXPECT_EQ(old.notes, "Old");
}

// Before version 4 a level above 63 is taken as 63: in the filler after the
// colours (FF FF FF) silently, elsewhere with a loss line.
TEST(WpoReader, SixBitLevelsAbove63AreTakenAs63) {
    // Three grey colours at level 10 in version 3. Its last three bytes, the filler after the
    // colours, are then set to FF.
    std::string filler = liftPlanFile(3, 3, 10);
    filler.replace(filler.size() - 3, 3, "\xFF\xFF\xFF");
    Loaded white(filler);
    ASSERT_TRUE(white.ok) << white.draft.errorString;
    // The filler's FF is taken as 63 and scaled to 255, with no loss line, unlike a level above 63
    // among the colours.
    EXPECT_EQ(white.draft.palette->Item(3), (ColorData{255, 255, 255}));
    EXPECT_EQ(white.draft.palette->Item(1),
              (ColorData{DacToByte(10), DacToByte(10), DacToByte(10)}));
    EXPECT_TRUE(white.draft.losses.empty());

    std::string early = liftPlanFile(2, 3, 10);
    // size - 5 is the middle byte of the second-to-last triple.
    early[early.size() - 5] = '\x50';  // green of colour 1
    Loaded clamped(early);
    ASSERT_TRUE(clamped.ok) << clamped.draft.errorString;
    // 0x50 is 80, above 63. It is taken as 63, which scales to 255, and one loss line names the
    // colour.
    EXPECT_EQ(clamped.draft.palette->Item(2).green, 255);
    EXPECT_EQ(clamped.draft.losses,
              (Lines{"palette levels above 63 read as 63, the first in colour 1"}));
}

// The description is the file name, its letters in the draft's code page.
TEST(WpoReader, DescriptionFromAFileNameInAnyLetters) {
    // Each UTF-8 letter in a name becomes one byte of the code page, two-byte and three-byte
    // letters alike. A letter the code page lacks becomes '?'.
    const std::pair<std::string, std::string> cases[] = {
        {"Tiss\xC3\xA9 \xE2\x82\xAC.wpo", "Tiss\xE9 \x80"},
        {"\xCE\xA9mega.wpo", "?mega"},
        {"latin\xE9.wpo", "latin\xE9"},  // not UTF-8: kept as it is
    };
    for (const auto& [name, description] : cases) {
        // Every case writes the same valid version-7 file; only the file name changes.
        Loaded l(liftPlanFile(7, 2, 9), name);
        ASSERT_TRUE(l.ok) << l.draft.errorString;
        EXPECT_EQ(l.draft.description, description);
    }
}

TEST(WpoReader, DamagedAndTruncatedFilesAreRefusedWithTheirMessage) {
    const std::string good = liftPlanFile(7, 2, 9);
    // Copies the good file and overwrites consecutive bytes from offset, one per value.
    auto patched = [&](size_t offset, std::initializer_list<int> values) {
        std::string s = good;
        for (int v : values) s[offset++] = static_cast<char>(v);
        return s;
    };
    // The RTF text passes the first-byte check, since it begins with '{', the header's byte 123.
    // Its third byte 'r' is then read as type 114; "{}" is too short to hold a header.
    const std::pair<std::string, std::string> cases[] = {
        {"", "T.WPO is not a WeavePoint file"},
        {"{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times;}}",
         "T.WPO: unknown WeavePoint file type 114"},
        {"{}", "T.WPO: the file ends inside the header"},
        {patched(0, {'z'}), "T.WPO is not a WeavePoint file"},
        {patched(1, {0}), "T.WPO: unknown WeavePoint file version 0"},
        {patched(2, {103}), "T.WPO: unknown WeavePoint file type 103"},
        {patched(24, {0xFF, 0xFF}), "T.WPO: the file ends inside the threading"},
        {patched(28, {0x80, 0}), "T.WPO: the file ends inside the warp colours"},
        {good.substr(0, 36), "T.WPO: the file ends inside the lift plan"},
        {good.substr(0, 60), "T.WPO: the file ends inside the translation grids"},
        {good.substr(0, good.size() - 1), "T.WPO: the file ends inside the palette"},
        {patched(31, {2}), "T.WPO: end 2 has colour 2, beyond the palette of 2 colours"},
    };
    // Every refusal leaves ok false, sets errorNumber to 32768 and prefixes the message with the
    // file name in capitals.
    for (const auto& [bytes, message] : cases) {
        Loaded l(bytes);
        EXPECT_FALSE(l.ok) << message;
        EXPECT_EQ(l.draft.errorNumber, 32768) << message;
        EXPECT_EQ(l.draft.errorString, message);
    }
    WV_File cut;
    EXPECT_FALSE(loadWPO(cut, fixture("wpo_truncated.wpo")));
    EXPECT_EQ(cut.errorString, "WPO_TRUNCATED.WPO: the file ends inside the palette");
}

TEST(WpoReader, ATreadleAboveTheTieUpIsRefusedAndOverlongNotesAreIgnored) {
    std::string tieUp = readFile(fixture("wpo_v7_tieup.wpo"));
    // The treadling of 5 picks follows the 6 tie-up bytes: pick 3 presses treadle 7.
    const size_t treadling = tieUp.find(std::string("\x00\x05\x01\x05\x00", 5));
    ASSERT_NE(treadling, std::string::npos);
    // Offset 4 past the match is pick 3's byte, 0 (no treadle). Setting it to 7, one past the 6
    // treadles, makes the load fail.
    tieUp[treadling + 4] = 7;
    Loaded bad(tieUp);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.draft.errorString,
              "T.WPO: pick 3 presses treadle 7, above the 6 treadles of the draft");

    // The notes claim 9 bytes, big-endian 00 09, but only the 5 of "short" follow. The load still
    // succeeds, without notes and with one loss line.
    Loaded notes(liftPlanFile(7, 2, 9, std::string("\x00\x09short", 7)));
    ASSERT_TRUE(notes.ok) << notes.draft.errorString;
    EXPECT_FALSE(notes.draft.hasNotes);
    EXPECT_EQ(notes.draft.losses,
              (Lines{"notes: their length runs past the end of the file; not read"}));
}
