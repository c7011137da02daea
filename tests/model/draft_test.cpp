// The draft record, its collections and the default palette; message box
// buttons.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <tuple>

#include "model/draft.h"
#include "model/host.h"

using namespace korvane;

// A default-constructed WV_File has every count at 0, every has-flag false, empty texts, error
// number 0, and all four collection members test false.
TEST(DraftRecord, NewDraftIsEmpty) {
    WV_File d;
    EXPECT_EQ(d.numWarp, 0);
    EXPECT_EQ(d.numWeft, 0);
    EXPECT_EQ(d.numHarness, 0);
    EXPECT_EQ(d.numTieUp, 0);
    EXPECT_FALSE(d.hasColorPalette || d.hasDescription || d.hasNotes || d.hasTieUp);
    EXPECT_EQ(d.description, "");
    EXPECT_EQ(d.notes, "");
    EXPECT_EQ(d.errorNumber, 0);
    EXPECT_EQ(d.errorString, "");
    EXPECT_FALSE(d.warp || d.weft || d.tieUp || d.palette);
}

TEST(DraftRecord, DescriptionAndNotesSettersKeepTheirLimits) {
    WV_File d;
    // setDescription keeps at most 255 characters and setNotes at most 5119, so 300 'd's come back
    // as 255 and 6000 'n's as 5119.
    d.setDescription(std::string(300, 'd'));
    EXPECT_EQ(d.description, std::string(255, 'd'));
    d.setNotes(std::string(6000, 'n'));
    EXPECT_EQ(d.notes, std::string(5119, 'n'));
    d.setDescription("short");
    EXPECT_EQ(d.description, "short");
    // A text ends at its first NUL.
    d.setDescription(std::string("Rosepath\0\0more", 14));
    EXPECT_EQ(d.description, "Rosepath");
    // The CR LF before the NUL is kept: only the NUL cuts a note, not a line end.
    d.setNotes(std::string("line\r\n\0rest", 11));
    EXPECT_EQ(d.notes, "line\r\n");
}

TEST(Collections, WarpAddAppendsAtNextPosition) {
    WarpCol w;
    // Positions are 1-based, so the first Add lands at Item(1) and the second at Item(2); an
    // identical pair is added again, not merged.
    w.Add(3, 7);
    w.Add(3, 7);
    ASSERT_EQ(w.Count(), 2);
    EXPECT_EQ(w.Item(1).harness, 3);
    EXPECT_EQ(w.Item(2).color, 7);
    w.Item(2).harness = 5;  // in-place access
    EXPECT_EQ(w.Item(2).harness, 5);
    // Removing position 1 moves the later item down, so the former second item, with harness 5, is
    // now Item(1).
    w.Remove(1);
    EXPECT_EQ(w.Count(), 1);
    EXPECT_EQ(w.Item(1).harness, 5);
}

TEST(Collections, ItemOutsideOneToCountFails) {
    WeftCol w;
    w.Add(-1, 8);
    // Item accepts only 1 to Count, so both 0 and Count + 1 throw std::out_of_range.
    EXPECT_THROW(w.Item(0), std::out_of_range);
    EXPECT_THROW(w.Item(2), std::out_of_range);
    EXPECT_EQ(w.Item(1).harness, -1);  // shaft 32 lifted survives as a bit pattern
    TieUpCol t;
    // A tie-up holds 64 positions and a palette 256, so 65 and 257 are one past their ends.
    EXPECT_THROW(t.Item(65), std::out_of_range);
    ColorCol c;
    EXPECT_THROW(c.Item(257), std::out_of_range);
}

TEST(Collections, NewTieUpHas64EmptyTreadles) {
    TieUpCol t;
    // Unlike the warp and weft collections, which start empty, a tie-up starts full, with 64
    // treadles set to 0.
    ASSERT_EQ(t.Count(), 64);
    for (const TieUpData& tr : t) EXPECT_EQ(tr.treadle, 0);
    t.Item(1).treadle = 9;
    EXPECT_EQ(t.Item(1).treadle, 9);
}

TEST(DefaultPalette, KnownPositions) {
    ColorCol c;
    ASSERT_EQ(c.Count(), 256);
    // Each case is a 1-based palette position and its expected red, green and blue.
    const std::tuple<int, ColorData> cases[] = {
        {1, {0, 0, 0}},         {8, {192, 192, 192}},   {9, {128, 128, 128}},
        {14, {255, 0, 255}},    {16, {255, 255, 255}},  {17, {192, 220, 192}},
        {18, {166, 202, 240}},  {160, {102, 204, 102}}, {242, {165, 0, 33}},
        {255, {255, 251, 240}}, {256, {160, 160, 164}},
    };
    for (const auto& [pos, colour] : cases) EXPECT_EQ(c.Item(pos), colour) << "position " << pos;
}

TEST(DefaultPalette, NoColourTwiceAndEachCollectionHasItsOwn) {
    ColorCol a;
    std::set<std::tuple<int, int, int>> seen;
    // A set of 256 distinct triples from 256 entries means no colour appears twice.
    for (const ColorData& c : a) seen.insert({c.red, c.green, c.blue});
    EXPECT_EQ(seen.size(), 256u);
    // Changing a's first colour leaves a new collection b with black at position 1, so the
    // collections share no palette storage.
    a.Item(1) = ColorData{1, 2, 3};
    ColorCol b;
    EXPECT_EQ(b.Item(1), (ColorData{0, 0, 0}));
}

// Enter and Escape in a message box: the set buttons when the box has them,
// else the first button and the cautious answer.
TEST(MessageBoxButtons, DefaultAndEscapeButtons) {
    struct Case {
        MsgButtons buttons;
        std::optional<MsgResult> setDefault, setEscape;
        MsgResult enter, escape;
    };
    // Without set buttons, Enter gives the first button and Escape the cautious one: Ok for Ok, No
    // for YesNo, Cancel for YesNoCancel.
    const Case cases[] = {
        {MsgButtons::Ok, std::nullopt, std::nullopt, MsgResult::Ok, MsgResult::Ok},
        {MsgButtons::YesNo, std::nullopt, std::nullopt, MsgResult::Yes, MsgResult::No},
        {MsgButtons::YesNoCancel, std::nullopt, std::nullopt, MsgResult::Yes, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::No, MsgResult::Yes, MsgResult::No, MsgResult::Yes},
        {MsgButtons::YesNoCancel, MsgResult::Cancel, MsgResult::No, MsgResult::Cancel,
         MsgResult::No},
        // A button the box does not have is ignored.
        {MsgButtons::YesNo, MsgResult::Cancel, MsgResult::Ok, MsgResult::Yes, MsgResult::No},
    };
    for (const Case& c : cases) {
        MessageBox box;
        box.buttons = c.buttons;
        box.defaultButton = c.setDefault;
        box.escapeButton = c.setEscape;
        EXPECT_EQ(DefaultButton(box), c.enter);
        EXPECT_EQ(EscapeButton(box), c.escape);
        // SilentQuestions answers each box with its Escape button, as if the user had cancelled.
        SilentQuestions silent;
        EXPECT_EQ(silent.messageBox(box), c.escape);
    }
}
