// The native .WV format.

#include <gtest/gtest.h>

#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {
std::string header(int warp, int weft, int h, int t, int flags) {
    return Bytes().text("WV").u8(0).u8(100).u16(warp).u16(weft).u8(h).u8(t).u8(flags).str();
}
}  // namespace

// A draft that was never filled in is written as the signature, a zero byte, the version byte 100
// and seven zero bytes for the two counts, the harness and treadle counts and the flags. That
// header alone is the whole file, and it must match the stored empty fixture.
TEST(WvFormat, FreshDraftGivesElevenBytes) {
    TempDir dir;
    WV_File d;
    ASSERT_TRUE(d.saveWV1(dir.file("e.wv")));
    EXPECT_EQ(readFile(dir.file("e.wv")), Bytes().text("WV").zeros(1).u8(100).zeros(7).str());
    EXPECT_EQ(readFile(dir.file("e.wv")), readFile(fixture("wv_empty.wv")));
}

// Each fixture is read and written again unchanged, so reader and writer must keep every byte for
// these inputs, sections and padding included.
TEST(WvFormat, EveryFixtureComesBackByteForByte) {
    TempDir dir;
    for (const char* name : {"wv_empty.wv", "wv_full.wv", "wv_flags0f_zero_counts.wv",
                             "wv_long_description.wv", "wv_300_ends.wv"}) {
        WV_File d;
        ASSERT_TRUE(d.loadWV1(fixture(name))) << name << ": " << d.errorString;
        ASSERT_TRUE(d.saveWV1(dir.file("out.wv"))) << name;
        EXPECT_EQ(readFile(dir.file("out.wv")), readFile(fixture(name))) << name;
    }
}

TEST(WvFormat, FullFixtureReadsEverySection) {
    WV_File d;
    ASSERT_TRUE(d.loadWV1(fixture("wv_full.wv")));
    EXPECT_EQ(d.numWarp, 3);
    EXPECT_EQ(d.numWeft, 2);
    EXPECT_EQ(d.numHarness, 32);
    EXPECT_EQ(d.numTieUp, 2);
    EXPECT_TRUE(d.hasColorPalette && d.hasDescription && d.hasNotes && d.hasTieUp);
    EXPECT_EQ(d.warp->Item(3).harness, 32);
    EXPECT_EQ(d.warp->Item(1).color, 13);
    // Shafts 1 and 32 together set bit 31, so the stored mask reads back as a negative int32.
    EXPECT_EQ(d.weft->Item(2).harness, static_cast<int32_t>(0x80000001u));
    EXPECT_LT(d.weft->Item(2).harness, 0);
    EXPECT_EQ(d.tieUp->Item(2).treadle, static_cast<int32_t>(0x80000001u));
    EXPECT_EQ(d.palette->Item(2), (ColorData{7, 8, 9}));
    EXPECT_EQ(d.description, "Twill \xe9t\xe9");
    EXPECT_EQ(d.notes, "line one\r\nline two");
}

// Counts are stored low byte first: 300 = 1 × 256 + 44, so bytes 4 and 5 hold 44 and 1.
TEST(WvFormat, CountsAreUnsigned16BitLittleEndian) {
    TempDir dir;
    WV_File d;
    d.numWarp = 300;
    d.warp.emplace();
    for (int i = 0; i < 300; ++i) d.warp->Add(1, 0);
    ASSERT_TRUE(d.saveWV1(dir.file("c.wv")));
    const std::string bytes = readFile(dir.file("c.wv"));
    EXPECT_EQ(static_cast<uint8_t>(bytes[4]), 44);
    EXPECT_EQ(static_cast<uint8_t>(bytes[5]), 1);
    WV_File back;
    ASSERT_TRUE(back.loadWV1(dir.file("c.wv")));
    EXPECT_EQ(back.numWarp, 300);

    // The header claims 65535 picks but no pick bytes follow. The count has to be read unsigned,
    // or it would come back as -1, and the reader still builds all 65535 picks from zeros.
    writeFile(dir.file("max.wv"), header(0, 65535, 0, 0, 0));
    WV_File big;
    ASSERT_TRUE(big.loadWV1(dir.file("max.wv")));
    EXPECT_EQ(big.numWeft, 65535);  // picks past the end read as zero
    EXPECT_EQ(big.weft->Count(), 65535);
}

TEST(WvFormat, ShaftOneAndThirtyTwoMaskBytes) {
    TempDir dir;
    WV_File d;
    d.numWeft = 1;
    d.weft.emplace();
    d.weft->Add(static_cast<int32_t>(0x80000001u), 8);
    ASSERT_TRUE(d.saveWV1(dir.file("m.wv")));
    // Offset 11 skips the header. Each pick is its 4-byte lift mask, little-endian (0x80000001
    // gives 01 00 00 80), followed by one colour byte.
    EXPECT_EQ(readFile(dir.file("m.wv")).substr(11), Bytes().u8s({0x01, 0, 0, 0x80, 8}).str());
}

// With all four section flags set but zero ends and picks, no warp or weft collection is made. The
// palette (256 entries), the tie-up (64 treadles) and both texts are still read in their fixed
// order.
TEST(WvFormat, FlagsWithZeroCountsKeepSectionOrder) {
    WV_File d;
    ASSERT_TRUE(d.loadWV1(fixture("wv_flags0f_zero_counts.wv")));
    EXPECT_FALSE(d.warp || d.weft);
    EXPECT_EQ(d.palette->Item(1), (ColorData{0, 0, 0}));
    EXPECT_EQ(d.palette->Item(256), (ColorData{0, 0, 0}));
    EXPECT_EQ(d.tieUp->Item(64).treadle, 0);
    EXPECT_EQ(d.description, "D");
    EXPECT_EQ(d.notes, "N");
}

// A lowercase signature, version 99 and version 101 are all refused with the same error number and
// message. Only version 100 passes.
TEST(WvFormat, RefusedFiles) {
    for (const char* name : {"wv_lower_signature.wv", "wv_version99.wv", "wv_version101.wv"}) {
        WV_File d;
        EXPECT_FALSE(d.loadWV1(fixture(name))) << name;
        EXPECT_EQ(d.errorNumber, 32768) << name;
        EXPECT_EQ(d.errorString, "Not a valid WV file") << name;
    }
}

// The message names the file by its uppercased bare name. The directory is dropped, so a missing
// directory gives the same text as a missing file.
TEST(WvFormat, MissingInputCouldNotBeOpened) {
    TempDir dir;
    WV_File d;
    EXPECT_FALSE(d.loadWV1(dir.file("lace.wv")));
    EXPECT_EQ(d.errorNumber, 32768);
    EXPECT_EQ(d.errorString, "LACE.WV could not be opened.");
    WV_File e;
    EXPECT_FALSE(e.loadWV1(dir.file("gone/lace.wv")));
    EXPECT_EQ(e.errorString, "LACE.WV could not be opened.");
}

TEST(WvFormat, LongDescriptionAndCrLfNotesKeptWhole) {
    WV_File d;
    ASSERT_TRUE(d.loadWV1(fixture("wv_long_description.wv")));
    // A description of 300 characters is kept whole, not cut at any short length.
    EXPECT_EQ(d.description, std::string(300, 'x'));
    TempDir dir;
    WV_File n;
    n.hasNotes = true;
    n.notes = "a\r\nb\r\n";
    ASSERT_TRUE(n.saveWV1(dir.file("n.wv")));
    WV_File back;
    ASSERT_TRUE(back.loadWV1(dir.file("n.wv")));
    EXPECT_EQ(back.notes, "a\r\nb\r\n");
}

TEST(WvFormat, ATextWithANulIsWrittenUpToIt) {
    // Texts end at a zero byte: one inside the description would swallow the
    // notes when the file is read back.
    WV_File d;
    d.hasDescription = true;
    // Ten bytes with two trailing NULs. Only "Rosepath" reaches the file.
    d.description = std::string("Rosepath\0\0", 10);
    d.hasNotes = true;
    d.notes = std::string("Treadle\0 as drawn", 18);
    TempDir dir;
    ASSERT_TRUE(d.saveWV1(dir.file("n.wv")));
    // After the 11-byte header each text is written up to its first NUL and then ends with one
    // zero byte. The 18-byte notes therefore shrink to "Treadle" and its terminator.
    EXPECT_EQ(readFile(dir.file("n.wv")).substr(11), std::string("Rosepath\0Treadle\0", 17));
    WV_File back;
    ASSERT_TRUE(back.loadWV1(dir.file("n.wv")));
    EXPECT_EQ(back.description, "Rosepath");
    EXPECT_EQ(back.notes, "Treadle");
}

TEST(WvFormat, FileEndingEarlyReadsZeros) {
    WV_File d;
    // The fixture's bytes end before its second end is complete. The reader still makes both ends,
    // filling the missing harness with 0, and the description it never reaches comes back empty.
    ASSERT_TRUE(d.loadWV1(fixture("wv_truncated.wv")));
    ASSERT_EQ(d.warp->Count(), 2);
    EXPECT_EQ(d.warp->Item(2).harness, 0);
    EXPECT_EQ(d.description, "");
}

TEST(WvFormat, StatusTextsWhileWriting) {
    TempDir dir;
    StatusRecorder status;
    SilentQuestions q;
    Host host(q, &status);
    host.StatusText = "Converting LACE.WV";
    WV_File d(host);
    d.numWarp = 1;
    d.warp.emplace();
    d.warp->Add(1, 1);
    d.hasNotes = true;
    ASSERT_TRUE(d.saveWV1(dir.file("LACE.WV")));
    EXPECT_EQ(status.shown, (std::vector<std::string>{
                                "Writing Warp (LACE.WV) -- Converting LACE.WV",
                                "Writing Weaving description (LACE.WV) -- Converting LACE.WV",
                                "Converting LACE.WV"}));
}

TEST(WvFormat, WriteFailuresLeaveNoFileAndKeepTheOldOne) {
    TempDir dir;
    WV_File d;
    // Once the write fails, "old.wv" must still hold its old three bytes. The writer may not
    // truncate or replace the target until it succeeds.
    d.hasTieUp = true;  // flag set but no tie-up collection: an unexpected failure
    writeFile(dir.file("old.wv"), "old");
    EXPECT_FALSE(d.saveWV1(dir.file("old.wv")));
    EXPECT_EQ(d.errorNumber, 32768);
    EXPECT_EQ(d.errorString, "Unknown error writing file");
    EXPECT_EQ(readFile(dir.file("old.wv")), "old");

    WV_File e;
    EXPECT_FALSE(e.saveWV1(dir.file("missing/x.wv")));
    // A missing directory and a full device each map to their own error number and message,
    // separate from the generic 32768.
    EXPECT_EQ(e.errorNumber, 76);
    EXPECT_EQ(e.errorString, "Path not found");
    WV_File f;
    EXPECT_FALSE(f.saveWV1("/dev/full"));
    EXPECT_EQ(f.errorNumber, 61);
    EXPECT_EQ(f.errorString, "Disk full");
}

TEST(WvFormat, HugeTextIsBoundedAndTheNextSectionStillReads) {
    TempDir dir;
    // The description is 1 MiB plus 10 bytes. The reader keeps the first 1 << 20 bytes and skips
    // the rest up to the NUL, so the notes "N" that follow are still found.
    const size_t huge = (1u << 20) + 10;
    writeFile(dir.file("huge.wv"), header(0, 0, 0, 0, 0x06) + std::string(huge, 'd') +
                                       std::string(1, '\0') + "N" + std::string(1, '\0'));
    WV_File d;
    ASSERT_TRUE(d.loadWV1(dir.file("huge.wv")));
    EXPECT_EQ(d.description.size(), 1u << 20);
    EXPECT_EQ(d.notes, "N");
}
