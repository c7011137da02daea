// korvane-convert with Patternland files: companions, --no-companions and --to pat5.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/test_support.h"

using namespace korvane::test;

namespace {

// Runs the built converter with already quoted arguments and returns its exit status; out and err
// are filled only when given.
int convert(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
    return runCommand(shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}

// True when part occurs anywhere in text.
bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The lace set beside each other under one base name in mixed letter case.
void copyLaceSet(const TempDir& dir) {
    // The four members share one stem in different letter cases, so finding a companion must
    // ignore case.
    writeFile(dir.file("LACE.PWA"), readFile(fixture("pat5_lace.pwa")));
    writeFile(dir.file("lace.pwe"), readFile(fixture("pat5_lace.pwe")));
    writeFile(dir.file("Lace.Pcl"), readFile(fixture("pat5_lace.pcl")));
    writeFile(dir.file("LACE.ptl"), readFile(fixture("pat5_lace.ptl")));
}

}  // namespace

// Reading either the warp file or the weft file pulls in the whole set: the same counts, the title
// as description and the palette from the .pcl. With --no-companions the weft file is read alone.
// Its picks, shafts and tie-up remain, but there are no ends, no palette and no description.
TEST(Pat5Cli, WarpOrWeftInputTakesTheCompanionsBesideIt) {
    TempDir dir;
    copyLaceSet(dir);
    for (const char* input : {"LACE.PWA", "lace.pwe"}) {
        std::string out, err;
        ASSERT_EQ(convert("--dump " + shellQuote(dir.file(input)), &out, &err), 0) << err;
        EXPECT_TRUE(has(out,
                        "{\"numWarp\": 4, \"numWeft\": 5, \"numHarness\": 4, \"numTieUp\": 3, "
                        "\"hasColorPalette\": true, \"hasDescription\": true"))
            << input << out;
        EXPECT_TRUE(has(out, "\"description\": \"Lace sampler\"")) << input;
        EXPECT_TRUE(has(out, "\"palette\": [[28, 239, 4], ")) << input;
    }
    std::string out;
    ASSERT_EQ(convert("--no-companions --dump " + shellQuote(dir.file("lace.pwe")), &out), 0);
    EXPECT_TRUE(has(out,
                    "{\"numWarp\": 0, \"numWeft\": 5, \"numHarness\": 4, \"numTieUp\": 3, "
                    "\"hasColorPalette\": false, \"hasDescription\": false"))
        << out;
    EXPECT_TRUE(has(out, "\"warp\": null")) << out;
}

// A .PWV holds its own warp and weft and takes only the title file beside it. --no-companions
// drops that description.
TEST(Pat5Cli, WeavingFileTakesItsTitleFile) {
    TempDir dir;
    writeFile(dir.file("LACE.PWV"), readFile(fixture("pwv_lace.pwv")));
    writeFile(dir.file("lace.ptl"), readFile(fixture("pat5_lace.ptl")));
    std::string out;
    ASSERT_EQ(convert("--dump " + shellQuote(dir.file("LACE.PWV")), &out), 0);
    EXPECT_TRUE(has(out, "\"description\": \"Lace sampler\"")) << out;
    EXPECT_TRUE(has(out, "\"weft\": [[3, 8], [5, 13], [3, 2], [0, 15], [6, 0]]")) << out;
    EXPECT_TRUE(has(out, "\"warp\": [[1, 0], [2, 1], [3, 8], [4, 15]]")) << out;
    ASSERT_EQ(convert("--no-companions --dump " + shellQuote(dir.file("LACE.PWV")), &out), 0);
    EXPECT_TRUE(has(out, "\"hasDescription\": false")) << out;
}

// --to pat5 writes the warp, weft and palette files identical to the fixtures but no title file.
// Each written member gets its own "input -> output" line on standard output.
TEST(Pat5Cli, ToPat5WritesWarpWeftAndPalette) {
    TempDir in;
    TempDir outDir;
    copyLaceSet(in);
    std::string out, err;
    ASSERT_EQ(
        convert("--to pat5 -o " + shellQuote(outDir.path()) + " " + shellQuote(in.file("LACE.PWA")),
                &out, &err),
        0)
        << err;
    EXPECT_EQ(readFile(outDir.file("LACE.PWA")), readFile(fixture("pat5_lace.pwa")));
    EXPECT_EQ(readFile(outDir.file("LACE.PWE")), readFile(fixture("pat5_lace.pwe")));
    EXPECT_EQ(readFile(outDir.file("LACE.PCL")), readFile(fixture("pat5_lace.pcl")));
    EXPECT_FALSE(fileExists(outDir.file("LACE.PTL")));
    EXPECT_TRUE(has(out, in.file("LACE.PWA") + " -> " + outDir.file("LACE.PCL"))) << out;
}

TEST(Pat5Cli, LiftPlanDraftGetsTreadlesEndToEnd) {
    TempDir dir;
    // A .WV draft with 5 picks on 3 shafts and no ends, tie-up or palette:
    // lifts {1,2} {1,3} {1,2} {} {2,3}.
    Bytes wv;
    // After the "WV" signature the header sets 0 ends, 5 picks and 3 shafts, with no tie-up or
    // palette.
    wv.text("WV").u8(0).u8(100).u16(0).u16(5).u8(3).u8(0).u8(0);
    // Each pick's lift is a shaft mask with bit 0 for shaft 1, so 5 lifts shafts 1 and 3 and 0
    // lifts none.
    for (int32_t lift : {3, 5, 3, 0, 6}) wv.i32(lift).u8(1);
    writeFile(dir.file("plan.wv"), wv.str());
    std::string out, err;
    // With no ends and no palette only the .PWE is written, and standard output has that single
    // line.
    ASSERT_EQ(convert("--to pat5 " + shellQuote(dir.file("plan.wv")), &out, &err), 0) << err;
    EXPECT_FALSE(fileExists(dir.file("plan.PWA")));
    EXPECT_FALSE(fileExists(dir.file("plan.PCL")));
    EXPECT_EQ(out, dir.file("plan.wv") + " -> " + dir.file("plan.PWE") + "\n");
    // The treadles made from the lift plan are checked by comparing the whole .PWE with the
    // expected bytes.
    EXPECT_EQ(readFile(dir.file("plan.PWE")),
              Bytes()
                  .u8s({103, 0, 5, 3, 3})
                  .u8s({1, 2, 0, 1, 3, 0, 1, 2, 0, 0, 0, 0, 2, 3, 0})
                  .u8s({1, 2, 1, 0, 3})
                  .u8s({1, 2, 0, 1, 3, 0, 2, 3, 0})
                  .u8s({1, 2, 1, 2, 1, 2, 1, 2, 1, 2})
                  .str());
}

// A 170-byte .pcl is not taken as a palette: a warning is printed and the dump succeeds without
// one. A warp file copied in as the .pwe is the wrong kind and fails the whole read with exit 1,
// so no .WV is written.
TEST(Pat5Cli, PaletteMessageAndCompanionFailures) {
    TempDir dir;
    writeFile(dir.file("a.pwa"), readFile(fixture("pat5_lace.pwa")));
    writeFile(dir.file("a.pcl"), readFile(fixture("pat5_170_bytes.pcl")));
    std::string out, err;
    ASSERT_EQ(convert("--dump " + shellQuote(dir.file("a.pwa")), &out, &err), 0) << err;
    EXPECT_EQ(err, "korvane-convert: " + dir.file("a.pwa") +
                       ": a.pcl does not contain a VGA color palette, ignoring file.\n");
    EXPECT_TRUE(has(out, "\"hasColorPalette\": false")) << out;

    // A companion of the wrong kind fails the whole read.
    writeFile(dir.file("a.pwe"), readFile(fixture("pat5_lace.pwa")));
    ASSERT_EQ(convert("--to wv " + shellQuote(dir.file("a.pwa")), &out, &err), 1);
    EXPECT_TRUE(has(err, dir.file("a.pwa") + ": PWE File is not the correct format")) << err;
    EXPECT_FALSE(fileExists(dir.file("a.WV")));
}

// One member of an old set that cannot be replaced keeps the whole old set:
// nothing new is written beside it.
TEST(Pat5Cli, AnOldMemberThatCannotBeReplacedKeepsTheWholeOldSet) {
    // First an old LACE set is built from another draft by converting it and renaming its three
    // members.
    TempDir in, out;
    writeFile(in.file("LACE.WIF"), readFile(fixture("render_twill.wif")));
    const std::string run = "--to pat5 --overwrite -o " + shellQuote(out.path()) + " ";
    ASSERT_EQ(convert(run + shellQuote(fixture("wv_full.wv"))), 0);
    for (const char* ext : {"PWA", "PWE", "PCL"})
        std::filesystem::rename(out.file(std::string("wv_full.") + ext),
                                out.file(std::string("LACE.") + ext));
    const std::string old = readFile(out.file("LACE.PWA")) + readFile(out.file("LACE.PWE")) +
                            readFile(out.file("LACE.PCL"));
    ::chmod(out.file("LACE.PWE").c_str(), 0444);
    std::string err;
    EXPECT_EQ(convert(run + shellQuote(in.file("LACE.WIF")), nullptr, &err), 1);
    EXPECT_TRUE(has(err, "replacing " + out.file("LACE.PWE") + " failed: Error: Permission denied"))
        << err;
    EXPECT_EQ(readFile(out.file("LACE.PWA")) + readFile(out.file("LACE.PWE")) +
                  readFile(out.file("LACE.PCL")),
              old);
}

// Old members in another letter case go only when they belong to the set
// replaced (the same stem); another draft's set in another case stays, and
// every file deleted is named.
TEST(Pat5Cli, OnlyTheReplacedSetsOwnMembersInAnotherCaseAreDeleted) {
    // The lower-case set belongs to another draft, while the upper-case LACE set plus the extra
    // LACE.pcl shares the stem being replaced.
    TempDir in, out;
    writeFile(in.file("LACE.WV"), readFile(fixture("wv_full.wv")));
    for (const char* name : {"lace.pwa", "lace.pwe", "lace.pcl"})
        writeFile(out.file(name), "another draft");
    for (const char* name : {"LACE.PWA", "LACE.PWE", "LACE.PCL", "LACE.pcl"})
        writeFile(out.file(name), "old LACE");
    std::string stdoutText;
    ASSERT_EQ(convert("--to pat5 --overwrite -o " + shellQuote(out.path()) + " " +
                          shellQuote(in.file("LACE.WV")),
                      &stdoutText),
              0);
    for (const char* name : {"lace.pwa", "lace.pwe", "lace.pcl"})
        EXPECT_EQ(readFile(out.file(name)), "another draft") << name;
    // Only the same-stem member in another case is deleted, and the deletion is reported on
    // standard output.
    EXPECT_FALSE(fileExists(out.file("LACE.pcl")));
    EXPECT_TRUE(has(stdoutText, ": deleted " + out.file("LACE.pcl"))) << stdoutText;
    // Nothing of the lower-case set is mentioned, so it was neither replaced nor deleted.
    EXPECT_FALSE(has(stdoutText, "lace.p")) << stdoutText;
    for (const char* name : {"LACE.PWA", "LACE.PWE", "LACE.PCL"})
        EXPECT_NE(readFile(out.file(name)), "old LACE") << name;
}

// Names that are not plain files: a dangling link is an existing output, a
// FIFO or a link to a device is never written.
TEST(Pat5Cli, LinksAndSpecialFilesAsOutputs) {
    // A FIFO, a link to /dev/null and a link pointing nowhere stand in the output folder under the
    // three output names.
    TempDir in, out;
    for (const char* name : {"A.WIF", "B.WIF", "C.WIF"})
        writeFile(in.file(name), readFile(fixture("render_twill.wif")));
    ::mkfifo(out.file("A.WV").c_str(), 0644);
    std::filesystem::create_symlink("/dev/null", out.file("B.WV"));
    std::filesystem::create_symlink(out.file("nowhere"), out.file("C.WV"));
    const std::string inputs = shellQuote(in.file("A.WIF")) + " " + shellQuote(in.file("B.WIF")) +
                               " " + shellQuote(in.file("C.WIF"));
    std::string stdoutText, err;
    // The FIFO and the device link are refused as writes, the dangling link counts as an existing
    // output, and nothing is converted.
    EXPECT_EQ(convert("--to wv -o " + shellQuote(out.path()) + " " + inputs, &stdoutText, &err), 1);
    EXPECT_TRUE(has(err, "writing A.WV failed: not a file but a device, FIFO or socket")) << err;
    EXPECT_TRUE(has(err, "writing B.WV failed: not a file but a device, FIFO or socket")) << err;
    EXPECT_TRUE(has(err, out.file("C.WV") + " already exists; not replaced")) << err;
    EXPECT_EQ(stdoutText, "");
    // With --overwrite only C.WV is written, replacing the link with a plain file rather than
    // creating its target. The run still exits 1 because A and B fail again, and the FIFO and the
    // device link are left as they were.
    EXPECT_EQ(convert("--to wv --overwrite -o " + shellQuote(out.path()) + " " + inputs,
                      &stdoutText, &err),
              1);
    EXPECT_EQ(stdoutText, in.file("C.WIF") + " -> " + out.file("C.WV") + "\n");
    EXPECT_TRUE(std::filesystem::is_fifo(out.file("A.WV")));
    EXPECT_TRUE(std::filesystem::is_symlink(out.file("B.WV")));
    EXPECT_FALSE(std::filesystem::is_symlink(out.file("C.WV")));
    EXPECT_FALSE(fileExists(out.file("nowhere")));
}
