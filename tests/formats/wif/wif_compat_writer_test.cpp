// Writing WIF for other programs: the rules of the file, and drafts that
// come back from it whichever way Korvane reads it.

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

std::string writtenCompat(WV_File& d) {
    TempDir dir;
    d.host().options.WifWriteCompat = true;
    EXPECT_TRUE(d.saveWIF11(dir.file("out.wif"))) << d.errorString;
    return readFile(dir.file("out.wif"));
}

// 4 shafts, treadles 1 (shafts 1, 2) and 2 (3, 4); ends on shafts 1 and 6 in
// colours 13 and 0; picks on treadle 1 and 2 in colours 8 and 1.
void treadledDraft(WV_File& d) {
    d.numHarness = 4;
    d.numTieUp = 2;
    d.hasTieUp = true;
    d.tieUp.emplace();
    d.tieUp->Item(1).treadle = 0x3;
    d.tieUp->Item(2).treadle = 0xC;
    d.numWarp = 2;
    d.warp.emplace();
    d.warp->Add(1, 13);
    d.warp->Add(6, 0);
    d.numWeft = 2;
    d.weft.emplace();
    d.weft->Add(0x3, 8);
    d.weft->Add(0xC, 1);
}

constexpr const char* kHeader =
    "[WIF]\r\nVersion=1.1\r\nDate=April 20, 1997\r\nDevelopers=info@korvane.org\r\n"
    "Source Program=Korvane\r\nSource Version=1.0.32\r\n\r\n";

std::string defaultTable16() {
    const ColorCol defaults;
    std::string t = "[COLOR PALETTE]\r\nEntries=16\r\nRange=0,255\r\n\r\n[COLOR TABLE]\r\n";
    for (int i = 1; i <= 16; ++i) {
        const ColorData& c = defaults.Item(i);
        t += std::to_string(i) + "=" + std::to_string(c.red) + "," + std::to_string(c.green) + "," +
             std::to_string(c.blue) + "\r\n";
    }
    return t;
}

}  // namespace

// Section order, [WEAVING] Rising Shed and a shaft count of at least the
// highest shaft used, yarn values, plain colour positions, title and notes,
// the default palette of a draft without one, an entry for every end and
// pick, a treadling with its tie-up, flags only for sections with entries.
TEST(WifCompatWriter, TreadledDraftInTheExportersOrder) {
    WV_File d;
    treadledDraft(d);
    d.hasDescription = d.hasNotes = true;
    d.description = "Twill";
    d.notes = "first\r\nsecond\r\n";
    const std::string yarn = "Units=centimeters\r\nSpacing=0.1\r\nThickness=0.1\r\n";
    EXPECT_EQ(writtenCompat(d),
              std::string(kHeader) +
                  "[CONTENTS]\r\nWeaving=True\r\nWarp=True\r\nWeft=True\r\nText=True\r\n"
                  "Color Palette=True\r\nColor Table=True\r\nTieUp=True\r\nTreadling=True\r\n"
                  "Threading=True\r\nWarp Colors=True\r\nWeft Colors=True\r\nNotes=True\r\n\r\n"
                  "[TEXT]\r\nTitle=Twill\r\n\r\n"
                  "[WEAVING]\r\nShafts=6\r\nTreadles=2\r\nRising Shed=True\r\n\r\n"
                  "[WARP]\r\nThreads=2\r\nColor=14\r\n" +
                  yarn + "\r\n[WEFT]\r\nThreads=2\r\nColor=9\r\n" + yarn + "\r\n" +
                  defaultTable16() +
                  "\r\n[TIEUP]\r\n1=1,2\r\n2=3,4\r\n"
                  "\r\n[THREADING]\r\n1=1\r\n2=6\r\n"
                  "\r\n[TREADLING]\r\n1=1\r\n2=2\r\n"
                  "\r\n[WARP COLORS]\r\n1=14\r\n2=1\r\n"
                  "\r\n[WEFT COLORS]\r\n1=9\r\n2=2\r\n"
                  "\r\n[NOTES]\r\n1=first\r\n2=second\r\n");
}

// A pick that no treadle makes: the lift plan alone, with no treadles.
TEST(WifCompatWriter, LiftPlanAloneWhenAPickIsNoTreadle) {
    WV_File d;
    treadledDraft(d);
    d.weft->Item(2).harness = 0x80000005;  // shafts 1, 3 and 32
    const std::string file = writtenCompat(d);
    EXPECT_NE(file.find("[CONTENTS]\r\nWeaving=True\r\nWarp=True\r\nWeft=True\r\n"
                        "Color Palette=True\r\nColor Table=True\r\nTieUp=False\r\n"
                        "Treadling=False\r\nLiftplan=True\r\nThreading=True\r\n"),
              std::string::npos);
    EXPECT_NE(file.find("[WEAVING]\r\nShafts=32\r\nTreadles=0\r\nRising Shed=True\r\n"),
              std::string::npos);
    EXPECT_NE(file.find("\r\n[THREADING]\r\n1=1\r\n2=6\r\n\r\n[LIFTPLAN]\r\n1=1,2\r\n2=1,3,32\r\n"
                        "\r\n[WARP COLORS]"),
              std::string::npos);
    EXPECT_EQ(file.find("[TIEUP]"), std::string::npos);
    EXPECT_EQ(file.find("[TREADLING]"), std::string::npos);
    EXPECT_EQ(file.find("[TEXT]"), std::string::npos);
    EXPECT_EQ(file.find("[NOTES]"), std::string::npos);
}

// Drafts written for other programs come back the same with either reading.
TEST(WifCompatWriter, DraftsComeBackWithEitherReading) {
    std::mt19937 random(99);
    TempDir dir;
    for (int round = 0; round < 60; ++round) {
        WV_File d;
        d.numHarness = static_cast<uint8_t>(1 + random() % 32);
        const uint32_t used = d.numHarness == 32 ? 0xFFFFFFFFu : (1u << d.numHarness) - 1;
        d.hasTieUp = random() % 2 == 0;
        d.numTieUp = static_cast<uint8_t>(1 + random() % 64);
        d.tieUp.emplace();
        for (int t = 1; t <= d.numTieUp; ++t)
            d.tieUp->Item(t).treadle = static_cast<int32_t>(random() & used);
        if (!d.hasTieUp) {
            d.tieUp.reset();
            d.numTieUp = 0;
        }
        d.hasColorPalette = true;
        d.palette.emplace();
        const uint32_t colours = random() % 2 ? 16 : 256;
        for (int c = 1; c <= static_cast<int>(colours); ++c)
            d.palette->Item(c) =
                ColorData{static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                          static_cast<uint8_t>(random())};
        d.hasDescription = random() % 2 == 0;
        if (d.hasDescription) d.description = "Draft " + std::to_string(round);
        d.hasNotes = random() % 2 == 0;
        if (d.hasNotes) d.notes = "line 1\r\nline\r2\r\n";
        d.numWarp = static_cast<int32_t>(random() % 40);
        d.warp.emplace();
        for (int i = 0; i < d.numWarp; ++i)
            d.warp->Add(static_cast<uint8_t>(random() % (d.numHarness + 1)),
                        static_cast<uint8_t>(random() % colours));
        d.numWeft = static_cast<int32_t>(random() % 40);
        d.weft.emplace();
        for (int i = 0; i < d.numWeft; ++i) {
            // Treadled drafts mostly lift their treadles.
            const int32_t lift = d.hasTieUp && random() % 8 != 0
                                     ? d.tieUp->Item(1 + random() % d.numTieUp).treadle
                                     : static_cast<int32_t>(random() & used);
            d.weft->Add(lift, static_cast<uint8_t>(random() % colours));
        }
        const std::string path = dir.file("r.wif");
        d.host().options.WifWriteCompat = true;
        ASSERT_TRUE(d.saveWIF11(path)) << d.errorString;
        for (bool compat : {false, true}) {
            WV_File back;
            back.host().options.WifReadCompat = compat;
            ASSERT_TRUE(back.loadWIF11(path)) << back.errorString;
            const std::string what = "round " + std::to_string(round) + (compat ? " compat" : "");
            EXPECT_TRUE(back.losses.empty()) << what;
            EXPECT_EQ(back.numHarness, d.numHarness) << what;
            ASSERT_EQ(back.numWarp, d.numWarp) << what;
            ASSERT_EQ(back.numWeft, d.numWeft) << what;
            for (int i = 1; i <= d.numWarp; ++i) {
                EXPECT_EQ(back.warp->Item(i).harness, d.warp->Item(i).harness) << what;
                EXPECT_EQ(back.warp->Item(i).color, d.warp->Item(i).color) << what;
            }
            for (int i = 1; i <= d.numWeft; ++i) {
                EXPECT_EQ(back.weft->Item(i).harness, d.weft->Item(i).harness) << what;
                EXPECT_EQ(back.weft->Item(i).color, d.weft->Item(i).color) << what;
            }
            for (int c = 1; c <= 256; ++c)
                EXPECT_EQ(back.palette->Item(c), d.palette->Item(c)) << what << " colour " << c;
            EXPECT_EQ(back.description, d.hasDescription ? d.description : "") << what;
            // The lone CR becomes a line break of its own.
            EXPECT_EQ(back.notes, d.hasNotes ? "line 1\r\nline\r\n2\r\n" : "") << what;
        }
    }
}

// A WIF value holds one line: the title is the description's first line, and
// notes are cut into lines at CR LF, LF or a lone CR (empty lines left out),
// so that no CR stands alone in the file.
TEST(WifCompatWriter, TextsWithLineBreaksGiveOneLineValues) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"Line A\rLine B", "", "[TEXT]\r\nTitle=Line A\r\n"},
        {"Line A\nLine B", "", "[TEXT]\r\nTitle=Line A\r\n"},
        {"Line A\r\nLine B\r\n", "", "[TEXT]\r\nTitle=Line A\r\n"},
        {"", "line one\rline two", "[NOTES]\r\n1=line one\r\n2=line two\r\n"},
        {"", "a\nb\r\n\r\nc\r\rd\n", "[NOTES]\r\n1=a\r\n2=b\r\n3=c\r\n4=d\r\n"},
    };
    for (const auto& [description, notes, expected] : cases) {
        WV_File d;
        treadledDraft(d);
        d.hasDescription = !description.empty();
        d.description = description;
        d.hasNotes = !notes.empty();
        d.notes = notes;
        const std::string file = writtenCompat(d);
        EXPECT_NE(file.find(expected), std::string::npos) << file;
        for (size_t at = file.find('\r'); at != std::string::npos; at = file.find('\r', at + 1))
            EXPECT_EQ(file[at + 1], '\n') << "a lone CR at byte " << at << " of\n" << file;
    }
}

// A description whose first line is empty writes no title.
TEST(WifCompatWriter, NoTitleForADescriptionThatStartsWithALineBreak) {
    WV_File d;
    treadledDraft(d);
    d.hasDescription = true;
    d.description = "\r\nsecond line";
    const std::string file = writtenCompat(d);
    EXPECT_EQ(file.find("[TEXT]"), std::string::npos);
    EXPECT_EQ(file.find("Text="), std::string::npos);
}
