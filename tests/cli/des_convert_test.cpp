// korvane-convert with .DES files: draft choice, description, palette, round trip.

#include <gtest/gtest.h>

#include "support/test_support.h"

using namespace korvane::test;

namespace {
int convert(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
    return runCommand(shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}

// Tells whether `part` occurs anywhere in `text`, so the checks can ignore surrounding warnings.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}
}  // namespace

// With three drafts and no --draft, the run exits with 1, lists the drafts, and writes nothing.
// The list shows each description at its full 28 characters, blank or with leading spaces. The
// --dump JSON shows the description trimmed.
TEST(DesCli, SeveralDraftsNeedDraftN) {
    TempDir dir;
    const std::string in = dir.file("three.des");
    writeFile(in, readFile(fixture("des_three_drafts.des")));
    std::string out, err;
    EXPECT_EQ(convert("--to wv " + shellQuote(in), &out, &err), 1);
    // The drafts are listed by number and untrimmed description.
    EXPECT_TRUE(contains(
        err, in + ": the file holds 3 drafts; choose one with --draft N, or --draft all:\n" +
                 "  1  Rosepath                    \n" + "  2  " + std::string(28, ' ') + "\n" +
                 "  3    Twill lift plan           \n"))
        << err;
    EXPECT_FALSE(fileExists(dir.file("three.WV")));

    // A draft number past the count exits with 1 and lists the drafts again.
    EXPECT_EQ(convert("--to wv --draft 4 " + shellQuote(in), &out, &err), 1);
    EXPECT_TRUE(contains(err, in + ": there is no draft 4; the file holds 3 drafts:\n")) << err;

    ASSERT_EQ(convert("--dump " + shellQuote(in) + " --draft 3", &out, &err), 0) << err;
    EXPECT_EQ(out.rfind("{\"numWarp\": 3, \"numWeft\": 2, \"numHarness\": 12,", 0), 0u) << out;
    EXPECT_TRUE(contains(out, "\"description\": \"Twill lift plan\"")) << out;
    EXPECT_TRUE(contains(out, "\"weft\": [[3, 8], [6, 8]]")) << out;

    // Without -o, the output goes beside the input, as three.WV.
    ASSERT_EQ(convert("--to wv --draft 1 " + shellQuote(in), &out, &err), 0) << err;
    EXPECT_TRUE(fileExists(dir.file("three.WV")));
}

// --dump reports a file it cannot read as a JSON error object on standard output and exits with 1.
TEST(DesCli, InvalidDesFileIsReported) {
    std::string out, err;
    EXPECT_EQ(convert("--dump " + shellQuote(fixture("des_block_short.des")), &out, &err), 1);
    EXPECT_EQ(out, "{\"errorNumber\": 32768, \"errorString\": \"Not a valid DES file\"}\n");
}

// The 28 characters that are kept are quoted in the warning. In the written file they sit at byte
// 40, and the file is 2565 bytes long.
TEST(DesCli, LongDescriptionIsCutWithAWarning) {
    TempDir dir;
    std::string out, err;
    ASSERT_EQ(convert("--to des -o " + shellQuote(dir.path()) + " " +
                          shellQuote(fixture("wv_long_description.wv")),
                      &out, &err),
              0)
        << err;
    EXPECT_TRUE(contains(err, fixture("wv_long_description.wv") +
                                  ": warning: writing DES: the description is cut to 28 "
                                  "characters: \"" +
                                  std::string(28, 'x') + "\"\n"))
        << err;
    const std::string des = readFile(dir.file("wv_long_description.DES"));
    EXPECT_EQ(des.substr(40, 28), std::string(28, 'x'));
    EXPECT_EQ(des.size(), 2565u);
}

TEST(DesCli, PaletteFixOnlyWithItsFlag) {
    // wv_full.wv has palette entry 1 (0, 1, 2), not black.
    // Block at 2560: length word and flags, 3 shafts, 2 colour bytes, 2
    // treadle numbers, 1 colour byte, 2 treadle masks, the palette size byte.
    const size_t entry1At = 2560 + 3 + 3 + 2 + 2 + 1 + 2 * 4 + 1;
    for (const bool fix : {false, true}) {
        TempDir dir;
        std::string err;
        ASSERT_EQ(
            convert("--to des -o " + shellQuote(dir.path()) + (fix ? " --des-palette-fix " : " ") +
                        shellQuote(fixture("wv_full.wv")),
                    nullptr, &err),
            0)
            << err;
        const std::string des = readFile(dir.file("wv_full.DES"));
        // The byte just before the entry must be 48. This confirms the offset arithmetic before
        // the entry's three bytes are compared.
        ASSERT_EQ(static_cast<uint8_t>(des[entry1At - 1]), 48);
        EXPECT_EQ(des.substr(entry1At, 3),
                  fix ? Bytes().u8s({84, 63, 0}).str() : Bytes().u8s({10, 0, 0}).str());
    }
}

// rose.DES is found as the existing rose.des in another letter case, so --overwrite replaces
// rose.des in place. The round trip must return the original bytes, with no second file.
TEST(DesCli, DesThroughWvComesBackByteForByte) {
    TempDir dir;
    const std::string original = readFile(fixture("des_korvane_full.des"));
    writeFile(dir.file("rose.des"), original);
    std::string err;
    ASSERT_EQ(convert("--to wv " + shellQuote(dir.file("rose.des")), nullptr, &err), 0) << err;
    // rose.DES would be rose.des: the old file is replaced under its own name.
    ASSERT_EQ(convert("--to des --overwrite " + shellQuote(dir.file("rose.WV")), nullptr, &err), 0)
        << err;
    EXPECT_EQ(readFile(dir.file("rose.des")), original);
    EXPECT_FALSE(fileExists(dir.file("rose.DES")));
}
