// korvane-convert --to through the conversion batch: what it prints, how it
// answers the batch's questions, and its exit status.

#include "cli/cli_batch_questions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "batch/companion_dialog_model.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {
// Runs the built program through the shell, so `args` is pasted in as it is and each path in it
// must already be passed through shellQuote. Standard output and standard error are captured only
// into the strings that are not null.
int convert(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
    return runCommand(shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}
}  // namespace

// b.wv is named twice but converted and printed once, in the order of its first naming. Each
// output keeps the base name's case and gets the extension in upper case, so b.wv becomes b.WV.
// Standard error stays empty, even for the wv_empty input.
TEST(CliBatch, PrintsEachOutputAndConvertsAFileNamedTwiceOnce) {
    TempDir in, out;
    writeFile(in.file("b.wv"), readFile(fixture("wv_full.wv")));
    writeFile(in.file("a.wv"), readFile(fixture("wv_empty.wv")));
    std::string stdoutText, err;
    const std::string args = "--to wv -o " + shellQuote(out.path()) + " " +
                             shellQuote(in.file("b.wv")) + " " + shellQuote(in.file("a.wv")) + " " +
                             shellQuote(in.file("b.wv"));
    ASSERT_EQ(convert(args, &stdoutText, &err), 0) << err;
    // In the order the files were named.
    EXPECT_EQ(stdoutText, in.file("b.wv") + " -> " + out.file("b.WV") + "\n" + in.file("a.wv") +
                              " -> " + out.file("a.WV") + "\n");
    EXPECT_EQ(err, "");
}

// Two files that differ only in letter case both exist, so this test needs a case-sensitive file
// system. The output that matches the planned name exactly, lace.WV, is the one refused and then
// replaced. LACE.wv is left as it was.
TEST(CliBatch, AnExistingOutputIsReplacedOnlyWithOverwrite) {
    TempDir in, out;
    writeFile(in.file("lace.wv"), readFile(fixture("wv_full.wv")));
    writeFile(out.file("lace.WV"), "keep me");
    writeFile(out.file("LACE.wv"), "another file");
    const std::string args =
        "-o " + shellQuote(out.path()) + " --to wv " + shellQuote(in.file("lace.wv"));
    std::string err;
    // Exit status 1 is a refusal or failure for a file. A usage error exits with 2 instead. The
    // old contents must survive the refusal.
    EXPECT_EQ(convert(args, nullptr, &err), 1);
    EXPECT_EQ(err, "korvane-convert: " + in.file("lace.wv") + ": " + out.file("lace.WV") +
                       " already exists; not replaced (use --overwrite to replace it)\n");
    EXPECT_EQ(readFile(out.file("lace.WV")), "keep me");

    std::string stdoutText;
    // The same arguments with --overwrite put first, so where the option stands does not matter.
    // The wv to wv conversion gives the fixture's bytes back unchanged.
    EXPECT_EQ(convert("--overwrite " + args, &stdoutText, &err), 0) << err;
    EXPECT_EQ(stdoutText, in.file("lace.wv") + " -> " + out.file("lace.WV") + "\n");
    EXPECT_EQ(readFile(out.file("lace.WV")), readFile(fixture("wv_full.wv")));
    EXPECT_EQ(readFile(out.file("LACE.wv")), "another file");
}

// The planned lace.WIF matches the stored LACE.wif only in another letter case, and that still
// counts as an existing output. Both the refusal and the later replacement use the name as it is
// stored.
TEST(CliBatch, AnOutputInAnotherLetterCaseIsTheExistingOne) {
    TempDir in, out;
    writeFile(in.file("lace.wv"), readFile(fixture("wv_full.wv")));
    writeFile(out.file("LACE.wif"), "old");
    const std::string args =
        "--to wif -o " + shellQuote(out.path()) + " " + shellQuote(in.file("lace.wv"));
    std::string stdoutText, err;
    EXPECT_EQ(convert(args, &stdoutText, &err), 1);
    // After the warnings of what WIF does not keep, the refusal naming the
    // file as stored.
    const std::string refusal = "korvane-convert: " + in.file("lace.wv") + ": " +
                                out.file("LACE.wif") +
                                " already exists; not replaced (use --overwrite to replace it)\n";
    // Warnings about what WIF does not keep come first, so only the tail of standard error is
    // compared. The size assertion keeps substr from being given a start past the end.
    ASSERT_GE(err.size(), refusal.size());
    EXPECT_EQ(err.substr(err.size() - refusal.size()), refusal) << err;
    EXPECT_EQ(readFile(out.file("LACE.wif")), "old");
    EXPECT_FALSE(fileExists(out.file("lace.WIF")));

    ASSERT_EQ(convert("--overwrite " + args, &stdoutText, &err), 0) << err;
    EXPECT_EQ(stdoutText, in.file("lace.wv") + " -> " + out.file("LACE.wif") + "\n");
    EXPECT_NE(readFile(out.file("LACE.wif")), "old");
    // Exactly one entry remains, so replacing LACE.wif created no second file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Both halves of one pair are named, one of them through in/../in, and the pair is converted only
// once. Both printed lines name the .PWA as the source. The relative paths given after cd are
// printed joined to the directory.
TEST(CliBatch, APatternlandPairNamedThroughAnotherPathIsConvertedOnce) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("in"));
    std::filesystem::create_directory(dir.file("out"));
    writeFile(dir.file("in/LACE.PWA"), readFile(fixture("pat5_lace.pwa")));
    writeFile(dir.file("in/LACE.PWE"), readFile(fixture("pat5_lace.pwe")));
    std::string stdoutText, err;
    ASSERT_EQ(runCommand("cd " + shellQuote(dir.path()) + " && " + shellQuote(KORVANE_CONVERT) +
                             " --to pat5 -o out in/LACE.PWA in/../in/LACE.PWE",
                         &stdoutText, &err),
              0)
        << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(stdoutText, dir.file("in/LACE.PWA") + " -> " + dir.file("out/LACE.PWA") + "\n" +
                              dir.file("in/LACE.PWA") + " -> " + dir.file("out/LACE.PWE") + "\n");
}

TEST(CliBatch, AFailedWriteIsReportedAndTheRestGoesOn) {
    TempDir in, out;
    for (const char* n : {"a.wv", "b.wv", "c.wv"})
        writeFile(in.file(n), readFile(fixture("wv_full.wv")));
    // A directory that sits where b.WV should go makes that write fail. The run still converts a
    // and c, and ends with status 1.
    std::filesystem::create_directory(out.file("b.WV"));
    std::string err;
    const std::string args = "--to wv -o " + shellQuote(out.path()) + " " +
                             shellQuote(in.file("a.wv")) + " " + shellQuote(in.file("b.wv")) + " " +
                             shellQuote(in.file("c.wv"));
    EXPECT_EQ(convert(args, nullptr, &err), 1);
    EXPECT_EQ(err, "korvane-convert: " + in.file("b.wv") +
                       ": writing b.WV failed: Path/File access error\n");
    EXPECT_TRUE(fileExists(out.file("a.WV")));
    EXPECT_TRUE(fileExists(out.file("c.WV")));
}

// A missing -o directory is a usage error, with status 2 and the help hint, and nothing is
// converted. A read-only existing output is not replaced even with --overwrite, and the run exits
// with 1.
TEST(CliBatch, OutputsThatCannotBeWrittenAreNamed) {
    TempDir in, out;
    writeFile(in.file("a.wv"), readFile(fixture("wv_full.wv")));
    std::string err;
    EXPECT_EQ(
        convert("--to wv -o " + shellQuote(out.file("missing")) + " " + shellQuote(in.file("a.wv")),
                nullptr, &err),
        2);
    EXPECT_EQ(err, "korvane-convert: -o " + out.file("missing") +
                       ": No such file or directory\nTry 'korvane-convert --help' for more "
                       "information.\n");

    writeFile(out.file("a.WV"), "old");
    ::chmod(out.file("a.WV").c_str(), 0444);
    EXPECT_EQ(convert("--overwrite --to wv -o " + shellQuote(out.path()) + " " +
                          shellQuote(in.file("a.wv")),
                      nullptr, &err),
              1);
    EXPECT_EQ(err, "korvane-convert: " + in.file("a.wv") + ": replacing " + out.file("a.WV") +
                       " failed: Error: Permission denied\n");
    EXPECT_EQ(readFile(out.file("a.WV")), "old");
}

// confirmPat5 answers the companion dialog without asking anyone: the dialog ends hidden, is not
// cancelled, and keeps the given .pwa name. The .pwe and .ptl names are filled in only when
// withCompanions is set. Empty companion files are enough here, and a.pwa itself is never created.
TEST(CliBatch, CompanionDialogAnswers) {
    TempDir dir;
    writeFile(dir.file("a.pwe"), "");
    writeFile(dir.file("a.ptl"), "");
    // Every object is built fresh for each setting, so nothing carries over from one round to the
    // next.
    for (bool withCompanions : {true, false}) {
        CliSettings settings;
        std::ostringstream err;
        CliBatchQuestions q(settings, err, ExistingOutputs::Refuse, withCompanions);
        Options options;
        CompanionDialogModel dialog(CompanionDialogKind::Pat5, options, q);
        dialog.SetupForm(dir.file("a.pwa"));
        q.confirmPat5(dialog);
        EXPECT_TRUE(dialog.hidden());
        EXPECT_FALSE(dialog.boolCanceled);
        EXPECT_EQ(dialog.strPWAName, dir.file("a.pwa"));
        EXPECT_EQ(dialog.strPWEName, withCompanions ? dir.file("a.pwe") : "");
        EXPECT_EQ(dialog.strPTLName, withCompanions ? dir.file("a.ptl") : "");
        EXPECT_EQ(err.str(), "");
        EXPECT_FALSE(q.failed());
    }
}
