// Reading Fiberworks .DES files.

#include <gtest/gtest.h>

#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// The three version markers at the end of a block. The tests below show the marker decides how
// treadle numbers and lift bytes are read.
constexpr uint16_t kFBFF = 0xFBFF;
constexpr uint16_t kFCFF = 0xFCFF;
constexpr uint16_t kFEFF = 0xFEFF;

// Counts of one directory entry. oneDraft writes shafts, treadles and mode as one byte each and
// ends and picks as two bytes each. A negative end count such as -2 goes out as 0xFFFE, which the
// InvalidFiles cases show the reader takes as negative.
struct Entry {
    int harnesses = 0;
    int treadles = 0;
    int ends = 0;
    int picks = 0;
    int mode = 0;
};

// A file with one draft: header, one directory entry, and at offset 80 the
// block (length word, flags, sections, version marker).
std::string oneDraft(const Entry& e, int flags, const std::string& sections,
                     uint16_t marker = kFBFF) {
    // The block is the length word (2 bytes), the flags (1), the sections and the marker (2). With
    // no sections, length is 5 and the file is 85 bytes, the size written in the header.
    const auto length = static_cast<uint16_t>(5 + sections.size());
    const auto total = static_cast<int32_t>(80 + length);
    // Header layout: a draft count of 1 at offset 0 and the file size at 2. The 28-byte
    // description starts at 40 ("Built in a test" plus 13 spaces). The entry's counts, mode and
    // length follow. The block's own length word at offset 80 repeats the length.
    return Bytes()
        .u16(1)
        .i32(total)
        .zeros(34)
        .text("Built in a test")
        .fill(13, ' ')
        .u8(static_cast<uint8_t>(e.harnesses))
        .u8(static_cast<uint8_t>(e.treadles))
        .u16(static_cast<uint16_t>(e.ends))
        .u16(static_cast<uint16_t>(e.picks))
        .u8(static_cast<uint8_t>(e.mode))
        .u8s({80, 0, 0})
        .u16(length)
        .u16(length)
        .u8(static_cast<uint8_t>(flags))
        .text(sections)
        .u16(marker)
        .str();
}

std::string bytesOf(std::initializer_list<int> values) {
    return Bytes().u8s(values).str();
}

// The lift mask of each pick, in order; empty when the draft has no weft.
std::vector<int32_t> masks(const WV_File& d) {
    std::vector<int32_t> out;
    if (d.weft)
        for (const WeftData& p : *d.weft) out.push_back(p.harness);
    return out;
}

// Reads bytes written to a temporary file.
struct Loaded {
    // The TempDir is a member so the file stays on disk while loadPCW3 reads it. The draft uses
    // the default host, with no questions or status.
    TempDir dir;
    WV_File draft;
    bool ok = false;
    explicit Loaded(const std::string& bytes, const std::string& name = "t.des") {
        writeFile(dir.file(name), bytes);
        ok = draft.loadPCW3(dir.file(name));
    }
};

// Overwrites bytes in place from offset on. operator[] does no bounds check, so the offsets must
// lie inside the string.
void patch(std::string& bytes, size_t offset, std::initializer_list<int> values) {
    for (int v : values) bytes[offset++] = static_cast<char>(v);
}

}  // namespace

TEST(DesReader, OneDraftIsReadWithoutAQuestion) {
    ScriptedQuestions q;
    StatusRecorder status;
    Host host(q, &status);
    // StatusText is added after " -- " to each progress message, and the last message puts it back
    // unchanged.
    host.StatusText = "Converting DES_W5_COLORS.DES";
    WV_File d(host);
    ASSERT_TRUE(d.loadPCW3(fixture("des_w5_colors.des"))) << d.errorString;
    // With one draft in the file, no draft list is asked for.
    EXPECT_TRUE(q.draftLists.empty());
    EXPECT_TRUE(d.hasDescription);
    EXPECT_EQ(d.description, "Five ends");
    EXPECT_EQ(d.numHarness, 8);
    ASSERT_EQ(d.numWarp, 5);
    ASSERT_EQ(d.warp->Count(), 5);
    // Three colour bytes 21 43 F5: the high half of the last byte is no end's.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(d.warp->Item(i).harness, i);
        EXPECT_EQ(d.warp->Item(i).color, i);
    }
    // Only threading and end colours are present; every other section and its flag stays absent.
    EXPECT_FALSE(d.weft || d.tieUp || d.palette || d.hasTieUp || d.hasColorPalette);
    EXPECT_EQ(status.shown,
              (std::vector<std::string>{
                  "Reading Weaving information (des_w5_colors.des) -- Converting DES_W5_COLORS.DES",
                  "Reading Warp (des_w5_colors.des) -- Converting DES_W5_COLORS.DES",
                  "Reading Warp (des_w5_colors.des) -- Converting DES_W5_COLORS.DES",
                  "Converting DES_W5_COLORS.DES"}));
}

TEST(DesReader, DraftChoiceAmongThree) {
    // The list shows each stored 28-character description as stored, padding included. The
    // description kept on the draft is trimmed.
    const std::vector<std::string> listed = {"Rosepath" + std::string(20, ' '),
                                             std::string(28, ' '),
                                             "  Twill lift plan" + std::string(11, ' ')};
    {
        ScriptedQuestions q;
        // Answers are draft numbers from 1; draft 3 is the lift plan.
        q.draftAnswers.push_back(3);
        Host host(q, nullptr);
        WV_File d(host);
        ASSERT_TRUE(d.loadPCW3(fixture("des_three_drafts.des"))) << d.errorString;
        ASSERT_EQ(q.draftMessages.size(), 1u);
        EXPECT_EQ(q.draftMessages[0],
                  "des_three_drafts.des contains more than one weaving.  Please select the draft "
                  "you want to convert.");
        EXPECT_EQ(q.draftLists[0], listed);
        EXPECT_EQ(d.description, "Twill lift plan");
        EXPECT_EQ(d.numHarness, 12);
        EXPECT_EQ(d.numWarp, 3);
        EXPECT_EQ(masks(d), (std::vector<int32_t>{3, 6}));
        EXPECT_FALSE(d.hasTieUp);
    }
    {
        // Treadles 1 to 4 tied to shafts 1 to 4: treadle numbers become masks.
        ScriptedQuestions q;
        q.draftAnswers.push_back(1);
        Host host(q, nullptr);
        WV_File d(host);
        ASSERT_TRUE(d.loadPCW3(fixture("des_three_drafts.des")));
        EXPECT_EQ(d.description, "Rosepath");
        EXPECT_TRUE(d.hasTieUp);
        EXPECT_EQ(d.numTieUp, 4);
        EXPECT_EQ(masks(d), (std::vector<int32_t>{1, 2, 4, 8}));
        // Treadle 4 is tied to shaft 4, mask 8. Treadle 5 is beyond the 4 tie-up records and reads
        // 0.
        EXPECT_EQ(d.tieUp->Item(4).treadle, 8);
        EXPECT_EQ(d.tieUp->Item(5).treadle, 0);
    }
    {
        // 28 spaces: an empty description, still present.
        ScriptedQuestions q;
        q.draftAnswers.push_back(2);
        Host host(q, nullptr);
        WV_File d(host);
        ASSERT_TRUE(d.loadPCW3(fixture("des_three_drafts.des")));
        EXPECT_TRUE(d.hasDescription);
        EXPECT_EQ(d.description, "");
        EXPECT_EQ(d.numWarp, 2);
        EXPECT_FALSE(d.weft);
    }
    {
        ScriptedQuestions q;
        // No answer cancels: error 32769 "Canceled", and neither warp nor description is kept on
        // the draft.
        q.draftAnswers.push_back(std::nullopt);
        Host host(q, nullptr);
        WV_File d(host);
        EXPECT_FALSE(d.loadPCW3(fixture("des_three_drafts.des")));
        EXPECT_EQ(d.errorNumber, 32769);
        EXPECT_EQ(d.errorString, "Canceled");
        EXPECT_FALSE(d.warp || d.hasDescription);
    }
}

TEST(DesReader, DescriptionEndsAtItsFirstNul) {
    std::string bytes = oneDraft({}, 0, "");
    // A NUL at offset 45, right after "Built", cuts the description even though non-space bytes
    // follow.
    patch(bytes, 40 + 5, {0, 'x'});  // "Built\0xn a test" + spaces
    Loaded l(bytes);
    ASSERT_TRUE(l.ok) << l.draft.errorString;
    EXPECT_EQ(l.draft.description, "Built");
}

TEST(DesReader, OlderMarkerStoresTreadleNumberMinusOne) {
    // FEFF, mode 0: pick bytes 0, 31, 32, 255 are treadles 1 and 32 and no
    // treadle twice; 16-bit treadle masks are unsigned.
    WV_File d;
    ASSERT_TRUE(d.loadPCW3(fixture("des_feff_treadles.des"))) << d.errorString;
    EXPECT_EQ(d.numTieUp, 32);
    // Treadle 32 lifts shafts 1 and 16, mask 0x8001. It stays positive because 16-bit masks are
    // taken as unsigned.
    EXPECT_EQ(d.tieUp->Item(32).treadle, 0x8001);
    EXPECT_EQ(masks(d), (std::vector<int32_t>{3, 0x8001, 0, 0}));
    EXPECT_FALSE(d.warp);
}

// The same fixture holds lift plans on 12, 32 and 0 shafts. The masks show how many bytes of each
// pick are read, and the top bit of a 32-shaft mask survives the cast.
TEST(DesReader, LiftPlanBytesFollowTheHarnessCount) {
    struct Case {
        int draft;
        int harnesses;
        std::vector<int32_t> masks;
    };
    const Case cases[] = {
        {1, 12, {0x0801, 0xFFFF, 0x1234}},
        {2, 32, {static_cast<int32_t>(0x80000001u), 0x00010000}},
        {3, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        ScriptedQuestions q;
        q.draftAnswers.push_back(c.draft);
        Host host(q, nullptr);
        WV_File d(host);
        ASSERT_TRUE(d.loadPCW3(fixture("des_liftplans.des"))) << c.draft << d.errorString;
        EXPECT_EQ(d.numHarness, c.harnesses);
        EXPECT_EQ(masks(d), c.masks) << c.draft;
        // Each draft's first pick has colour 8, read alongside the lifts.
        EXPECT_EQ(d.weft->Item(1).color, 8);
        EXPECT_FALSE(d.hasTieUp || d.tieUp);
    }
}

TEST(DesReader, PickAndTreadleRecordsByMarkerAndMode) {
    struct Case {
        const char* what;
        uint16_t marker;
        int mode;
        std::string sections;  // treadling of 2 picks, then the tie-up of 2 treadles
        std::vector<int32_t> masks;
        bool hasTieUp;
        int flags = 0x14;  // treadling and tie-up
        int harnesses = 16;
    };
    const std::string pickBytes = bytesOf({1, 2});
    // With FBFF the stored byte is the treadle number: picks 1 and 2 get the 32-bit records -1 and
    // 6. With FCFF a stored 1 is treadle 2 (record 6) and a stored 2 is treadle 3, past the 2
    // treadles, so 0. Lift bytes are little-endian, so 01 80 gives 0x8001.
    const Case cases[] = {
        {"FBFF treadled", kFBFF, 0x00, pickBytes + Bytes().i32(-1).i32(6).str(), {-1, 6}, true},
        {"FCFF treadled", kFCFF, 0x00, pickBytes + Bytes().u16(0xFFFF).u16(6).str(), {6, 0}, true},
        {"FCFF lift plan", kFCFF, 0x40, bytesOf({0x01, 0x80, 0x02, 0x00}), {0x8001, 2}, false},
        {"FEFF lift plan", kFEFF, 0xC0, bytesOf({0x01, 0x80, 0x02, 0x00}), {0x8001, 2}, false},
        // 0x40 alone is no lift plan for FEFF: treadle numbers, no treadle records.
        {"FEFF mode 0x40", kFEFF, 0x40, pickBytes, {0, 0}, true},
        {"FCFF mode 0x80", kFCFF, 0x80, pickBytes, {0, 0}, true},
        // Without a tie-up the picks keep their treadle numbers: stored 1 and
        // 2 are treadles 2 and 3; stored 31 is treadle 32, stored 32 none.
        {"FEFF mode 0x80 is no lift plan", kFEFF, 0x80, pickBytes, {2, 3}, false, 0x04},
        {"FEFF stored 31 and 32", kFEFF, 0x00, bytesOf({31, 32}), {32, 0}, false, 0x04},
        // More than 32 shafts: still four bytes a pick.
        {"FBFF lift plan on 40 shafts",
         kFBFF,
         0x40,
         bytesOf({0x01, 0x00, 0x00, 0x80, 0x02, 0x00, 0x01, 0x00}),
         {static_cast<int32_t>(0x80000001u), 0x00010002},
         false,
         0x04,
         40},
    };
    for (const Case& c : cases) {
        // The entry always declares 2 treadles and 2 picks; only shafts, mode, flags, sections and
        // marker vary.
        Loaded l(oneDraft({.harnesses = c.harnesses, .treadles = 2, .picks = 2, .mode = c.mode},
                          c.flags, c.sections, c.marker));
        ASSERT_TRUE(l.ok) << c.what << ": " << l.draft.errorString;
        EXPECT_EQ(masks(l.draft), c.masks) << c.what;
        EXPECT_EQ(l.draft.hasTieUp, c.hasTieUp) << c.what;
    }
}

TEST(DesReader, SectionsWithoutTheirThreadsAreSkipped) {
    // Colours without threading or treadling: ceil(W/2) and ceil(P/2) bytes
    // skipped. The treadling behind them proves the skip length.
    const std::string sections = bytesOf({0x11, 0x22, 0x33, /*treadling*/ 3, 0, /*colours*/ 0x55,
                                          /*tie-up*/ 0, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0});
    Loaded l(oneDraft({.harnesses = 4, .treadles = 3, .ends = 5, .picks = 2},
                      0x02 | 0x04 | 0x08 | 0x10, sections));
    ASSERT_TRUE(l.ok) << l.draft.errorString;
    EXPECT_EQ(l.draft.numWarp, 0);
    EXPECT_FALSE(l.draft.warp);
    // Treadle 3 is tied to mask 5; a pick without treadle stays 0.
    EXPECT_EQ(masks(l.draft), (std::vector<int32_t>{5, 0}));
    EXPECT_EQ(l.draft.weft->Item(1).color, 5);
    EXPECT_EQ(l.draft.weft->Item(2).color, 5);

    // Threading and weft colours only: the end gets shaft 7. The 2 weft colour bytes of 3 picks
    // are read past, and with no treadling the draft gets no weft.
    Loaded weftOnly(oneDraft({.ends = 1, .picks = 3}, 0x01 | 0x08, bytesOf({7, 0x12, 0x03})));
    ASSERT_TRUE(weftOnly.ok) << weftOnly.draft.errorString;
    EXPECT_EQ(weftOnly.draft.warp->Item(1).harness, 7);
    EXPECT_EQ(weftOnly.draft.warp->Item(1).color, 13);
    EXPECT_FALSE(weftOnly.draft.weft);
}

TEST(DesReader, LiftPlanWithTieUpFlagKeepsItsLifts) {
    // A lift plan has no treadle records; its picks stay lift masks and the
    // draft gets no tie-up.
    Loaded l(oneDraft({.harnesses = 16, .treadles = 4, .picks = 2, .mode = 0x40}, 0x14,
                      bytesOf({0x41, 0x00, 0x00, 0x01})));
    ASSERT_TRUE(l.ok) << l.draft.errorString;
    EXPECT_EQ(masks(l.draft), (std::vector<int32_t>{0x41, 0x100}));
    EXPECT_FALSE(l.draft.hasTieUp || l.draft.tieUp);
    EXPECT_EQ(l.draft.numTieUp, 0);
}

TEST(DesReader, Palettes) {
    // The palette16 fixture yields no palette at all on the draft.
    WV_File none;
    ASSERT_TRUE(none.loadPCW3(fixture("des_palette16.des"))) << none.errorString;
    EXPECT_FALSE(none.hasColorPalette || none.palette);

    WV_File d;
    ASSERT_TRUE(d.loadPCW3(fixture("des_palette48.des"))) << d.errorString;
    ASSERT_TRUE(d.hasColorPalette);
    // The palette48 fixture's sixteen colours converted as DesColorToRgb does; {39, 78, 121} and
    // {12, 0, 255} match its examples. The colours past 16 keep the defaults of a fresh ColorCol.
    const ColorData expected[16] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},     {255, 255, 0},
                                    {0, 255, 255}, {255, 0, 255}, {255, 255, 255}, {39, 78, 121},
                                    {0, 0, 130},   {0, 0, 0},     {130, 65, 33},   {190, 190, 190},
                                    {0, 0, 0},     {0, 0, 0},     {58, 121, 94},   {12, 0, 255}};
    for (int c = 1; c <= 16; ++c) EXPECT_EQ(d.palette->Item(c), expected[c - 1]) << c;
    const ColorCol defaults;
    for (int c = 17; c <= 256; ++c) EXPECT_EQ(d.palette->Item(c), defaults.Item(c)) << c;
}

TEST(DesReader, InvalidFiles) {
    const std::string good = readFile(fixture("des_w5_colors.des"));
    // Each case copies the valid single-draft file and patches it, so only the named fault
    // differs.
    auto with = [&](size_t offset, std::initializer_list<int> values) {
        std::string b = good;
        patch(b, offset, values);
        return b;
    };
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no drafts", with(0, {0, 0})},
        {"64 drafts", with(0, {64, 0})},
        {"one byte longer", good + '\0'},
        {"one byte shorter", good.substr(0, good.size() - 1)},
        {"block length word not L", with(80, {14, 0})},
        {"no version marker", with(good.size() - 1, {0xFD})},
        {"palette size 32", oneDraft({}, 0x20, bytesOf({32}) + std::string(32, '\0'))},
        {"block past the end of the file", readFile(fixture("des_block_outside.des"))},
        {"block shorter than its sections", readFile(fixture("des_block_short.des"))},
        {"negative block length", readFile(fixture("des_negative_length.des"))},
        {"palette running past the block", oneDraft({}, 0x20, bytesOf({48, 84, 0, 63}))},
        {"negative end count", oneDraft({.ends = -2}, 0x01, bytesOf({1, 2}))},
        {"negative end count, colours alone", oneDraft({.ends = -2}, 0x02, "")},
        {"negative pick count, lift plan on no shafts",
         oneDraft({.picks = -1, .mode = 0x40}, 0x04, "")},
        {"negative pick count, colours alone", oneDraft({.picks = -2}, 0x08, "")},
    };
    for (const auto& c : cases) {
        Loaded l(c.bytes);
        EXPECT_FALSE(l.ok) << c.what;
        EXPECT_EQ(l.draft.errorNumber, 32768) << c.what;
        EXPECT_EQ(l.draft.errorString, "Not a valid DES file") << c.what;
    }
}

TEST(DesReader, UnexpectedContentsAreUnknownErrors) {
    std::string tieUp65;
    // 65 four-byte records, one more than the reader accepts.
    for (int i = 0; i < 65; ++i) tieUp65 += Bytes().i32(1).str();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"colour value 64", oneDraft({}, 0x20, bytesOf({48, 0, 0, 64}) + std::string(45, '\0'))},
        {"65 treadle records", oneDraft({.treadles = 65}, 0x10, tieUp65)},
        {"treadle 65 with a tie-up",
         oneDraft({.treadles = 1, .picks = 1}, 0x14, bytesOf({65, 1, 0, 0, 0}))},
    };
    for (const auto& c : cases) {
        StatusRecorder status;
        SilentQuestions q;
        Host host(q, &status);
        TempDir dir;
        writeFile(dir.file("u.des"), c.bytes);
        WV_File d(host);
        EXPECT_FALSE(d.loadPCW3(dir.file("u.des"))) << c.what;
        EXPECT_EQ(d.errorNumber, 32768) << c.what;
        EXPECT_EQ(d.errorString, "Unknown error reading file") << c.what;
        // After the failure the last status message is empty, so no stale progress text is left
        // shown.
        EXPECT_EQ(status.shown.back(), "") << c.what;
    }
}

TEST(DesReader, MissingInputCouldNotBeOpened) {
    TempDir dir;
    WV_File d;
    // Even for a missing file the error is 32768, and the message uses the upper-cased name:
    // lace.des becomes LACE.DES.
    EXPECT_FALSE(d.loadPCW3(dir.file("lace.des")));
    EXPECT_EQ(d.errorNumber, 32768);
    EXPECT_EQ(d.errorString, "LACE.DES could not be opened.");
}
