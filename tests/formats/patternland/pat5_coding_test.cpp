// Patternland codings: base-250 counts and the record bodies of PAT5WriteIt.

#include "formats/patternland/pat5_coding.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// The bytes PAT5WriteIt writes for one record of the draft.
std::string record(WV_File& d, int32_t type, bool* ok = nullptr) {
    // Writes a single record into its own temporary file and commits it even when PAT5WriteIt
    // failed, so a failing call returns whatever bytes got out. The result is handed back through
    // ok only when a pointer is given.
    TempDir dir;
    OutputFile out(dir.file("record"));
    const bool result = PAT5WriteIt(d, type, out);
    if (ok) *ok = result;
    out.commit();
    return readFile(dir.file("record"));
}

// Every pick gets colour 0. The harness count is set here so callers can override it afterwards.
void setLifts(WV_File& d, std::initializer_list<int32_t> lifts, uint8_t harnesses) {
    d.numHarness = harnesses;
    d.numWeft = static_cast<int32_t>(lifts.size());
    d.weft.emplace();
    for (int32_t lift : lifts) d.weft->Add(lift, 0);
}

int32_t shafts(std::initializer_list<int> numbers) {
    uint32_t mask = 0;
    // Shaft n is bit n - 1; for example, {1, 3, 6} gives 0b100101 = 37.
    for (int n : numbers) mask |= 1u << (n - 1);
    return static_cast<int32_t>(mask);
}

}  // namespace

TEST(Pat5Count, CodingExamples) {
    struct Case {
        int16_t n;
        uint8_t d1, d2;
    };
    // Counts are base 250, n = d1 × 250 + d2: 800 = 3 × 250 + 50, and 32767 = 131 × 250 + 17.
    for (const Case& c : {Case{0, 0, 0}, Case{249, 0, 249}, Case{250, 1, 0}, Case{800, 3, 50},
                          Case{1000, 4, 0}, Case{32767, 131, 17}}) {
        EXPECT_EQ(PAT5Crunch1(c.n), c.d1) << c.n;
        EXPECT_EQ(PAT5Crunch2(c.n), c.d2) << c.n;
        EXPECT_EQ(PAT5UnCrunch(c.d1, c.d2), c.n) << c.n;
    }
}

TEST(Pat5Count, ReadingBeyondSixteenBitsOverflows) {
    // Any pair above 131, 17 decodes past 32767, for example 132 × 250 = 33000 or 131 × 250 + 18 =
    // 32768, and has to throw rather than wrap. A negative count throws as well.
    EXPECT_THROW(PAT5UnCrunch(132, 0), std::overflow_error);
    EXPECT_THROW(PAT5UnCrunch(131, 18), std::overflow_error);
    EXPECT_THROW(PAT5UnCrunch(255, 255), std::overflow_error);
    EXPECT_THROW(PAT5Crunch2(-5), std::overflow_error);
}

TEST(Pat5Record, HarnessListsAndTreadling) {
    WV_File example;
    setLifts(example, {shafts({1, 3, 6})}, 8);
    // With 8 harnesses the lift is a list of 8 shaft numbers padded with zeros, followed by a
    // treadle byte of 0. With no tie-up, no tie-up lists follow.
    EXPECT_EQ(record(example, kPat5RecordLifts), Bytes().u8s({1, 3, 6, 0, 0, 0, 0, 0, 0}).str());

    // An empty lift with no tie-up: four zeros and treadle 0, no tie-up lists.
    WV_File empty;
    setLifts(empty, {0}, 4);
    EXPECT_EQ(record(empty, kPat5RecordLifts), Bytes().zeros(5).str());

    // Two treadles with the same mask: the higher one wins; shaft 32 is number 32.
    WV_File d;
    setLifts(d, {shafts({1, 2}), shafts({32}), shafts({4})}, 32);
    // Lowering H to 4 after the picks were added makes every list 4 bytes long, shaft 32 included.
    d.numHarness = 4;
    d.numTieUp = 3;
    d.tieUp.emplace();
    d.tieUp->Item(1).treadle = shafts({1, 2});
    d.tieUp->Item(2).treadle = shafts({32});
    d.tieUp->Item(3).treadle = shafts({1, 2});
    // First come the three lift lists. Then one treadle byte per pick: {1, 2} matches treadles 1
    // and 3 and gives 3, {32} gives 2, and {4} matches none and gives 0. Last come the lists of
    // the numTieUp treadles only.
    EXPECT_EQ(record(d, kPat5RecordLifts), Bytes()
                                               .u8s({1, 2, 0, 0, 32, 0, 0, 0, 4, 0, 0, 0})
                                               .u8s({3, 2, 0})
                                               .u8s({1, 2, 0, 0, 32, 0, 0, 0, 1, 2, 0, 0})
                                               .str());
    // More lifted harnesses than H: the list keeps the first H.
    WV_File wide;
    setLifts(wide, {shafts({1, 2, 3, 4, 5})}, 4);
    EXPECT_EQ(record(wide, kPat5RecordLifts), Bytes().u8s({1, 2, 3, 4, 0}).str());
}

TEST(Pat5Record, ColourPairsUseDefaultsFromSixteenOn) {
    WV_File d;
    d.numWeft = 4;
    d.weft.emplace();
    for (uint8_t c : {0, 15, 16, 255}) d.weft->Add(0, c);
    d.numWarp = 3;
    d.warp.emplace();
    for (uint8_t c : {13, 15, 200}) d.warp->Add(1, c);
    // Each colour is written as the pair 1, colour + 1. Weft colours from 16 up fall back to 8
    // (written 9), warp colours to 13 (written 14).
    EXPECT_EQ(record(d, kPat5RecordWeftColors), Bytes().u8s({1, 1, 1, 16, 1, 9, 1, 9}).str());
    EXPECT_EQ(record(d, kPat5RecordWarpColors), Bytes().u8s({1, 14, 1, 16, 1, 14}).str());
    EXPECT_EQ(record(d, kPat5RecordThreading), Bytes().u8s({1, 1, 1}).str());
}

TEST(Pat5Record, EndsAndPicksStopAtTheirLimits) {
    WV_File d;
    d.numWarp = 1200;
    d.warp.emplace();
    for (int k = 0; k < 1200; ++k) d.warp->Add(static_cast<uint8_t>(k % 8 + 1), 0);
    // 1200 ends are cut to 1000, with one threading byte per end and two colour bytes per end.
    EXPECT_EQ(record(d, kPat5RecordThreading).size(), 1000u);
    EXPECT_EQ(record(d, kPat5RecordWarpColors).size(), 2000u);

    WV_File w;
    w.numHarness = 4;
    w.numWeft = 900;
    w.weft.emplace();
    for (int k = 0; k < 900; ++k) w.weft->Add(shafts({k % 4 + 1}), 0);
    // 900 picks are cut to 800: four list bytes and one treadle byte per pick, plus two colour
    // bytes per pick.
    EXPECT_EQ(record(w, kPat5RecordLifts).size(), 800u * 4 + 800u);
    EXPECT_EQ(record(w, kPat5RecordWeftColors).size(), 1600u);
}

TEST(Pat5Record, FixedTablesAndPalette) {
    WV_File d;
    std::string twice;
    for (int i = 0; i < 2; ++i)
        twice += Bytes().u8s({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}).str();
    EXPECT_EQ(record(d, kPat5RecordIndexTable), twice);
    twice.clear();
    for (int i = 0; i < 2; ++i)
        twice += Bytes().u8s({0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63, 16}).str();
    EXPECT_EQ(record(d, kPat5RecordRegisterTable), twice);

    d.palette.emplace();
    d.palette->Item(16) = ColorData{255, 128, 3};
    d.palette->Item(3) = ColorData{0, 130, 250};
    const std::string palette = record(d, kPat5RecordPalette);
    // Thirty-four 3-byte entries on a 0–63 scale, so 255 becomes 63. Palette entry 16 comes first,
    // then entries 1 to 15 at offset 3 × c, then fixed entries from offset 48.
    ASSERT_EQ(palette.size(), 102u);
    EXPECT_EQ(palette.substr(0, 3), Bytes().u8s({63, 32, 1}).str());  // entry 16
    EXPECT_EQ(palette.substr(3, 3), Bytes().u8s({0, 0, 0}).str());    // entry 1
    EXPECT_EQ(palette.substr(9, 3), Bytes().u8s({0, 32, 62}).str());  // entry 3
    EXPECT_EQ(palette.substr(48), Bytes()
                                      .u8s({0, 0, 42, 0, 0, 0, 0, 0, 42, 0, 42, 0, 0, 42, 42})
                                      .u8s({42, 0, 0, 42, 0, 42, 42, 21, 0, 42, 42, 42})
                                      .u8s({21, 21, 21, 21, 21, 63, 21, 63, 21, 21, 63, 63})
                                      .u8s({63, 21, 21, 63, 21, 63, 63, 63, 21, 63, 63, 63})
                                      .u8s({0, 0, 42})
                                      .str());
}

TEST(Pat5Record, UnknownTypesWriteNothing) {
    WV_File d;
    for (int32_t type : {0, 5, 8, 10, -1}) {
        bool ok = false;
        // Types with no record write zero bytes and still report success.
        EXPECT_EQ(record(d, type, &ok), "") << type;
        EXPECT_TRUE(ok) << type;
    }
}

TEST(Pat5Record, ListLimitsAreWriteErrors) {
    WV_File h33;
    // 33 harnesses, 65 treadles and 40000 ends each make the write fail. 40000 is past 32767, so
    // the count cannot be crunched into two bytes.
    setLifts(h33, {1}, 33);
    bool ok = true;
    record(h33, kPat5RecordLifts, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(h33.errorNumber, 32768);
    EXPECT_EQ(h33.errorString, "Unknown error writing file");

    WV_File t65;
    setLifts(t65, {1}, 4);
    t65.numTieUp = 65;
    t65.tieUp.emplace();
    record(t65, kPat5RecordLifts, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(t65.errorString, "Unknown error writing file");

    // A count beyond the 16-bit range cannot be written.
    WV_File big;
    big.numWarp = 40000;
    big.warp.emplace();
    record(big, kPat5RecordThreading, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(big.errorString, "Unknown error writing file");
}
