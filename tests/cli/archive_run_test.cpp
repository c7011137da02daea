// korvane-convert on whole archives: folders, Patternland sets, every draft
// of a DES file, existing outputs, parallel runs, losses, --info and text
// from files on a terminal.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "support/test_support.h"

using namespace korvane::test;

namespace {

// Runs the built converter through the shell and returns its exit status, capturing stdout and
// stderr only when pointers are given. args is pasted in as it is, so every path goes through q
// first to stay one argument, even with spaces or control characters.
int convert(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
    return runCommand(shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}

std::string q(const std::string& s) {
    return shellQuote(s);
}

// Makes the destination's parent folders first, since fixtures are placed several levels deep,
// then copies the fixture bytes.
void copyFixture(const std::string& name, const std::string& to) {
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    writeFile(to, readFile(fixture(name)));
}

// A .WV draft with a description and notes and nothing else.
std::string wvWithTexts(const std::string& description, const std::string& notes) {
    // The texts go in as raw bytes, so callers can put escape sequences and bytes above 0x7F into
    // a description.
    return Bytes()
        .text("WV")
        .u8(0)
        .u8(100)
        .u16(0)
        .u16(0)
        .u8(0)
        .u8(0)
        .u8(2 | 4)
        .text(description)
        .u8(0)
        .text(notes)
        .u8(0)
        .str();
}

}  // namespace

// Without -r only the top folder is read: A.WV is converted, but not the subfolder drafts,
// notes.txt or the hidden .h.wv, as the single stdout line shows. Output names keep the base name
// and take the target's upper-case extension.
TEST(CliArchive, FoldersGiveTheirDraftsInAnyLetterCase) {
    TempDir in, out;
    copyFixture("wv_empty.wv", in.file("top/A.WV"));
    copyFixture("wif_worked_example.wif", in.file("top/sub/b.Wif"));
    copyFixture("des_korvane_full.des", in.file("top/sub/deeper/c.dEs"));
    writeFile(in.file("top/notes.txt"), "not a draft");
    copyFixture("wv_empty.wv", in.file("top/.hidden/h.wv"));
    copyFixture("wv_empty.wv", in.file("top/.h.wv"));

    std::string stdoutText, err;
    ASSERT_EQ(convert("--to wv -o " + q(out.path()) + " " + q(in.file("top")), &stdoutText, &err),
              0)
        << err;
    EXPECT_EQ(stdoutText, in.file("top/A.WV") + " -> " + out.file("A.WV") + "\n");

    // --overwrite is needed because out/A.WV exists from the run above. With -r, stdout lists
    // exactly three drafts, so neither the hidden file nor the hidden folder was walked.
    // Extensions in any letter case were matched.
    ASSERT_EQ(convert("--overwrite -r --to wv -o " + q(out.path()) + " " + q(in.file("top")),
                      &stdoutText, &err),
              0)
        << err;
    // Each subfolder's drafts go into the same subfolder of the output folder.
    EXPECT_EQ(stdoutText, in.file("top/A.WV") + " -> " + out.file("A.WV") + "\n" +
                              in.file("top/sub/b.Wif") + " -> " + out.file("sub/b.WV") + "\n" +
                              in.file("top/sub/deeper/c.dEs") + " -> " +
                              out.file("sub/deeper/c.WV") + "\n");
    EXPECT_EQ(err, "");
    EXPECT_FALSE(fileExists(out.file("h.WV")));

    // A named file is always taken, so an unsupported one is reported.
    EXPECT_EQ(convert("--to wv " + q(in.file("top/notes.txt")), nullptr, &err), 1);
    // Named directly, an unsupported file fails the run with status 1 rather than being passed
    // over, and the message gives its name in upper case. A missing input gives the system's error
    // text.
    EXPECT_EQ(err, "korvane-convert: " + in.file("top/notes.txt") +
                       ": NOTES.TXT is not a supported file format.\n");
    EXPECT_EQ(convert("--to wv " + q(in.file("missing")), nullptr, &err), 1);
    EXPECT_EQ(err, "korvane-convert: " + in.file("missing") + ": No such file or directory\n");
}

// The set is converted once, reported from the .pwa and producing the same bytes each time. This
// holds for any single file of it, for all four named in another order with one path through ../,
// and for the folder itself.
TEST(CliArchive, APatternlandSetIsConvertedOnceWhicheverOfItsFilesAreNamed) {
    TempDir in;
    for (const char* ext : {"pwa", "pwe", "pcl", "ptl"})
        copyFixture(std::string("pat5_lace.") + ext, in.file(std::string("set/LACE.") + ext));
    const std::string pwa = in.file("set/LACE.pwa");
    const std::vector<std::string> namings = {
        q(in.file("set/LACE.pwa")),
        q(in.file("set/LACE.pwe")),
        q(in.file("set/LACE.pcl")),
        q(in.file("set/LACE.ptl")),
        q(in.file("set/LACE.ptl")) + " " + q(in.file("set/LACE.pwe")) + " " +
            q(in.file("set/../set/LACE.pwa")) + " " + q(in.file("set/LACE.pcl")),
        q(in.file("set")),
    };
    std::string reference;
    for (const std::string& named : namings) {
        TempDir out;
        std::string stdoutText, err;
        ASSERT_EQ(convert("--to wv -o " + q(out.path()) + " " + named, &stdoutText, &err), 0)
            << named << "\n"
            << err;
        EXPECT_EQ(stdoutText, pwa + " -> " + out.file("LACE.WV") + "\n") << named;
        EXPECT_EQ(err, "") << named;
        // The first naming's output becomes the reference the others must equal.
        if (reference.empty()) reference = readFile(out.file("LACE.WV"));
        EXPECT_EQ(readFile(out.file("LACE.WV")), reference) << named;
    }
    // Without companions the warp and weft files are two drafts of one
    // output: the second is refused before anything is written.
    TempDir out;
    std::string stdoutText, err;
    // --no-companions treats each file on its own. The .pwa writes LACE.WIF first and the .pwe,
    // which would write it again, is refused. The status is 1 though one output was written, and
    // stderr holds only that one refusal.
    EXPECT_EQ(convert("--no-companions --to wif -o " + q(out.path()) + " " + q(in.file("set")),
                      &stdoutText, &err),
              1);
    EXPECT_EQ(stdoutText, pwa + " -> " + out.file("LACE.WIF") + "\n");
    EXPECT_EQ(err, "korvane-convert: " + in.file("set/LACE.pwe") + ": " + out.file("LACE.WIF") +
                       " would also be written from " + pwa + ": not converted\n");
}

TEST(CliArchive, DraftAllWritesEveryDraftOfADesFile) {
    TempDir in, all, one;
    copyFixture("des_three_drafts.des", in.file("lace.des"));
    copyFixture("wv_empty.wv", in.file("plain.wv"));
    copyFixture("des_korvane_full.des", in.file("single.des"));
    std::string stdoutText, err;
    // Files of one draft keep their plain names.
    ASSERT_EQ(convert("--draft all --to wv -o " + q(all.path()) + " " + q(in.file("lace.des")) +
                          " " + q(in.file("plain.wv")) + " " + q(in.file("single.des")),
                      &stdoutText, &err),
              0)
        << err;
    // --draft all gives each draft of lace.des its own output, numbered -1, -2 and -3 after the
    // base name.
    EXPECT_EQ(stdoutText, in.file("lace.des") + " -> " + all.file("lace-1.WV") + "\n" +
                              in.file("lace.des") + " -> " + all.file("lace-2.WV") + "\n" +
                              in.file("lace.des") + " -> " + all.file("lace-3.WV") + "\n" +
                              in.file("plain.wv") + " -> " + all.file("plain.WV") + "\n" +
                              in.file("single.des") + " -> " + all.file("single.WV") + "\n");
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        // Each draft converted alone must match its numbered output byte for byte. --overwrite
        // lets every pass reuse one/lace.WV.
        ASSERT_EQ(convert("--overwrite --draft " + n + " --to wv -o " + q(one.path()) + " " +
                              q(in.file("lace.des")),
                          nullptr, &err),
                  0)
            << err;
        EXPECT_EQ(readFile(all.file("lace-" + n + ".WV")), readFile(one.file("lace.WV"))) << k;
    }
    // Without a choice the file is not converted, and the drafts are listed.
    EXPECT_EQ(convert("--to wv -o " + q(one.path()) + " " + q(in.file("lace.des")), nullptr, &err),
              1);
    // The list gives each draft's number and description, beginning with draft 1.
    EXPECT_NE(err.find("choose one with --draft N, or --draft all:\n  1  Rosepath"),
              std::string::npos)
        << err;
}

TEST(CliArchive, ExistingOutputs) {
    TempDir in, out;
    copyFixture("wv_full.wv", in.file("a.wv"));
    copyFixture("wv_empty.wv", in.file("b.wv"));
    writeFile(out.file("a.WV"), "old");
    const std::string inputs =
        " -o " + q(out.path()) + " " + q(in.file("a.wv")) + " " + q(in.file("b.wv"));
    std::string stdoutText, err;

    // By default an existing output stops only its own input. The run ends with status 1 and a.wv
    // is reported, but b.wv is still converted and a.WV keeps its old bytes.
    EXPECT_EQ(convert("--to wv" + inputs, &stdoutText, &err), 1);
    EXPECT_NE(err.find(in.file("a.wv") + ": "), std::string::npos) << err;
    EXPECT_NE(err.find("already exists; not replaced"), std::string::npos) << err;
    EXPECT_EQ(stdoutText, in.file("b.wv") + " -> " + out.file("b.WV") + "\n");
    EXPECT_EQ(readFile(out.file("a.WV")), "old");

    // --no-clobber turns the refusal into a kept note with status 0, and -q with -n prints nothing
    // on either stream.
    EXPECT_EQ(convert("--no-clobber --to wv" + inputs, &stdoutText, &err), 0) << err;
    EXPECT_NE(err.find("already exists; kept (--no-clobber)"), std::string::npos) << err;
    EXPECT_EQ(convert("-q -n --to wv" + inputs, &stdoutText, &err), 0);
    EXPECT_EQ(stdoutText + err, "");
    EXPECT_EQ(readFile(out.file("a.WV")), "old");

    // A read-only output is not replaced, even with --overwrite.
    ::chmod(out.file("a.WV").c_str(), 0444);
    // Even with --overwrite the read-only a.WV is not replaced. The failure names the replacement
    // and the system reason, and the status is 1.
    EXPECT_EQ(convert("--overwrite --to wv" + inputs, &stdoutText, &err), 1);
    EXPECT_NE(err.find(in.file("a.wv") + ": replacing "), std::string::npos) << err;
    EXPECT_NE(err.find(" failed: Error: Permission denied\n"), std::string::npos) << err;
    EXPECT_EQ(readFile(out.file("a.WV")), "old");
}

// The same inputs are converted with one thread and with four. Status, stdout, stderr and every
// written file must match.
TEST(CliArchive, ParallelRunsWriteAndReportAsOneThreadDoes) {
    TempDir in;
    const char* fixtures[] = {"wv_full.wv",      "wif_worked_example.wif", "des_korvane_full.des",
                              "wv_truncated.wv", "pwv_lace.pwv",           "wv_wif_carried.wv"};
    std::vector<std::string> names;
    for (int i = 0; i < 18; ++i) {
        const std::string fixtureName = fixtures[i % 6];
        const std::string ext = fixtureName.substr(fixtureName.rfind('.'));
        // Every third input meets an output of the one before it.
        const std::string name = "f" + std::to_string(i - (i % 3 == 2 ? 1 : 0)) + ext;
        if (fileExists(in.file(name))) continue;
        copyFixture(fixtureName, in.file(name));
        names.push_back(in.file(name));
    }
    // One more failing input is added to the run.
    names.push_back(in.file("missing.wv"));
    std::string inputs;
    for (const std::string& n : names) inputs += " " + q(n);

    TempDir one, four;
    std::string out1, err1, out4, err4;
    const int status1 = convert("-j 1 --to des -o " + q(one.path()) + inputs, &out1, &err1);
    const int status4 = convert("-j 4 --to des -o " + q(four.path()) + inputs, &out4, &err4);
    EXPECT_EQ(status1, 1);
    EXPECT_EQ(status4, status1);
    // Every occurrence of the run's output folder becomes OUT, so the texts of two different
    // folders can be compared.
    auto relative = [](std::string text, const std::string& dir) {
        for (size_t at; (at = text.find(dir)) != std::string::npos;)
            text.replace(at, dir.size(), "OUT");
        return text;
    };
    EXPECT_EQ(relative(out4, four.path()), relative(out1, one.path()));
    EXPECT_EQ(relative(err4, four.path()), relative(err1, one.path()));
    EXPECT_NE(err1.find("would also be written from"), std::string::npos) << err1;
    size_t files = 0;
    // Each file written by the one-thread run must exist with the same bytes in the four-thread
    // output, and more than five must have been written.
    for (const auto& entry : std::filesystem::directory_iterator(one.path())) {
        ++files;
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(readFile(four.file(name)), readFile(one.file(name))) << name;
    }
    EXPECT_GT(files, 5u);
}

TEST(CliArchive, LossesAreNamedBeforeWriting) {
    TempDir dir;
    writeFile(dir.file("texts.wv"),
              wvWithTexts("A description longer than twenty-eight characters", "notes"));
    std::string stdoutText, err;
    ASSERT_EQ(convert("--to des " + q(dir.file("texts.wv")), &stdoutText, &err), 0) << err;
    const std::string file = dir.file("texts.wv");
    // Worked count: the kept part, A description longer than tw, is 2 + 12 + 7 + 5 + 2 = 28
    // characters. Both losses get a warning, yet the DES is written and the status is 0.
    EXPECT_EQ(err, "korvane-convert: " + file +
                       ": warning: writing DES: the description is cut to 28 characters: \"A "
                       "description longer than tw\"\n" +
                       "korvane-convert: " + file +
                       ": warning: writing DES: the notes are not written\n");
    EXPECT_EQ(stdoutText, file + " -> " + dir.file("texts.DES") + "\n");

    ASSERT_EQ(
        convert("--to pat5 " + q(fixture("wv_full.wv")) + " -o " + q(dir.path()), nullptr, &err),
        0);
    // For the pat5 target the description is dropped, not cut.
    EXPECT_NE(err.find(fixture("wv_full.wv") + ": warning: writing Patternland: the description "
                                               "is not written\n"),
              std::string::npos)
        << err;
    // -q silences the loss warnings as well.
    EXPECT_EQ(convert("-q --to wif --overwrite " + q(dir.file("texts.wv")), nullptr, &err), 0);
    EXPECT_EQ(err, "");
}

TEST(CliArchive, ControlCharactersFromFilesAreShownEscaped) {
    TempDir dir;
    copyFixture("des_control_description.des", dir.file("evil.des"));
    std::string err;
    // Newlines and escape characters from a draft's description are shown escaped in the draft
    // list, and no raw escape byte reaches stderr.
    EXPECT_EQ(convert("--to wv " + q(dir.file("evil.des")), nullptr, &err), 1);
    EXPECT_NE(err.find("\n  2  Evil\\n  9  forged\\x1b[7m        \n  3  "), std::string::npos)
        << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos);

    writeFile(dir.file("cut.wv"), wvWithTexts("Reverse \x1b[7mvideo\x81 and more words", ""));
    EXPECT_EQ(convert("--to des " + q(dir.file("cut.wv")), nullptr, &err), 0);
    EXPECT_NE(err.find("cut to 28 characters: \"Reverse \\x1b[7mvideo\\u0081 and more \"\n"),
              std::string::npos)
        << err;

    // A file name holding a newline and an escape sequence is escaped the same way in the error
    // message.
    const std::string forged = dir.file("a\nb\x1b[2J.wv");
    std::string stdoutText;
    EXPECT_EQ(convert("--to wv " + q(forged), &stdoutText, &err), 1);
    EXPECT_EQ(err,
              "korvane-convert: " + dir.file("a\\nb\\x1b[2J.wv") + ": No such file or directory\n");
}

TEST(CliArchive, InfoSummarisesADraft) {
    std::string out, err;
    ASSERT_EQ(convert("--info " + q(fixture("des_korvane_full.des")), &out, &err), 0) << err;
    // --info prints a fixed set of fields, each label padded to one column.
    EXPECT_EQ(out, "File:          " + fixture("des_korvane_full.des") +
                       "\n"
                       "Ends:          5\n"
                       "Picks:         3\n"
                       "Shafts used:   4 of 4\n"
                       "Treadles used: 2 of 4\n"
                       "Colours used:  6\n"
                       "Tie-up:        yes\n"
                       "Palette:       yes\n"
                       "Description:   \"Rosepath twill\"\n"
                       "Notes:         none\n");
    ASSERT_EQ(convert("--info --draft 3 " + q(fixture("des_three_drafts.des")), &out, &err), 0);
    EXPECT_NE(out.find("Shafts used:   "), std::string::npos);
    // Draft 3 is reported as using a lift plan instead of treadles.
    EXPECT_NE(out.find("Treadles used: none (lift plan)\n"), std::string::npos) << out;
    // A file the reader rejects gives status 1 and the reader's error text.
    EXPECT_EQ(convert("--info " + q(fixture("wv_version99.wv")), &out, &err), 1);
    EXPECT_EQ(err, "korvane-convert: " + fixture("wv_version99.wv") + ": Not a valid WV file\n");
}

TEST(CliArchive, RecursiveOutputsKeepTheirSubfolders) {
    TempDir in, out;
    copyFixture("wv_empty.wv", in.file("drafts/2019/lace.wv"));
    copyFixture("wv_full.wv", in.file("drafts/2020/lace.wv"));
    copyFixture("wv_empty.wv", in.file("named/lace.wv"));
    ::umask(022);
    // umask 022 fixes the mode of folders the converter makes, so the 0755 check below does not
    // depend on the environment. The second pass adds -n and keeps the first pass's outputs; both
    // must succeed, and the outputs equal the input bytes for these WV to WV runs.
    for (const char* existing : {"", "-n "}) {
        std::string stdoutText, err;
        ASSERT_EQ(convert(std::string(existing) + "-r --to wv -o " + q(out.path()) + " " +
                              q(in.file("drafts")),
                          &stdoutText, &err),
                  0)
            << err;
        EXPECT_EQ(readFile(out.file("2019/lace.WV")), readFile(in.file("drafts/2019/lace.wv")));
        EXPECT_EQ(readFile(out.file("2020/lace.WV")), readFile(in.file("drafts/2020/lace.wv")));
    }
    // Output subfolders carry the relative folder below the named input folder, 2019 and 2020
    // here.
    struct stat st {};
    ASSERT_EQ(::stat(out.file("2019").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // A file named directly goes into DIR itself.
    std::string stdoutText, err;
    ASSERT_EQ(convert("--to wv -o " + q(out.path()) + " " + q(in.file("named/lace.wv")),
                      &stdoutText, &err),
              0)
        << err;
    EXPECT_EQ(stdoutText, in.file("named/lace.wv") + " -> " + out.file("lace.WV") + "\n");
}

// Inputs of one run that would write the same output, or replace one
// another: the later one is refused before anything is written, with one
// thread as with four.
TEST(CliArchive, InputsThatWouldMeetAreRefusedBeforeWriting) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // fixture, input path
        std::string args;                                        // before the inputs
        std::vector<std::string> inputs;
        std::string written;  // the output of the first input, in OUT
        std::string error;    // with IN and OUT for the folders
    };
    // The four cases are: one base name from two folders, a numbered output that --draft all would
    // write again, two outputs differing only in letter case even with -n, and an output that
    // would replace another input even with --overwrite, where nothing is written.
    const std::vector<Case> cases = {
        {"one base name from two folders",
         {{"wv_empty.wv", "a/lace.wv"}, {"wv_full.wv", "b/lace.wv"}},
         "--to wv -o OUT",
         {"a/lace.wv", "b/lace.wv"},
         "lace.WV",
         "korvane-convert: IN/b/lace.wv: OUT/lace.WV would also be written from IN/a/lace.wv: not "
         "converted\n"},
        {"--draft all beside a draft of a numbered name",
         {{"des_three_drafts.des", "lace.des"}, {"wv_full.wv", "lace-2.wv"}},
         "--draft all --to wif -o OUT",
         {"lace-2.wv", "lace.des"},
         "lace-2.WIF",
         "korvane-convert: IN/lace.des: OUT/lace-2.WIF would also be written from IN/lace-2.wv: "
         "not converted\n"},
        {"outputs in two letter cases",
         {{"wv_full.wv", "Lace.wv"}, {"wif_worked_example.wif", "lace.wif"}},
         "-n --to des -o OUT",
         {"Lace.wv", "lace.wif"},
         "Lace.DES",
         "korvane-convert: IN/lace.wif: OUT/lace.DES would also be written from IN/Lace.wv: not "
         "converted\n"},
        {"an output over another input",
         {{"wif_worked_example.wif", "lace.wif"}, {"wv_full.wv", "sub/Lace.WV"}},
         "--overwrite --to wv -o IN/sub",
         {"lace.wif", "sub/Lace.WV"},
         "",
         "korvane-convert: IN/lace.wif: IN/sub/Lace.WV is an input of this run: not replaced\n"},
    };
    for (const Case& c : cases)
        for (const char* jobs : {"-j 1 ", "-j 4 "}) {
            TempDir in, out;
            for (const auto& [name, path] : c.files) copyFixture(name, in.file(path));
            const std::string outDir = out.path();
            // Replaces the IN and OUT marks with the real folders. The search resumes after the
            // inserted path, so a folder path that itself contains IN or OUT is not substituted
            // again.
            auto place = [&](std::string text) {
                for (const auto& [mark, dir] :
                     {std::pair<std::string, std::string>{"IN", in.path()}, {"OUT", outDir}})
                    for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos;
                         at += dir.size())
                        text.replace(at, mark.size(), dir);
                return text;
            };
            // -q keeps the output down to the refusal, so err can be compared whole.
            std::string args = "-q " + place(c.args);
            for (const std::string& input : c.inputs) args += " " + q(in.file(input));
            // Snapshot of every input file, compared afterwards to show that no input was
            // overwritten.
            std::map<std::string, std::string> before;
            for (const auto& [name, path] : c.files) before[path] = readFile(in.file(path));
            std::string stdoutText, err;
            EXPECT_EQ(convert(jobs + args, &stdoutText, &err), 1) << c.name;
            EXPECT_EQ(err, place(c.error)) << c.name << " " << jobs;
            // The first input is converted.
            EXPECT_TRUE(c.written.empty() || fileExists(out.file(c.written))) << c.name;
            for (const auto& [path, bytes] : before)
                EXPECT_EQ(readFile(in.file(path)), bytes) << c.name << " " << path;
        }
}

// A folder converted in place a second time: the first run's outputs are
// found among the inputs. A file already in the target format whose output
// would be itself is passed over with a note, and with -n the outputs of the
// first run are kept, so the second run changes nothing and succeeds.
TEST(CliArchive, SecondRunInPlaceChangesNothing) {
    TempDir dir;
    copyFixture("wv_full.wv", dir.file("a.wv"));
    copyFixture("des_korvane_full.des", dir.file("b.des"));
    copyFixture("wif_worked_example.wif", dir.file("c.wif"));
    std::string stdoutText, err;
    // The first run in place passes over c.wif, whose output would be the file itself.
    ASSERT_EQ(convert("--to wif -n " + q(dir.path()), &stdoutText, &err), 0) << err;
    EXPECT_NE(err.find(dir.file("c.wif") + ": note: its output " + dir.file("c.wif") +
                       " would be the file itself: passed over\n"),
              std::string::npos)
        << err;
    std::map<std::string, std::string> first;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        first[entry.path().string()] = readFile(entry.path().string());
    ASSERT_EQ(first.size(), 5u);  // a.wv, b.des, c.wif, a.WIF, b.WIF

    // Now a.WIF and b.WIF are inputs too, each its own output, so they are noted like c.wif. -n
    // keeps the first run's other outputs, stdout stays empty and every file keeps its bytes.
    ASSERT_EQ(convert("--to wif -n " + q(dir.path()), &stdoutText, &err), 0) << err;
    EXPECT_EQ(stdoutText, "");
    for (const char* name : {"a.WIF", "b.WIF", "c.wif"})
        EXPECT_NE(err.find(dir.file(name) + ": note: its output " + dir.file(name) +
                           " would be the file itself: passed over\n"),
                  std::string::npos)
            << name << "\n"
            << err;
    for (const auto& [path, bytes] : first) EXPECT_EQ(readFile(path), bytes) << path;
    // --quiet leaves the notes out; without -n the existing outputs are
    // refused as before.
    ASSERT_EQ(convert("-q --to wif -n " + q(dir.path()), &stdoutText, &err), 0);
    EXPECT_EQ(err, "");
    // Without -n the first run's outputs count as existing outputs and are refused, giving status
    // 1, yet still nothing changes.
    EXPECT_EQ(convert("-q --to wif " + q(dir.path()), &stdoutText, &err), 1);
    for (const auto& [path, bytes] : first) EXPECT_EQ(readFile(path), bytes) << path;
}

TEST(CliArchive, ArgumentsThatCannotBeUsed) {
    TempDir dir;
    copyFixture("wv_empty.wv", dir.file("top/plain.wv"));
    copyFixture("wif_worked_example.wif", dir.file("top/other.wifw"));
    std::string stdoutText, err;
    // A missing or non-folder -o DIR is a usage error, said once.
    for (const auto& [outDir, reason] :
         {std::pair<std::string, std::string>{dir.file("nowhere"), "No such file or directory"},
          {dir.file("top/plain.wv"), "Not a directory"}}) {
        // Each bad -o gives status 2 and a single line naming the option with the system reason,
        // followed by the help hint.
        EXPECT_EQ(convert("--to wv -o " + q(outDir) + " " + q(dir.file("top")), &stdoutText, &err),
                  2);
        EXPECT_EQ(err, "korvane-convert: -o " + outDir + ": " + reason +
                           "\nTry 'korvane-convert --help' for more information.\n");
    }
    // Without --wif-read-compat the walk passes over .wifw files silently.
    ASSERT_EQ(convert("--to wif " + q(dir.file("top")), &stdoutText, &err), 0) << err;
    // Only plain.wv is converted, written beside its input since no -o is given.
    EXPECT_EQ(stdoutText, dir.file("top/plain.wv") + " -> " + dir.file("top/plain.WIF") + "\n");
    EXPECT_EQ(err, "");
    // --info and --dump on a folder say it is one.
    for (const char* mode : {"--info", "--dump"}) {
        // --info and --dump refuse a folder with status 1. The message may appear on either
        // stream, so both are searched.
        EXPECT_EQ(convert(std::string(mode) + " " + q(dir.file("top")), &stdoutText, &err), 1);
        EXPECT_NE((err + stdoutText).find("is a folder, not a draft file"), std::string::npos)
            << mode << "\n"
            << err << stdoutText;
    }
}
