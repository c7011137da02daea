// Writing Fiberworks .DES files.

#include <gtest/gtest.h>

#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Byte offsets in a written file: the 28-character description field, the header counts, and the
// data block after the fixed header. An empty draft's file is 2565 bytes, which is 5 bytes past
// the block start.
constexpr size_t kDescriptionAt = 40;
// The tests read these counts as follows: the shaft count at +0, the treadle count at +1, the end
// count as a 16-bit word at +2, the pick count as a word at +4, and the mode byte at +6.
constexpr size_t kEntryCountsAt = 68;  // H, T, W, P, M
constexpr size_t kBlockAt = 2560;

// The char is cast to uint8_t first, so bytes above 127 come out as 128 to 255 rather than
// negative.
int u8At(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]);
}
// Reads a little-endian 16-bit word. For example, bytes 0x10 then 0x02 give 16 + 256 * 2 = 528.
int u16At(const std::string& b, size_t at) {
    return u8At(b, at) + 256 * u8At(b, at + 1);
}

// Sets the end count and fills a fresh warp with count ends, all on one shaft in one colour.
// emplace replaces any warp set before.
void addEnds(WV_File& d, int count, uint8_t harness = 1, uint8_t color = 0) {
    d.numWarp = count;
    d.warp.emplace();
    for (int i = 0; i < count; ++i) d.warp->Add(harness, color);
}

// Adds one pick per lift, each in colour 0. numWeft follows the list length, so the header count
// matches the picks.
void addPicks(WV_File& d, std::initializer_list<int32_t> lifts) {
    d.numWeft = static_cast<int32_t>(lifts.size());
    d.weft.emplace();
    for (int32_t lift : lifts) d.weft->Add(lift, 0);
}

// The draft written, or "" when the writer failed.
std::string written(WV_File& d, const std::string& name = "out.des") {
    // The bytes are read while dir is still in scope. A failed save returns the empty string, so
    // callers look in errorString for the cause.
    TempDir dir;
    if (!d.savePCW3(dir.file(name))) return "";
    return readFile(dir.file(name));
}

}  // namespace

// With nothing set, the output must equal the stored fixture byte for byte: 2560 header bytes plus
// a 5-byte block.
TEST(DesWriter, EmptyDraftIs2565Bytes) {
    WV_File d;
    const std::string b = written(d);
    EXPECT_EQ(b.size(), 2565u);
    EXPECT_EQ(b, readFile(fixture("des_empty.des")));
}

TEST(DesWriter, TreadledDraftWithEverySection) {
    // Warp colour 20 is written as 13 and weft colour 20 as 8; treadles 1 and
    // 4 share a mask, so the pick with that lift is written as treadle 4; a
    // lift that no treadle makes is written as treadle 0.
    ScriptedQuestions q;
    StatusRecorder status;
    Host host(q, &status);
    // StatusText is the host's standing line. Each section written is shown ahead of it, and the
    // plain text is shown again at the end, as the expected list checks.
    host.StatusText = "Converting ROSE.WV";
    WV_File d(host);
    d.hasDescription = true;
    d.description = "Rosepath twill";
    d.numHarness = 4;
    d.numWarp = 5;
    d.warp.emplace();
    const uint8_t endColors[] = {0, 1, 2, 20, 5};
    const uint8_t shafts[] = {1, 2, 3, 4, 1};
    for (int i = 0; i < 5; ++i) d.warp->Add(shafts[i], endColors[i]);
    d.numWeft = 3;
    d.weft.emplace();
    d.weft->Add(3, 1);
    d.weft->Add(6, 20);
    d.weft->Add(5, 2);
    d.hasTieUp = true;
    d.numTieUp = 4;
    d.tieUp.emplace();
    // Tie-up masks: treadles 1 and 4 lift shafts 1 and 2 (3), treadle 2 lifts 2 and 3 (6), and
    // treadle 3 lifts 3 and 4 (12). So the pick lifts 3, 6 and 5 go out as treadles 4, 2 and 0.
    const int32_t treadles[] = {3, 6, 12, 3};
    for (int t = 1; t <= 4; ++t) d.tieUp->Item(t).treadle = treadles[t - 1];
    d.hasColorPalette = true;
    d.palette.emplace();
    // Only entry 2 is changed from a fresh palette. The whole file is then compared with the
    // fixture.
    d.palette->Item(2) = ColorData{128, 64, 32};

    EXPECT_EQ(written(d, "ROSE.DES"), readFile(fixture("des_korvane_full.des")));
    EXPECT_TRUE(q.palettesAsked.empty());  // entry 1 black, entry 16 white
    EXPECT_EQ(status.shown,
              (std::vector<std::string>{"Writing Warp (ROSE.DES) -- Converting ROSE.WV",
                                        "Writing Weft (ROSE.DES) -- Converting ROSE.WV",
                                        "Writing Color Palette (ROSE.DES) -- Converting ROSE.WV",
                                        "Converting ROSE.WV"}));
}

TEST(DesWriter, CountsAreLimitedTo2400EndsAnd4800Picks) {
    WV_File d;
    addEnds(d, 3000, 2, 3);
    d.numWeft = 5000;
    d.weft.emplace();
    for (int i = 0; i < 5000; ++i) d.weft->Add(0, 1);
    // With hasTieUp set, each pick is written as a one-byte treadle number, so 4800 picks take
    // 4800 bytes.
    d.hasTieUp = true;
    const std::string b = written(d);
    // Counts above the limits are cut, not refused: 3000 ends become 2400 and 5000 picks become
    // 4800.
    EXPECT_EQ(u16At(b, kEntryCountsAt + 2), 2400);
    EXPECT_EQ(u16At(b, kEntryCountsAt + 4), 4800);
    // 5 + 2400 threading + 1200 colours + 4800 treadle numbers + 2400 colours.
    const int length = 5 + 2400 + 1200 + 4800 + 2400;
    // The block length is stored twice: at header offset 78 and in the block's first word. Here it
    // is 10805, and the file is 2560 + 10805 = 13365 bytes.
    EXPECT_EQ(u16At(b, 78), length);
    EXPECT_EQ(u16At(b, kBlockAt), length);
    EXPECT_EQ(b.size(), static_cast<size_t>(kBlockAt + length));
    // This is the flags byte for a treadled draft. The lift-plan test below checks a different
    // value.
    EXPECT_EQ(u8At(b, kBlockAt + 2), 0x1F);
    // The last threading byte is end 2400's shaft 2. The next byte starts the colours: 0x33, with
    // every end in colour 3.
    EXPECT_EQ(u8At(b, kBlockAt + 3 + 2399), 2);
    EXPECT_EQ(u8At(b, kBlockAt + 3 + 2400), 0x33);
}

TEST(DesWriter, LiftPlanBytesFollowTheHarnessCount) {
    // A draft without tie-up still writes its treadle count unchanged.
    struct Case {
        int numHarness;
        int harnessByte;
        std::string picks;  // the bytes of lift 0x04030201, then of lift 0x81
        int numTieUp = 0;
    };
    // Bytes per pick follow the shaft count. At 8 shafts a pick takes the lift's low byte, at 12
    // the low two, at 24 the low three. A count of 0 puts 32 in the header and writes all four
    // bytes. So lift 0x81 at 12 shafts is 0x81 0x00.
    const Case cases[] = {
        {8, 8, Bytes().u8s({0x01, 0x81}).str(), 6},
        {12, 12, Bytes().u8s({0x01, 0x02, 0x81, 0x00}).str()},
        {24, 24, Bytes().u8s({0x01, 0x02, 0x03, 0x81, 0x00, 0x00}).str(), 64},
        {0, 32, Bytes().i32(0x04030201).i32(0x81).str()},
    };
    for (const Case& c : cases) {
        WV_File d;
        d.numHarness = static_cast<uint8_t>(c.numHarness);
        d.numTieUp = static_cast<uint8_t>(c.numTieUp);
        addPicks(d, {0x04030201, 0x81});
        const std::string b = written(d);
        ASSERT_FALSE(b.empty()) << c.numHarness << d.errorString;
        EXPECT_EQ(u8At(b, kEntryCountsAt), c.harnessByte);
        EXPECT_EQ(u8At(b, kEntryCountsAt + 1), c.numTieUp);
        EXPECT_EQ(u8At(b, kEntryCountsAt + 6), 0x40) << "mode byte";
        EXPECT_EQ(u8At(b, kBlockAt + 2), 0x0C);
        EXPECT_EQ(b.substr(kBlockAt + 3, c.picks.size()), c.picks) << c.numHarness;
        // The block length is 5 + the pick bytes + 1. For 8 shafts that is 5 + 2 + 1 = 8.
        EXPECT_EQ(u16At(b, kBlockAt), static_cast<int>(5 + c.picks.size() + 1));
    }
    // Without picks the mode byte stays 0 and no shaft count is made up.
    WV_File none;
    // Each call to written saves into its own temporary directory.
    EXPECT_EQ(u8At(written(none), kEntryCountsAt + 6), 0);
    EXPECT_EQ(u8At(written(none), kEntryCountsAt), 0);
}

TEST(DesWriter, Descriptions) {
    const std::string forty = "Overshot in four blocks, from Aunt Mary.";
    ASSERT_EQ(forty.size(), 40u);
    struct Case {
        bool has;
        std::string text;
        std::string written;
    };
    // The field is always 28 bytes. Shorter text is padded with blanks, longer text is cut to its
    // first 28 characters, and an empty description becomes 28 blanks. Without a description, a
    // fixed default text is written whatever description holds.
    const Case cases[] = {
        {false, "ignored", "Converted by Korvanex 1.0   "},
        {true, "Ten chars!", "Ten chars!" + std::string(18, ' ')},
        {true, forty, forty.substr(0, 28)},
        {true, std::string(28, 'x'), std::string(28, 'x')},
        {true, "", std::string(28, ' ')},
        // A text ends at a NUL: none is written inside the field.
        {true, std::string("Rose\0path", 9), "Rose" + std::string(24, ' ')},
    };
    for (const Case& c : cases) {
        WV_File d;
        // Prompting is off, so the 40-character case is cut without asking. DescriptionQuestion
        // covers the prompt.
        d.host().options.PromptForDESDescription = false;
        d.hasDescription = c.has;
        d.description = c.text;
        EXPECT_EQ(written(d).substr(kDescriptionAt, 28), c.written) << c.text;
    }
}

TEST(DesWriter, DescriptionQuestion) {
    const std::string forty = "Overshot in four blocks, from Aunt Mary.";
    struct Case {
        DescriptionAnswer answer;
        std::string written;
    };
    // A cancelled answer writes the record's own description, cut to 28 characters. An accepted
    // answer replaces only the written text.
    const Case cases[] = {
        {{.canceled = true, .dontShow = true, .text = "ignored"}, forty.substr(0, 28)},
        {{.canceled = false, .dontShow = false, .text = "Short"}, "Short" + std::string(23, ' ')},
        // An answer that is still too long is cut.
        {{.canceled = false, .dontShow = true, .text = forty}, forty.substr(0, 28)},
    };
    for (const Case& c : cases) {
        ScriptedQuestions q;
        q.descriptionAnswers.push_back(c.answer);
        Host host(q, nullptr);
        WV_File d(host);
        d.hasDescription = true;
        d.description = forty;
        EXPECT_EQ(written(d).substr(kDescriptionAt, 28), c.written);
        // The question comes once, with the full description, whatever the answer.
        EXPECT_EQ(q.descriptionsAsked, std::vector<std::string>{forty});
        // After the question, the option equals the answer's dontShow field.
        EXPECT_EQ(host.options.PromptForDESDescription, c.answer.dontShow);
        EXPECT_EQ(d.description, forty);  // the record keeps its description
    }
    // 28 characters fit: no question.
    ScriptedQuestions q;
    Host host(q, nullptr);
    WV_File d(host);
    d.hasDescription = true;
    d.description = std::string(28, 'y');
    written(d);
    EXPECT_TRUE(q.descriptionsAsked.empty());
}

TEST(DesWriter, PaletteQuestion) {
    const ColorData grey{64, 64, 64};
    const ColorData white{255, 255, 255};
    const size_t entry1At = kBlockAt + 4;  // length word, flags, size byte
    struct Case {
        const char* what;
        bool prompt;
        ColorData entry1;
        PaletteFixAnswer answer;
        bool asked;
        std::string entry1Bytes;
        bool promptAfter;
    };
    // Entry 1 is asked about only when prompting is on and entry 1 is not black while entry 16 is
    // white. A black entry 1, or a yes, writes 84, 63, 0; a grey entry kept as it is writes 84,
    // 63, 16.
    const Case cases[] = {
        {"black and white", true, {0, 0, 0}, {}, false, Bytes().u8s({84, 63, 0}).str(), true},
        {"yes",
         true,
         grey,
         {.answer = true, .promptAgain = true},
         true,
         Bytes().u8s({84, 63, 0}).str(),
         true},
        {"no, don't ask again",
         true,
         grey,
         {.answer = false, .promptAgain = false},
         true,
         Bytes().u8s({84, 63, 16}).str(),
         false},
        {"yes, don't ask again",
         true,
         grey,
         {.answer = true, .promptAgain = false},
         true,
         Bytes().u8s({84, 63, 0}).str(),
         false},
        {"switched off",
         false,
         grey,
         {.answer = true},
         false,
         Bytes().u8s({84, 63, 16}).str(),
         false},
    };
    for (const Case& c : cases) {
        ScriptedQuestions q;
        q.paletteAnswers.push_back(c.answer);
        Host host(q, nullptr);
        host.options.PromptForDESPaletteFix = c.prompt;
        WV_File d(host);
        d.hasColorPalette = true;
        d.palette.emplace();
        d.palette->Item(1) = c.entry1;
        d.palette->Item(16) = white;
        const std::string b = written(d);
        // A size byte of 48 matches 16 entries of three bytes each. ASSERT skips the rest of a
        // case whose layout is off.
        ASSERT_EQ(u8At(b, entry1At - 1), 48) << c.what;
        EXPECT_EQ(b.substr(entry1At, 3), c.entry1Bytes) << c.what;
        EXPECT_EQ(q.palettesAsked.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(q.palettesAsked[0].first, c.entry1) << c.what;
            EXPECT_EQ(q.palettesAsked[0].second, white) << c.what;
        }
        // promptAgain is copied into the option. When prompting was already off, it stays off
        // without a question.
        EXPECT_EQ(host.options.PromptForDESPaletteFix, c.promptAfter) << c.what;
        // Yes changes the record too.
        const bool reset = c.asked && c.answer.answer;
        EXPECT_EQ(d.palette->Item(1), (reset ? ColorData{0, 0, 0} : c.entry1)) << c.what;
    }
}

TEST(DesWriter, DraftsDesCannotHoldFail) {
    struct Case {
        const char* what;
        void (*make)(WV_File&);
    };
    // Each case breaks one limit. There are 40 shafts in a lift plan, 65 treadles, and 40000 ends,
    // whereas 3000 ends are only cut. In the last case numWarp counts more ends than the warp list
    // holds.
    const Case cases[] = {
        {"lift plan on 40 shafts",
         [](WV_File& d) {
             d.numHarness = 40;
             addPicks(d, {1});
         }},
        {"65 treadles",
         [](WV_File& d) {
             d.hasTieUp = true;
             d.tieUp.emplace();
             d.numTieUp = 65;
         }},
        {"40000 ends", [](WV_File& d) { addEnds(d, 40000); }},
        {"more ends counted than present",
         [](WV_File& d) {
             addEnds(d, 2);
             d.numWarp = 3;
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        StatusRecorder status;
        SilentQuestions q;
        Host host(q, &status);
        WV_File d(host);
        c.make(d);
        EXPECT_FALSE(d.savePCW3(dir.file("x.des"))) << c.what;
        // Every limit fails with the same number and text, leaves no file on disk, and ends with
        // an empty status line.
        EXPECT_EQ(d.errorNumber, 32768) << c.what;
        EXPECT_EQ(d.errorString, "Unknown error writing file") << c.what;
        EXPECT_FALSE(fileExists(dir.file("x.des"))) << c.what;
        EXPECT_EQ(status.shown.back(), "") << c.what;
    }
    // The lift-plan limit applies only where picks are written.
    WV_File noPicks;
    noPicks.numHarness = 40;
    EXPECT_EQ(u8At(written(noPicks), kEntryCountsAt), 40);
}

TEST(DesWriter, FileSystemErrorsKeepTheirNumbers) {
    TempDir dir;
    // A plain file used as a directory makes the target path unreachable. The writer keeps the
    // system's error 76 and its text instead of the generic 32768.
    writeFile(dir.file("plain"), "x");
    WV_File d;
    EXPECT_FALSE(d.savePCW3(dir.file("plain/out.des")));
    EXPECT_EQ(d.errorNumber, 76);
    EXPECT_EQ(d.errorString, "Path not found");
}

TEST(DesWriter, WrittenFilesReadBack) {
    WV_File d;
    // Loads the fixture that TreadledDraftWithEverySection writes.
    ASSERT_TRUE(d.loadPCW3(fixture("des_korvane_full.des"))) << d.errorString;
    EXPECT_EQ(d.description, "Rosepath twill");
    // Colours come back as the written 13 and 8, not the 20 first set.
    EXPECT_EQ(d.warp->Item(4).color, 13);
    EXPECT_EQ(d.weft->Item(2).color, 8);
    // Treadles 4, 2, 0 with masks 3, 6 and none.
    EXPECT_EQ(d.weft->Item(1).harness, 3);
    EXPECT_EQ(d.weft->Item(2).harness, 6);
    EXPECT_EQ(d.weft->Item(3).harness, 0);
    // Entry 2 reads as 130, 65, 33, where 128, 64, 32 was set before writing. Writing this loaded
    // draft again still gives the same bytes.
    EXPECT_EQ(d.palette->Item(2), (ColorData{130, 65, 33}));
    EXPECT_EQ(written(d), readFile(fixture("des_korvane_full.des")));
}
