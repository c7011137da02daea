// What each writer will lose, known before it writes.

#include "formats/write_losses.h"

#include <gtest/gtest.h>

#include <functional>

#include "formats/format_table.h"

using namespace korvane;

namespace {

// A plain draft every format holds: 4 shafts, 2 treadles, 4 ends and 4
// picks woven on the treadles, colours below 16, default palette.
void plainDraft(WV_File& d) {
    d.numHarness = 4;
    d.numTieUp = 2;
    d.hasTieUp = true;
    d.tieUp.emplace();
    // Treadle 1 lifts shafts 1 and 2, and treadle 2 lifts shafts 3 and 4. The picks below
    // alternate between exactly these masks, so every pick is on a treadle.
    d.tieUp->Item(1).treadle = 0b0011;
    d.tieUp->Item(2).treadle = 0b1100;
    d.warp.emplace();
    // A straight draw over shafts 1 to 4, every end in colour 13.
    for (uint8_t s = 1; s <= 4; ++s) d.warp->Add(s, 13);
    d.weft.emplace();
    // k = 0 gives 0b0011 and k = 1 gives 0b1100, every pick in colour 8.
    for (int k = 0; k < 4; ++k) d.weft->Add(k % 2 ? 0b1100 : 0b0011, 8);
    // The counts match the list sizes; the helpers below grow both together.
    d.numWarp = 4;
    d.numWeft = 4;
    d.hasColorPalette = true;
    // A default palette, so no entry differs from the defaults.
    d.palette.emplace();
}

void addEnds(WV_File& d, int count) {
    // Added ends repeat end 1 (shaft 1, colour 13), so only the count can cross a limit.
    for (int i = 0; i < count; ++i) d.warp->Add(1, 13);
    d.numWarp += count;
}

void addPicks(WV_File& d, int count) {
    // Added picks reuse treadle 1's mask, so they add no treadle or colour loss.
    for (int i = 0; i < count; ++i) d.weft->Add(0b0011, 8);
    d.numWeft += count;
}

// One expectation: a label for failure output, the format code, a change applied to a fresh plain
// draft, and the loss lines expected, in order.
struct LossCase {
    const char* name;
    int16_t format;
    std::function<void(WV_File&)> change;
    std::vector<std::string> expected;
};

}  // namespace

TEST(WriteLosses, APlainDraftLosesNothingAnywhere) {
    WV_File d;
    plainDraft(d);
    // The untouched plain draft gives an empty list for each of the four format codes.
    for (int16_t code : {kFormatWV, kFormatWIF, kFormatDES, kFormatPatternland})
        EXPECT_EQ(WriteLosses(d, code, Options{}), std::vector<std::string>{}) << code;
}

TEST(WriteLosses, EachKindOfLoss) {
    const LossCase cases[] = {
        {"DES ends and picks over the limit",
         kFormatDES,
         [](WV_File& d) {
             // 4 + 2400 = 2404 ends and 4 + 4800 = 4804 picks, one over each DES limit.
             addEnds(d, 2400);
             addPicks(d, 4800);
         },
         {"ends after the 2400th are not kept (the draft has 2404)",
          "picks after the 4800th are not kept (the draft has 4804)"}},
        {"Patternland ends and picks over the limit",
         kFormatPatternland,
         [](WV_File& d) {
             // 4 + 997 = 1001 ends and 4 + 797 = 801 picks, one over each Patternland limit.
             addEnds(d, 997);
             addPicks(d, 797);
         },
         {"ends after the 1000th are not kept (the draft has 1001)",
          "picks after the 800th are not kept (the draft has 801)"}},
        {"DES colours above 16",
         kFormatDES,
         [](WV_File& d) {
             // Colour 16 already counts as above 16 here; with 200 that makes 2 ends.
             d.warp->Item(2).color = 16;
             d.warp->Item(3).color = 200;
             d.weft->Item(1).color = 20;
         },
         {"2 ends in colours above 16 are written in colour 14",
          "1 picks in colours above 16 are written in colour 9"}},
        {"Patternland colours above 16",
         kFormatPatternland,
         [](WV_File& d) { d.weft->Item(4).color = 31; },
         {"1 picks in colours above 16 are written in colour 9"}},
        {"palette entries beyond 16 that differ from the defaults",
         kFormatDES,
         [](WV_File& d) {
             // One entry past 16 that differs is enough for the whole range 17 to 256 to be
             // reported.
             d.palette->Item(200) = ColorData{1, 2, 3};
         },
         {"palette entries 17 to 256 are not kept (the format holds 16)"}},
        {"WIF keeps 16 table entries when no colour is above 15",
         kFormatWIF,
         [](WV_File& d) {
             // No end or pick uses a colour above 15, so WIF writes 16 entries and the change to
             // entry 17 is lost.
             d.palette->Item(17) = ColorData{1, 2, 3};
         },
         {"palette entries 17 to 256 are not kept (the format holds 16)"}},
        {"WIF keeps 256 entries once a colour is above 15",
         kFormatWIF,
         [](WV_File& d) {
             d.palette->Item(17) = ColorData{1, 2, 3};
             // An end in colour 16 makes WIF write all 256 entries, so entry 17 is kept and
             // nothing is lost.
             d.warp->Item(1).color = 16;
         },
         {}},
        {"WIF lifts above the shaft count",
         kFormatWIF,
         [](WV_File& d) { d.weft->Item(1).harness = 0b10011; },
         {"lifts of shafts above 4 (the draft's shaft count) are not written"}},
        {"DES lift plan bytes hold 8 shafts for 4",
         kFormatDES,
         [](WV_File& d) {
             // With no tie-up, DES writes one lift-plan byte per pick. That holds shafts 1 to 8
             // though the draft has 4, so only 0x100, shaft 9, is lost.
             d.hasTieUp = false;
             d.weft->Item(1).harness = 0x100;
         },
         {"lifts of shafts above 8 are not kept"}},
        {"DES picks on no treadle",
         kFormatDES,
         [](WV_File& d) {
             // 0b0101 lifts shafts 1 and 3, which neither treadle's mask matches.
             d.weft->Item(2).harness = 0b0101;
             // A zero mask is no loss, so only pick 2 is reported.
             d.weft->Item(3).harness = 0;  // lifting nothing is no loss
         },
         {"1 picks lift shafts that no treadle of the tie-up lifts; they are written without "
          "a treadle"}},
        {"Patternland lift lists as long as the shaft count",
         kFormatPatternland,
         [](WV_File& d) { d.weft->Item(1).harness = 0b11111; },
         {"lifts of more than 4 shafts (the draft's shaft count) lose their highest shafts"}},
        {"DES description cut",
         kFormatDES,
         [](WV_File& d) {
             d.hasDescription = true;
             // The string has 30 characters; the loss line quotes the first 28, ending in a space.
             d.description = "A description of thirty-one ch";
         },
         {"the description is cut to 28 characters: \"A description of thirty-one \""}},
        {"DES drops the notes",
         kFormatDES,
         [](WV_File& d) {
             d.hasNotes = true;
             d.notes = "n";
         },
         {"the notes are not written"}},
        {"WIF drops description and notes",
         kFormatWIF,
         [](WV_File& d) {
             d.hasDescription = d.hasNotes = true;
             d.description = "d";
             d.notes = "n";
         },
         {"the description is not written", "the notes are not written"}},
        {"Patternland drops the texts",
         kFormatPatternland,
         [](WV_File& d) {
             d.hasDescription = true;
             d.description = "d";
         },
         {"the description is not written"}},
        {"WV keeps texts of any length",
         kFormatWV,
         [](WV_File& d) {
             d.hasDescription = d.hasNotes = true;
             // 300 characters of description give WV no loss line.
             d.description = std::string(300, 'x');
             d.notes = "n";
         },
         {}},
        {"Patternland turns a lift plan into a tie-up",
         kFormatPatternland,
         [](WV_File& d) {
             d.hasTieUp = false;
             // Pick 3 now lifts shafts 2 and 3, a third mask besides 0b0011 and 0b1100, so three
             // treadles are needed.
             d.weft->Item(3).harness = 0b0110;
         },
         {"the lift plan is turned into a tie-up of 3 treadles"}},
        {"Patternland turns a lift plan of one lift into one treadle",
         kFormatPatternland,
         [](WV_File& d) {
             d.hasTieUp = false;
             for (WeftData& p : *d.weft) p.harness = 0b0011;
         },
         {"the lift plan is turned into a tie-up of 1 treadle"}},
        {"Patternland with more than 64 lifts",
         kFormatPatternland,
         [](WV_File& d) {
             d.hasTieUp = false;
             // With 8 shafts, every lift from 1 to 65 fits (65 reaches shaft 7), so only the
             // treadle limit is reported.
             d.numHarness = 8;
             // The masks 1 to 65 include 3 and 12, the plain picks' masks, so there are 65
             // different lifts, one more than 64.
             for (int lift = 1; lift <= 65; ++lift) d.weft->Add(lift, 8);
             d.numWeft += 65;
         },
         {"the lift plan has 65 different lifts, more than 64 treadles: the weft file has no "
          "tie-up and no treadling"}},
    };
    for (const LossCase& c : cases) {
        WV_File d;
        // Each case starts from a fresh plain draft, so only its own change can produce loss
        // lines.
        plainDraft(d);
        c.change(d);
        EXPECT_EQ(WriteLosses(d, c.format, Options{}), c.expected) << c.name;
    }
}

TEST(WriteLosses, WifForOtherProgramsKeepsTextsAndShafts) {
    WV_File d;
    plainDraft(d);
    d.hasDescription = d.hasNotes = true;
    d.description = "d";
    d.notes = "n";
    // Shaft 5 lies above the draft's 4. The writer for other programs keeps it, as it keeps both
    // texts.
    d.tieUp->Item(1).treadle = 0b10011;  // shaft 5, above the draft's 4
    // Picks 1 and 3 take treadle 1's new mask, so every pick still matches a treadle.
    for (int k = 1; k <= 4; k += 2) d.weft->Item(k).harness = 0b10011;
    Options options;
    options.WifWriteCompat = true;
    EXPECT_EQ(WriteLosses(d, kFormatWIF, options), std::vector<std::string>{});
}

// What the writer for other programs does lose; it keeps all 256 palette
// entries, which the standard writer cuts to 16.
TEST(WriteLosses, WifForOtherPrograms) {
    std::string hundredOne;
    // 101 lines, each ending in CR LF: one more than the 100 read back.
    for (int i = 1; i <= 101; ++i) hundredOne += "line " + std::to_string(i) + "\r\n";
    const std::vector<LossCase> cases = {
        {"palette entry 17 set", kFormatWIF, [](WV_File& d) { d.palette->Item(17).red ^= 1; }, {}},
        {"a pick on no treadle's tie-up",
         kFormatWIF,
         [](WV_File& d) {
             // Picks 2 and 4 match neither treadle, so the count in the loss line is 2.
             d.weft->Item(2).harness = 0b0111;
             d.weft->Item(4).harness = 0b1111;
         },
         {"the tie-up and treadling are not written, only the lift plan: 2 picks lift shafts that "
          "no treadle of the tie-up lifts"}},
        {"a pick lifting nothing", kFormatWIF, [](WV_File& d) { d.weft->Item(2).harness = 0; }, {}},
        {"a description of two lines",
         kFormatWIF,
         [](WV_File& d) {
             d.hasDescription = true;
             // A lone CR ends the first line, so only "Line A" is written.
             d.description = "Line A\rLine B";
         },
         {"the description keeps its first line only: \"Line A\""}},
        {"a description ending in a line break",
         kFormatWIF,
         [](WV_File& d) {
             d.hasDescription = true;
             // The break only ends the single line, so nothing is dropped.
             d.description = "Line A\r\n";
         },
         {}},
        {"a description whose first line is empty",
         kFormatWIF,
         [](WV_File& d) {
             d.hasDescription = true;
             // A leading LF leaves the first line empty, so no description is written at all.
             d.description = "\nLine B";
         },
         {"the description is not written (its first line is empty)"}},
        {"empty note lines",
         kFormatWIF,
         [](WV_File& d) {
             d.hasNotes = true;
             // One empty line falls between a and b and two between b and c, giving 3.
             d.notes = "a\r\n\r\nb\r\n\r\n\r\nc\r\n";
         },
         {"3 empty lines of the notes are not written"}},
        {"101 note lines",
         kFormatWIF,
         [&](WV_File& d) {
             d.hasNotes = true;
             // hundredOne is captured by reference; it outlives cases and the loop that calls the
             // lambdas.
             d.notes = hundredOne;
         },
         {"note lines after the 100th (101 in all) are written, but Korvane reads back 100"}},
    };
    Options compat;
    compat.WifWriteCompat = true;
    for (const LossCase& c : cases) {
        WV_File d;
        plainDraft(d);
        c.change(d);
        EXPECT_EQ(WriteLosses(d, c.format, compat), c.expected) << c.name;
    }
}
