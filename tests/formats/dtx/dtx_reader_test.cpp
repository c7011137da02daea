// Reading Fiberworks PCW 4.x .dtx drafts.

#include "formats/dtx/dtx_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/draft_io.h"
#include "support/draft_views.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

using Ints = std::vector<int>;
using Masks = std::vector<int32_t>;
using Lines = std::vector<std::string>;

// The constructor writes text to a temporary file under the given name and loads it. ok holds
// loadDTX's result. dir is a member, so the file lasts as long as the draft. The default name
// t.dtx appears as T.DTX in error messages.
struct Loaded {
    TempDir dir;
    WV_File draft;
    bool ok = false;
    explicit Loaded(const std::string& text, const std::string& name = "t.dtx") {
        writeFile(dir.file(name), text);
        ok = loadDTX(draft, dir.file(name));
    }
};

}  // namespace

TEST(DtxReader, TreadledDraftWithCompoundPicksPaletteAndNotes) {
    StatusRecorder status;
    ScriptedQuestions q;
    Host host(q, &status);
    host.StatusText = "Converting DTX_TREADLED.DTX";
    WV_File d(host);
    ASSERT_TRUE(loadDTX(d, fixture("dtx_treadled.dtx"))) << d.errorString;

    EXPECT_EQ(d.numHarness, 4);
    EXPECT_EQ(shaftsOf(d), (Ints{1, 2, 3, 4, 1, 2, 3, 4}));
    EXPECT_EQ(endColorsOf(d), (Ints{2, 2, 3, 3, 2, 2, 3, 3}));
    // The bottom row of the tie-up is shaft 1: treadle 5 ties shafts 1 and 3.
    // "1, 6" "5" "1, 2, 4" "1,3,4" "2, 3, 4" "0" and, across a line break, "1,0,4".
    EXPECT_EQ(liftsOf(d), (Masks{11, 5, 11, 13, 14, 0, 9}));
    // Picks on several treadles: a lift plan, so no writer loses them.
    EXPECT_FALSE(d.hasTieUp);
    EXPECT_EQ(pickColorsOf(d), (Ints{4, 5, 4, 5, 4, 5, 4}));

    ASSERT_TRUE(d.hasColorPalette);
    EXPECT_EQ(d.palette->Item(1), (ColorData{0, 0, 0}));
    EXPECT_EQ(d.palette->Item(3), (ColorData{200, 10, 20}));
    EXPECT_EQ(d.palette->Item(6), (ColorData{128, 128, 128}));
    EXPECT_EQ(d.palette->Item(7), ColorCol().Item(7));  // past the file's colours: default

    EXPECT_EQ(d.description, "two color twill.wif");
    EXPECT_TRUE(d.hasNotes);
    // Note lines are joined with CR LF, and the blank line between them is kept.
    EXPECT_EQ(d.notes, "First line of notes\r\n\r\nAfter a blank line");
    // Losses are listed in the order met: first the lift-plan notice, then the thread spacing,
    // which the record has no field for.
    EXPECT_EQ(d.losses, (Lines{"picks no single treadle weaves, read as a lift plan without the "
                               "tie-up: 5 picks, the first pick 1",
                               "thread spacing: not kept"}));
    // The status line shows the file name in its own case, unlike the upper-case names in errors.
    // The last line shown restores StatusText.
    EXPECT_EQ(status.shown.front(),
              "Reading Weaving Information (dtx_treadled.dtx) -- Converting DTX_TREADLED.DTX");
    EXPECT_EQ(status.shown.back(), "Converting DTX_TREADLED.DTX");
}

TEST(DtxReader, SinkingLiftPlanWithLowerCaseNamesLfAndNoPalette) {
    WV_File d;
    ASSERT_TRUE(loadDTX(d, fixture("dtx_liftplan_sinking.dtx"))) << d.errorString;
    EXPECT_EQ(d.numHarness, 4);
    // Info asks for 6 ends; the threading lists 4.
    EXPECT_EQ(shaftsOf(d), (Ints{4, 3, 2, 1, 0, 0}));
    // Rows 1101, 0011 and 1 sink those shafts: the others are lifted. Info
    // asks for 5 picks: picks past the lift plan lift nothing.
    EXPECT_EQ(liftsOf(d), (Masks{4, 3, 14, 0, 0}));
    EXPECT_FALSE(d.hasTieUp);
    // No palette: the default one, a white warp and a blue weft.
    ASSERT_TRUE(d.hasColorPalette);
    // All 6 ends take colour 15 and all 5 picks take colour 12 from the default palette.
    EXPECT_EQ(endColorsOf(d), Ints(6, 15));
    EXPECT_EQ(pickColorsOf(d), Ints(5, 12));
    EXPECT_EQ(d.palette->Item(16), (ColorData{255, 255, 255}));
    EXPECT_EQ(d.palette->Item(13), (ColorData{0, 0, 255}));
    EXPECT_EQ(d.description, "Caf\xE9 sampler");  // the file's bytes, after a UTF-8 mark
    EXPECT_FALSE(d.hasNotes);
    EXPECT_EQ(d.losses, (Lines{"sinking shed: read as the shafts lifted (the shafts not sunk)"}));
}

TEST(DtxReader, WhatTheRecordCannotHoldIsReadAsFarAsItGoes) {
    WV_File d;
    ASSERT_TRUE(loadDTX(d, fixture("dtx_cr_limits.dtx"))) << d.errorString;
    EXPECT_EQ(d.numHarness, 32);
    // "1,5" keeps 1; 40 is dropped; "33,3" keeps 3; end 5 comes from Info.
    EXPECT_EQ(shaftsOf(d), (Ints{1, 0, 2, 3, 0}));
    // Shafts 1 and 32 kept, 33 and 34 dropped; shaft 32 is the sign bit.
    EXPECT_EQ(liftsOf(d), (Masks{static_cast<int32_t>(0x80000001u), 2}));
    // A warp colour list shorter than the warp: the rest take end 1's colour;
    // no weft colours: palette index 1.
    EXPECT_EQ(endColorsOf(d), (Ints{2, 1, 2, 2, 2}));
    EXPECT_EQ(pickColorsOf(d), (Ints{1, 1}));
    EXPECT_EQ(d.palette->Item(3), (ColorData{70, 80, 90}));
    EXPECT_EQ(d.description, "dtx_cr_limits");
    // Each loss line that covers several items gives their count and the first of them.
    EXPECT_EQ(d.losses, (Lines{"[Threading] appears more than once: only the first is read",
                               "40 shafts: shafts above 32 dropped",
                               "several shafts on an end, the first kept: 2 ends, the first end 1",
                               "a shaft above 32 dropped: 2 ends, the first end 2"}));
}

TEST(DtxReader, TreadlesAbove64AndPalettesAbove256AreCut) {
    // 70 treadles, treadles 2 and 70 tied to shaft 2; 300 colours, pick 1 in colour 299.
    std::string text = "@@StartDTX\n@@Threading\n1 2\n@@Tieup\n01" + std::string(67, '0') + "1\n1" +
                       std::string(69, '0') + "\n@@Treadling\n70 1\n@@Color Palet\n";
    // Writes 300 palette lines, with red cycling 0 to 255. Every line after the 256th is dropped.
    for (int c = 0; c < 300; ++c) text += std::to_string(c % 256) + ",0,0\n";
    text += "@@Weft Colors\n299 3\n@@EndDTX\n";
    Loaded l(text);
    ASSERT_TRUE(l.ok) << l.draft.errorString;
    // The treadle count comes from the tie-up width, 70, and is cut to 64.
    EXPECT_EQ(l.draft.numTieUp, 64);
    // The last row is shaft 1. So treadle 1 ties shaft 1, treadle 2 ties shaft 2, and treadle 3
    // ties nothing.
    EXPECT_EQ(tieUpOf(l.draft, 3), (Masks{1, 2, 0}));
    // Pick 1 is on treadle 70 and still lifts shaft 2 (mask 2), although that treadle's tie-up
    // column is dropped.
    EXPECT_EQ(liftsOf(l.draft), (Masks{2, 1}));
    // Colour 299 becomes 255, the last palette index kept. Colour 3 is unchanged.
    EXPECT_EQ(pickColorsOf(l.draft), (Ints{255, 3}));
    EXPECT_EQ(l.draft.losses,
              (Lines{"70 treadles: the tie-up of treadles above 64 dropped (the lifts are kept)",
                     "300 palette colours: those after 256 dropped (threads of theirs take "
                     "colour 256)"}));
}

TEST(DtxReader, TreadlingWinsOverALiftPlanThatDiffers) {
    // Tie-up rows 01 and 10, with the bottom row as shaft 1: treadle 1 lifts shaft 1 and treadle 2
    // lifts shaft 2.
    const std::string base = "@@StartDTX\n@@Tieup\n01\n10\n@@Treadling\n1 2\n@@Liftplan\n";
    // The lift plan 10, 01 lifts the same shafts pick by pick, so there is no loss line.
    Loaded same(base + "10\n01\n");
    ASSERT_TRUE(same.ok);
    EXPECT_EQ(liftsOf(same.draft), (Masks{1, 2}));
    EXPECT_TRUE(same.draft.losses.empty());
    // A first pick of 11 lifts shafts 1 and 2, where treadle 1 lifts only shaft 1. The tie-up and
    // treadling are kept, with a loss line.
    Loaded other(base + "11\n");
    ASSERT_TRUE(other.ok);
    EXPECT_EQ(liftsOf(other.draft), (Masks{1, 2}));
    EXPECT_TRUE(other.draft.hasTieUp);
    EXPECT_EQ(other.draft.losses,
              (Lines{"[Liftplan] lifts other shafts than the treadling: the treadling is read"}));
}

TEST(DtxReader, AnEmptyTieUpOrTreadlingGivesWayToALiftPlan) {
    WV_File d;
    ASSERT_TRUE(loadDTX(d, fixture("dtx_empty_tieup_liftplan.dtx"))) << d.errorString;
    // Lifts 3 and 12 come from the fixture's lift plan, because its tie-up or treadling is empty.
    EXPECT_EQ(liftsOf(d), (Masks{3, 12}));
    EXPECT_FALSE(d.hasTieUp);
    EXPECT_TRUE(d.losses.empty());

    struct Case {
        std::string weaving;
        Masks lifts;
        bool hasTieUp;
    };
    const Case cases[] = {
        // No tied cell: the lift plan.
        {"@@Tieup\n00\n00\n@@Treadling\n1 2\n@@Liftplan\n11\n01\n", {3, 2}, false},
        // No treadle pressed: the lift plan.
        {"@@Tieup\n01\n10\n@@Treadling\n0 0\n@@Liftplan\n11\n01\n", {3, 2}, false},
        // Both empty and no lift plan: read, lifting nothing.
        {"@@Tieup\n00\n00\n@@Treadling\n1 2\n", {0, 0}, true},
        // A tie-up and a treadling that weave win, as before.
        {"@@Tieup\n01\n10\n@@Treadling\n0 2\n@@Liftplan\n00\n01\n", {0, 2}, true},
    };
    // None of these cases reports a loss: falling back to the lift plan is not counted as one.
    for (const Case& c : cases) {
        Loaded l("@@StartDTX\n" + c.weaving);
        ASSERT_TRUE(l.ok) << c.weaving << l.draft.errorString;
        EXPECT_EQ(liftsOf(l.draft), c.lifts) << c.weaving;
        EXPECT_EQ(l.draft.hasTieUp, c.hasTieUp) << c.weaving;
        EXPECT_TRUE(l.draft.losses.empty()) << c.weaving;
    }
}

TEST(DtxReader, SinkingTieUpIsInvertedAndAPickWithoutATreadleLiftsEveryShaft) {
    // %%shafts 3 sets three shafts, so a pick that sinks nothing lifts all three, mask 7.
    const std::string sinking = "@@StartDTX\n@@Info\n%%shafts 3\n@@Tieup\n%%sinking\n01\n10\n";
    Loaded single(sinking + "@@Treadling\n1 2\n");
    ASSERT_TRUE(single.ok) << single.draft.errorString;
    ASSERT_TRUE(single.draft.hasTieUp);
    // Treadle 1 sinks shaft 1 and lifts shafts 2 and 3 (6). Treadle 2 sinks shaft 2 and lifts
    // shafts 1 and 3 (5).
    EXPECT_EQ(tieUpOf(single.draft, 2), (Masks{6, 5}));
    EXPECT_EQ(liftsOf(single.draft), (Masks{6, 5}));

    Loaded none(sinking + "@@Treadling\n1 0\n");
    ASSERT_TRUE(none.ok) << none.draft.errorString;
    // Pick 2 has no treadle and sinks nothing, so it lifts all shafts, 7. No treadle makes that
    // lift, so the draft becomes a lift plan.
    EXPECT_EQ(liftsOf(none.draft), (Masks{6, 7}));
    EXPECT_FALSE(none.draft.hasTieUp);
    EXPECT_EQ(none.draft.losses,
              (Lines{"sinking shed: read as the shafts lifted (the shafts not sunk)",
                     "picks no single treadle weaves, read as a lift plan without the tie-up: "
                     "pick 2"}));
}

TEST(DtxReader, SinkingPicksPastTheTreadlingLiftNothingAndKeepTheTieUp) {
    WV_File d;
    ASSERT_TRUE(loadDTX(d, fixture("dtx_sinking_short_treadling.dtx"))) << d.errorString;
    // Treadles 1-6 sink {1} {2} {3} {4} {1,3} {2,4}: they lift the other shafts.
    ASSERT_TRUE(d.hasTieUp);
    EXPECT_EQ(tieUpOf(d, 6), (Masks{14, 13, 11, 7, 10, 5}));
    // Treadling 6 5 4 3 2 1; Info asks for 8 picks.
    EXPECT_EQ(liftsOf(d), (Masks{5, 10, 7, 11, 13, 14, 0, 0}));
    EXPECT_EQ(d.losses, (Lines{"sinking shed: read as the shafts lifted (the shafts not sunk)"}));
}

TEST(DtxReader, NotesDropMarkersAndOnlyTheBlankLinesBeforeTheNextSection) {
    const std::string start = "@@StartDTX\r\n@@Liftplan\r\n1\r\n@@Notes\r\n";
    // Lines starting with %% are dropped and leading blanks are stripped. Blank lines inside the
    // notes are kept, while trailing blank lines are dropped whether a section or the end of the
    // file follows. In the third case, dropping %%x leaves two blank lines between a and b.
    const std::pair<std::string, std::string> cases[] = {
        {"%%see below\r\nreal note\r\n@@EndDTX\r\n", "real note"},
        {"\r\nFirst line\r\n  indented\r\n\r\nlast line\r\n%%not a marker?\r\n\r\n\r\n"
         "@@EndDTX\r\n",
         "\r\nFirst line\r\nindented\r\n\r\nlast line"},
        {"a\r\n\r\n%%x\r\n\r\nb\r\n\r\n", "a\r\n\r\n\r\nb"},
        {"\r\n%%only a marker\r\n\r\n@@EndDTX\r\n", ""},
    };
    for (const auto& [notes, text] : cases) {
        Loaded l(start + notes);
        ASSERT_TRUE(l.ok) << notes << l.draft.errorString;
        EXPECT_EQ(l.draft.notes, text) << notes;
        // An empty result leaves hasNotes false.
        EXPECT_EQ(l.draft.hasNotes, !text.empty()) << notes;
    }
}

TEST(DtxReader, GridCharactersOtherThan0And1MarkNothingWithALossLine) {
    struct Case {
        std::string weaving;
        Masks lifts;
        std::string loss;
    };
    // A character other than 0 or 1 counts as a zero but still takes a column. In 0 1 the blank is
    // shaft 2 and the 1 is shaft 3, giving mask 4. The tie-up row 12 is the bottom row (shaft 1)
    // and is read as 10.
    const Case cases[] = {
        {"@@Tieup\n01\n12\n@@Treadling\n1 2\n",
         {1, 2},
         "[Tieup] a character other than 0 and 1 read as not tied: row 2"},
        // CR CR LF line ends; the blanks inside the row are columns: shafts 1 and 5.
        {"@@Liftplan\r\r\n1 0 1 0\r\r\n",
         {17},
         "[Liftplan] a character other than 0 and 1 read as not lifted: pick 1"},
        {"@@Liftplan\n10\n0 1\nx1\n",
         {1, 4, 2},
         "[Liftplan] a character other than 0 and 1 read as not lifted: 2 picks, the first "
         "pick 2"},
    };
    for (const Case& c : cases) {
        Loaded l("@@StartDTX\n" + c.weaving);
        ASSERT_TRUE(l.ok) << c.weaving << l.draft.errorString;
        EXPECT_EQ(liftsOf(l.draft), c.lifts) << c.weaving;
        // Each case yields exactly one loss line, naming the rows or picks hit.
        EXPECT_EQ(l.draft.losses, Lines{c.loss}) << c.weaving;
    }
}

TEST(DtxReader, ColorPaletAndColorPaletteAreOneSection) {
    Loaded l(
        "@@StartDTX\r\n@@Liftplan\r\n10\r\n01\r\n@@Color Palet\r\n1,1,1\r\n2,2,2\r\n"
        "@@Color Palette\r\n3,3,3\r\n@@Weft Colors\r\n1 0\r\n@@EndDTX\r\n");
    ASSERT_TRUE(l.ok) << l.draft.errorString;
    // The second heading is spelled differently but is the same section, so it is skipped and
    // entry 3 keeps the default.
    EXPECT_EQ(l.draft.palette->Item(1), (ColorData{1, 1, 1}));
    EXPECT_EQ(l.draft.palette->Item(2), (ColorData{2, 2, 2}));
    EXPECT_EQ(l.draft.palette->Item(3), ColorCol().Item(3));
    // Weft colour 0 is accepted, because colours are numbered from 0, as the messages in the next
    // test show.
    EXPECT_EQ(pickColorsOf(l.draft), (Ints{1, 0}));
    EXPECT_EQ(l.draft.losses,
              (Lines{"[Color Palette] appears more than once: only the first is read"}));
}

TEST(DtxReader, DamagedFilesAreRefusedWithTheirMessage) {
    const std::string start = "@@StartDTX\n";
    const std::string treadled = start + "@@Tieup\n01\n10\n@@Treadling\n1 2\n";
    const std::string palette = "@@Color Palet\n0,0,0\n9,9,9\n";
    // Nothing, not even blank lines, may come before the start line. A tie-up with no treadling
    // and an empty lift plan counts as neither. Colour messages number from 0 and name [Color
    // Palet] even for a [Color Palette] heading. The treadle limit, 2, is the tie-up width.
    const std::pair<std::string, std::string> cases[] = {
        {"", "T.DTX is not a Fiberworks draft: it does not begin with @@StartDTX"},
        {"\n  \n@@Info\n@@StartDTX\n",
         "T.DTX is not a Fiberworks draft: it does not begin with @@StartDTX"},
        {start + "@@Threading\n1 2\n",
         "T.DTX: the file has neither a lift plan nor a tie-up with a treadling"},
        {start + "@@Tieup\n01\n@@Liftplan\n\n",
         "T.DTX: the file has neither a lift plan nor a tie-up with a treadling"},
        {treadled + palette + "@@Weft Colors\n0 2\n",
         "T.DTX: [Weft Colors] colour 2 is not in the palette of 2 colours"},
        {treadled + palette + "@@Warp Colors\n-1\n",
         "T.DTX: [Warp Colors] colour -1 is not in the palette of 2 colours"},
        {treadled + palette + "@@Warp Colors\n1 x\n",
         "T.DTX: [Warp Colors] end 2: \"x\" is not a colour number"},
        {treadled + "@@Weft Colors\n0\n",
         "T.DTX: [Weft Colors] colours given but the file has no palette"},
        {treadled + "@@Color Palet\n1,2\n",
         "T.DTX: [Color Palet] colour 0: \"1,2\" is not r,g,b with each from 0 to 255"},
        {treadled + "@@Color Palette\n1,2,3\n1,2,256\n",
         "T.DTX: [Color Palet] colour 1: \"1,2,256\" is not r,g,b with each from 0 to 255"},
        {start + "@@Tieup\n01\n10\n@@Treadling\n1 3\n",
         "T.DTX: [Treadling] pick 2: treadle 3 is above the 2 treadles of the draft"},
        {start + "@@Tieup\n01\n10\n@@Treadling\n1,x\n",
         "T.DTX: [Treadling] pick 1: \"x\" is not a treadle number"},
        {treadled + "@@Threading\n1 2a\n",
         "T.DTX: [Threading] end 2: \"2a\" is not a shaft number"},
    };
    for (const auto& [text, message] : cases) {
        Loaded l(text);
        EXPECT_FALSE(l.ok) << text;
        // Every refusal shares error number 32768; only the text differs.
        EXPECT_EQ(l.draft.errorNumber, 32768) << text;
        EXPECT_EQ(l.draft.errorString, message) << text;
    }
}

TEST(DtxReader, ALaTeXSourceIsRefusedAndAMissingFileCannotBeOpened) {
    WV_File d;
    // A TeX source with a .dtx name fails the @@StartDTX check.
    EXPECT_FALSE(loadDTX(d, fixture("dtx_latex.dtx")));
    EXPECT_EQ(d.errorString,
              "DTX_LATEX.DTX is not a Fiberworks draft: it does not begin with @@StartDTX");
    WV_File missing;
    EXPECT_FALSE(loadDTX(missing, fixture("no_such.dtx")));
    // The message names the file in upper case, without its directory.
    EXPECT_EQ(missing.errorString, "NO_SUCH.DTX could not be opened.");
}

// A file larger than any draft can need is refused before it is read: a
// sparse file of gigabytes costs neither the memory nor the time.
TEST(DtxReader, AFileLargerThanAnyDraftNeedsIsRefusedUnread) {
    TempDir dir;
    const std::pair<const char*, std::string> files[] = {
        {"HUGE.DTX", "@@StartDTX\r\n"},
        {"HUGE.WPO", std::string(1, '{')},
    };
    for (const auto& [name, start] : files) {
        const std::string path = dir.file(name);
        writeFile(path, start);
        // Each file gets its format's opening bytes and is then grown sparse to 3 << 30 =
        // 3221225472 bytes.
        std::filesystem::resize_file(path, uintmax_t{3} << 30);
        WV_File d;
        // The size limit depends on the file type: 67108864 bytes for .DTX and 8388608 for .WPO.
        EXPECT_FALSE(ReadDraft(d, path)) << name;
        // name[5] is the first letter after HUGE., D or W, and picks the expected limit.
        EXPECT_EQ(d.errorString, std::string(name) +
                                     " is too large to be a draft (3221225472 bytes; at most " +
                                     (name[5] == 'D' ? "67108864" : "8388608") + ")");
    }
}
