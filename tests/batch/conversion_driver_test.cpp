// The conversion batch on real files: order, status texts, skipped reads,
// a write failure that stops the batch, missing directories, the Patternland
// companion entries and output sets.

#include "batch/conversion_driver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>

#include "batch/job_list_commands.h"
#include "formats/companion_files.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "platform/replace_check.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

using Names = std::vector<std::string>;

// A status line that can make writers fail: a writer reports "Writing ..."
// while it works, and throwing there is a failure inside the writer.
class StatusLine : public StatusRecorder {
  public:
    std::string failWritingWhile;  // fail writers while the panel ends with this text
    // Records the text before any throw, so `shown` still holds the panel that made the writer
    // fail. The throw comes from inside the status call, so the driver sees it as an exception
    // raised while a writer works.
    void show(const std::string& panelText) override {
        StatusRecorder::show(panelText);
        // Only writer panels can fail. For example, with `failWritingWhile` = "Converting b.wv",
        // the panel "Writing Warp (b.WV) -- Converting b.wv" starts with "Writing" and ends with
        // the text, so it throws. "Converting b.wv" alone does not start with "Writing" and
        // passes. An empty `failWritingWhile` never throws.
        if (!failWritingWhile.empty() && panelText.rfind("Writing", 0) == 0 &&
            panelText.size() >= failWritingWhile.size() &&
            panelText.compare(panelText.size() - failWritingWhile.size(), std::string::npos,
                              failWritingWhile) == 0)
            throw std::runtime_error("device failed");
    }
};

// A small 4-shaft twill with a tie-up and a palette, as every format can
// hold it.
void writeTwill(const std::string& path, bool withPalette = true) {
    // Builds the draft in memory and saves it through the WV writer, so each test input is a real
    // file the batch reads from disk.
    WV_File d;
    // Without the palette the draft has no colour table. The set tests rely on this: a draft
    // without one leaves out the .PCL member.
    if (withPalette) {
        d.hasColorPalette = true;
        d.palette.emplace();
    }
    // The counts must match the loops below: 4 shafts and treadles, 8 warp ends and 8 picks.
    d.numHarness = 4;
    d.numTieUp = 4;
    d.numWarp = 8;
    d.numWeft = 8;
    d.hasTieUp = true;
    d.warp.emplace();
    d.weft.emplace();
    d.tieUp.emplace();
    // Ends are threaded on shafts 1, 2, 3, 4, 1, 2, 3, 4 (i % 4 + 1).
    for (int i = 0; i < 8; ++i) d.warp->Add(static_cast<uint8_t>(i % 4 + 1), 13);
    // Treadle i lifts shafts i and i + 1 (treadle 4: shafts 4 and 1).
    for (int i = 1; i <= 4; ++i) d.tieUp->Item(i).treadle = (1 << (i - 1)) | (1 << (i % 4));
    // Each pick stores the lift mask of treadle i % 4 + 1 rather than a treadle number, so the
    // picks walk treadles 1 to 4 twice.
    for (int i = 0; i < 8; ++i) d.weft->Add(d.tieUp->Item(i % 4 + 1).treadle, 8);
    // `saveWV1` reports failure by returning false. Throwing ends the test at setup with the path,
    // instead of letting a missing input show up later as a read error.
    if (!d.saveWV1(path)) throw std::runtime_error("cannot write " + path);
}

// Sorted with plain byte order, so upper case comes before lower case: "A.wv" < "b.WV", "LACE.pwa"
// < "lace.PCL", "Lace.PWA" < "Lace.pcl". The expected name lists are written in this order, not in
// directory order.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// One batch per test: its own input and output directories, a job list, scripted answers for every
// box and dialog, and a recording status line.
struct Batch {
    TempDir in;
    TempDir out;
    JobList list;
    ScriptedBatchQuestions q;
    StatusLine status;
    // `host` takes `q` and `&status`. Members are built in declaration order, so both exist before
    // `host`, and `host` must stay declared after them.
    Host host{q, &status};

    // Every entry added afterwards converts to WV into the output directory unless a test changes
    // the options first. Entries keep the options they were added with, as
    // `AMissingDestinationSkipsEachOutputFile` shows.
    Batch() {
        host.options.DefOutFormat = kFormatWV;
        host.options.DefOutPath = out.path() + "/";
    }
    // Adds a file of the input directory (which need not exist).
    void add(const std::string& name) {
        // A failed ASSERT here returns only from `add`, not from the test, so the message names
        // the file.
        ASSERT_TRUE(AddFile(list, in.file(name), host.options, q)) << name;
        // Keeps the list in its current sort order after each addition, so `run` and `entries` see
        // the entries as displayed.
        list.resort();
    }
    BatchResult run() { return ConvertFiles(list, host, q); }
    // The display texts of the entries still in the list, in list order. Converted or dropped
    // entries are gone; stopped or failed ones remain.
    Names entries() const {
        Names names;
        for (const JobEntry& e : list.entries()) names.push_back(e.text);
        return names;
    }
    // True if the panel ever showed exactly this text during the run, not only as its last text.
    bool shown(const std::string& panel) const {
        return std::find(status.shown.begin(), status.shown.end(), panel) != status.shown.end();
    }
};

// Whether this build reads or writes the format (other parts of the program
// may not have it yet).
bool writesPatternland() {
    // Writes and reads back the test twill, then tries a .PWA save. A false from either step makes
    // the set tests below skip.
    TempDir dir;
    writeTwill(dir.file("t.wv"));
    WV_File d;
    return d.loadWV1(dir.file("t.wv")) && d.savePAT5_PWA(dir.file("t.PWA"));
}

}  // namespace

// With nothing to convert, the driver still clears the panel once and asks nothing.
TEST(ConvertFiles, AnEmptyListOnlyClearsThePanel) {
    Batch b;
    b.run();
    EXPECT_EQ(b.status.shown, Names{""});
    EXPECT_TRUE(b.q.boxes.empty());
}

// Input b.wv is filled from a fixture that the WV reader refuses; a.wv and c.wv are valid drafts.
TEST(ConvertFiles, AFailedReadIsSkippedAndTheBatchGoesOn) {
    Batch b;
    writeTwill(b.in.file("a.wv"));
    writeFile(b.in.file("b.wv"), readFile(fixture("wv_lower_signature.wv")));
    writeTwill(b.in.file("c.wv"));
    for (const char* n : {"c.wv", "a.wv", "b.wv"}) b.add(n);
    b.run();

    // Output names take the format's upper-case extension, not the input's ".wv". The refused b.wv
    // produces no file.
    EXPECT_EQ(filesIn(b.out.path()), (Names{"a.WV", "c.WV"}));
    // A WV-to-WV conversion of this draft reproduces the input byte for byte.
    EXPECT_EQ(readFile(b.out.file("a.WV")), readFile(b.in.file("a.wv")));
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text, "Not a valid WV file\rSkipping file");
    EXPECT_EQ(b.q.boxes[0].title, "Error loading b.wv");
    EXPECT_EQ(b.q.boxes[0].icon, MsgIcon::Critical);
    EXPECT_EQ(b.q.boxes[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(b.q.boxes[0].helpContext, 3003);
    // A failed read drops its entry, unlike a failed write, so the batch ends with an empty list.
    EXPECT_TRUE(b.list.empty());
    EXPECT_TRUE(b.shown("Converting b.wv"));
    // While writing, the panel joins the writer's text with the entry's text. `StatusLine` matches
    // on this form.
    EXPECT_TRUE(b.shown("Writing Warp (c.WV) -- Converting c.wv"));
    // At a normal end both the recorded panel and the host's status text are cleared.
    EXPECT_EQ(b.status.shown.back(), "");
    EXPECT_EQ(b.host.StatusText, "");
}

// A WIF file the standard reader refuses but that reads as WIF from another
// program: the box keeps its text and gains the program's line naming the
// option. A file refused either way, or a program without the line, shows
// the box as it was; with the option on the file converts.
TEST(ConvertFiles, ARefusedWifThatReadsForOtherProgramsNamesTheOption) {
    // Runs once with the compatibility option off and once on, each time with a fresh batch.
    const std::string hint = "Turn on the option.";
    for (const bool compat : {false, true}) {
        Batch b;
        b.host.options.WifReadCompat = compat;
        // The hint is the text added to the box when a refused file would read as WIF from another
        // program.
        b.host.wifReadCompatHint = hint;
        writeFile(b.in.file("library.wif"), readFile(fixture("wif_draft_library.wif")));
        // This text states version 2.0, which is refused whether the option is on or not.
        writeFile(b.in.file("version2.wif"), "[WIF]\nVersion=2.0\n[CONTENTS]\nWeaving=1\n");
        b.add("library.wif");
        b.add("version2.wif");
        b.run();
        // With the option on, library.wif converts and only version2.wif fails, with a message
        // naming its version.
        if (compat) {
            EXPECT_EQ(filesIn(b.out.path()), Names{"library.WV"});
            ASSERT_EQ(b.q.boxes.size(), 1u);
            EXPECT_EQ(b.q.boxes[0].text,
                      "[WIF] Version=2.0: Korvane reads WIF 1.x only\rSkipping file");
            // Skips the option-off checks below for this pass.
            continue;
        }
        EXPECT_TRUE(filesIn(b.out.path()).empty());
        ASSERT_EQ(b.q.boxes.size(), 2u);
        // The hint follows the standard text after one more "\r" line break.
        EXPECT_EQ(b.q.boxes[0].text, "Incorrect WIF Version\rSkipping file\r" + hint);
        EXPECT_EQ(b.q.boxes[0].title, "Error loading library.wif");
        EXPECT_EQ(b.q.boxes[0].helpContext, 3003);
        // version2.wif does not read either way, so its box gets no hint.
        EXPECT_EQ(b.q.boxes[1].text, "Incorrect WIF Version\rSkipping file");
    }
    // No hint is set here, so even the file that would read shows the plain box.
    Batch silent;
    writeFile(silent.in.file("library.wif"), readFile(fixture("wif_draft_library.wif")));
    silent.add("library.wif");
    silent.run();
    ASSERT_EQ(silent.q.boxes.size(), 1u);
    EXPECT_EQ(silent.q.boxes[0].text, "Incorrect WIF Version\rSkipping file");
}

// Three valid entries; the write of the second one fails after the user agrees to replace its old
// output.
TEST(ConvertFiles, AFailedWriteStopsTheBatchAndKeepsTheOldFile) {
    Batch b;
    for (const char* n : {"a.wv", "b.wv", "c.wv"}) {
        writeTwill(b.in.file(n));
        b.add(n);
    }
    // The existing b.WV causes the replace question; the scripted Yes answers it.
    writeFile(b.out.file("b.WV"), "old");
    b.q.boxAnswers = {MsgResult::Yes};  // replace b.WV
    // Every writer panel of entry b.wv throws, so the failure happens inside its writer after the
    // question.
    b.status.failWritingWhile = "Converting b.wv";
    b.run();

    // Exactly two boxes, the question and the write error, prove c.wv was never reached.
    ASSERT_EQ(b.q.boxes.size(), 2u);
    EXPECT_EQ(b.q.boxes[0].text,
              b.out.file("b.WV") + "\rThis file already exists.\rReplace Existing file?");
    EXPECT_EQ(b.q.boxes[1].text, "Unknown error writing file");
    EXPECT_EQ(b.q.boxes[1].title, "Error writing b.WV");
    EXPECT_EQ(b.q.boxes[1].icon, MsgIcon::Warning);
    EXPECT_EQ(b.q.boxes[1].helpContext, 3003);
    // No partial file, the old one intact, nothing written after it.
    EXPECT_EQ(filesIn(b.out.path()), (Names{"a.WV", "b.WV"}));
    EXPECT_EQ(readFile(b.out.file("b.WV")), "old");
    // a.wv left the list after converting; the failed b.wv and the untouched c.wv stay.
    EXPECT_EQ(b.entries(), (Names{"b.wv", "c.wv"}));
    // After a write failure the panel is left at the entry's text, not cleared as at a normal end.
    EXPECT_EQ(b.status.shown.back(), "Converting b.wv");

    // Started again, the batch begins with the failed entry.
    b.status.failWritingWhile.clear();
    // b.WV still holds "old", so the restarted batch asks again and needs another Yes.
    b.q.boxAnswers = {MsgResult::Yes};
    b.run();
    EXPECT_TRUE(b.list.empty());
    // The retried write now replaces the old content with the converted draft.
    EXPECT_EQ(readFile(b.out.file("b.WV")), readFile(b.in.file("b.wv")));
    EXPECT_EQ(filesIn(b.out.path()), (Names{"a.WV", "b.WV", "c.WV"}));
}

// A directory at the output's path fails the write itself, so the entry stays, as for any write
// failure.
TEST(ConvertFiles, ADirectoryInPlaceOfTheOutputIsAWriteFailure) {
    Batch b;
    writeTwill(b.in.file("a.wv"));
    b.add("a.wv");
    // Created after `add`, so it is already there when the batch runs.
    std::filesystem::create_directory(b.out.file("a.WV"));
    b.run();
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text, "Path/File access error");
    EXPECT_EQ(b.q.boxes[0].title, "Error writing a.WV");
    EXPECT_EQ(b.entries(), Names{"a.wv"});
}

// With the overwrite question off, the old read-only a.WV is replaced without asking. The chmod on
// the next line makes that replacement fail.
TEST(ConvertFiles, AReadOnlyOutputIsRefusedAndTheEntryIsDone) {
    Batch b;
    b.host.options.PromptForOverwrite = false;
    for (const char* n : {"a.wv", "b.wv"}) {
        writeTwill(b.in.file(n));
        b.add(n);
    }
    writeFile(b.out.file("a.WV"), "old");
    ::chmod(b.out.file("a.WV").c_str(), 0444);
    // The refusal appears as a deletion error. Unlike a write failure, the entry counts as done,
    // leaves the list, and b.wv still converts.
    b.run();
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text, "Error: Permission denied");
    EXPECT_EQ(b.q.boxes[0].title, "Error deleting file");
    EXPECT_EQ(readFile(b.out.file("a.WV")), "old");
    EXPECT_TRUE(b.list.empty());
    EXPECT_TRUE(std::filesystem::exists(b.out.file("b.WV")));
}

// A replacement the system refuses is reported like the read-only case: the entry is done and the
// batch continues.
TEST(ConvertFiles, AnOldOutputThatCannotBeReplacedIsSkippedAndTheBatchGoesOn) {
    // The system refuses to replace a.WV (as in a sticky directory of another
    // user): the deletion failure, not a write failure that ends the batch.
    Batch b;
    b.host.options.PromptForOverwrite = false;
    for (const char* n : {"a.wv", "b.wv"}) {
        writeTwill(b.in.file(n));
        b.add(n);
    }
    // The old output is stored as "A.wv", in a different letter case from the "a.WV" the batch
    // would write. It is still treated as the file being replaced.
    writeFile(b.out.file("A.wv"), "old");
    const std::string blocked = b.out.file("A.wv");
    // The hook gives EPERM for the blocked path and 0 for every other path. It captures `blocked`
    // by reference, which is valid because the hook is cleared before `blocked` goes out of scope.
    setReplaceBlockerForTesting([&](const std::string& p) { return p == blocked ? EPERM : 0; });
    b.run();
    // Cleared before the assertions, so a failing ASSERT cannot leave the hook set for later
    // tests.
    setReplaceBlockerForTesting({});
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text, "Error: Permission denied");
    EXPECT_EQ(b.q.boxes[0].title, "Error deleting file");
    EXPECT_EQ(readFile(b.out.file("A.wv")), "old");
    EXPECT_TRUE(b.list.empty());
    // No a.WV appears beside A.wv: the entry was refused, not written under another name.
    EXPECT_EQ(filesIn(b.out.path()), (Names{"A.wv", "b.WV"}));
}

// The batch would write lace.WV, but LACE.wv already exists. The question names the stored
// LACE.wv, and the replacement keeps that spelling rather than adding a second file.
TEST(ConvertFiles, AnOutputInAnotherLetterCaseIsReplacedUnderItsStoredName) {
    Batch b;
    writeTwill(b.in.file("lace.wv"));
    b.add("lace.wv");
    writeFile(b.out.file("LACE.wv"), "old");
    b.q.boxAnswers = {MsgResult::Yes};
    b.run();
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text,
              b.out.file("LACE.wv") + "\rThis file already exists.\rReplace Existing file?");
    EXPECT_EQ(filesIn(b.out.path()), Names{"LACE.wv"});
    EXPECT_EQ(readFile(b.out.file("LACE.wv")), readFile(b.in.file("lace.wv")));
}

TEST(ConvertFiles, ANameTakenFromTheFilenameListReplacesThatFile) {
    // Clicking lace.des in the list and pressing OK names the old lace.des,
    // whatever letter case the output extension has.
    for (bool prompt : {true, false}) {
        // The checks run with the overwrite question both on and off; in both cases the picked
        // file is replaced.
        Batch b;
        b.host.options.DefOutFormat = kFormatDES;
        b.host.options.PromptForFilename = true;
        b.host.options.PromptForOverwrite = prompt;
        // Keeps the DES palette question out of the way, so the only possible box is the replace
        // question.
        b.host.options.PromptForDESPaletteFix = false;
        writeTwill(b.in.file("rose.wv"));
        b.add("rose.wv");
        writeFile(b.out.file("lace.des"), "old");
        // The filename dialog picks the first file it lists (lace.des, the only file in the output
        // directory) and confirms.
        b.q.filenameScripts = {[](OutputFilenameModel& d) {
            d.pickFiles({0});
            d.ok();
        }};
        // Used only when the prompt is on; without the prompt no box is asked.
        b.q.boxAnswers = {MsgResult::Yes};
        b.run();
        ASSERT_EQ(b.q.boxes.size(), prompt ? 1u : 0u);
        if (prompt) {
            EXPECT_EQ(b.q.boxes[0].text, b.out.file("lace.des") +
                                             "\rThis file already exists.\rReplace Existing file?");
        }
        EXPECT_EQ(filesIn(b.out.path()), Names{"lace.des"});
        EXPECT_NE(readFile(b.out.file("lace.des")), "old");
    }
}

TEST(ConvertFiles, ConvertsInDisplayedOrder) {
    Batch b;
    for (const char* n : {"b.wv", "a.wv", "c.wv"}) {
        writeTwill(b.in.file(n));
        b.add(n);
    }
    // Sorts by file name, descending, after the entries are added. The batch must follow this
    // displayed order (c, b, a), not the order of addition.
    b.list.sort(kColumnFile, SortOrder::Descending);
    b.run();
    Names order;
    // Keeps only "Converting ..." panels and collapses repeats of the same text. "Writing ..."
    // panels and repeated entry panels therefore leave one item per entry.
    for (const std::string& s : b.status.shown)
        if (s.rfind("Converting ", 0) == 0 && (order.empty() || order.back() != s))
            order.push_back(s);
    EXPECT_EQ(order, (Names{"Converting c.wv", "Converting b.wv", "Converting a.wv"}));
}

TEST(ConvertFiles, StopEndsTheBatchAfterTheCurrentEntryAndClearsTheStatus) {
    // `stopRequested` always returns true. The driver finishes the current entry before checking
    // it, so exactly one entry runs.
    struct StopAfterFirst : BatchObserver {
        Names started, written;
        std::vector<BatchEnd> ends;
        void entryStarted(const JobEntry& e) override { started.push_back(e.text); }
        void outputWritten(const JobEntry&, const std::string& path) override {
            written.push_back(path);
        }
        bool stopRequested() override { return true; }
        void batchEnded(BatchEnd end) override { ends.push_back(end); }
    } observer;
    Batch b;
    for (const char* n : {"a.wv", "b.wv"}) {
        writeTwill(b.in.file(n));
        b.add(n);
    }
    // Called directly so the observer can be passed in.
    const BatchResult result = ConvertFiles(b.list, b.host, b.q, &observer);
    EXPECT_EQ(observer.started, Names{"a.wv"});
    EXPECT_EQ(observer.written, Names{b.out.file("a.WV")});
    // The second entry was never started and stays in the list.
    EXPECT_EQ(b.entries(), Names{"b.wv"});
    EXPECT_EQ(result.end, BatchEnd::Stopped);
    EXPECT_EQ(observer.ends, std::vector<BatchEnd>{BatchEnd::Stopped});
    EXPECT_EQ(b.status.shown.back(), "");
    EXPECT_EQ(b.host.StatusText, "");
    // The list's running flag is cleared again when the batch stops.
    EXPECT_FALSE(b.list.batchRunning());
}

// Each entry's outcome, as the observer hears it and the result lists it.
TEST(ConvertFiles, ReportsTheOutcomeOfEveryEntryAndWhyTheBatchEnded) {
    // Records `entryFinished` calls in order, to compare them with `result.entries`.
    struct Outcomes : BatchObserver {
        std::vector<std::pair<std::string, EntryOutcome>> heard;
        void entryFinished(const JobEntry& e, EntryOutcome o) override {
            heard.emplace_back(e.text, o);
        }
    } observer;
    Batch b;
    b.host.options.PromptForOverwrite = false;
    writeTwill(b.in.file("a.wv"));
    writeFile(b.in.file("b.wv"), readFile(fixture("wv_lower_signature.wv")));
    // An empty .pwv file; its companion dialog is cancelled by the script below, which gives
    // Skipped.
    writeFile(b.in.file("c.pwv"), "");
    writeTwill(b.in.file("d.wv"));
    writeTwill(b.in.file("e.wv"));
    writeTwill(b.in.file("f.wv"));
    for (const char* n : {"a.wv", "b.wv", "c.pwv", "d.wv", "e.wv", "f.wv"}) b.add(n);
    // One script, used by the one entry that shows a companion dialog.
    b.q.companionScripts = {[](CompanionDialogModel& d) { d.cancel(); }};
    writeFile(b.out.file("d.WV"), "old");
    ::chmod(b.out.file("d.WV").c_str(), 0444);              // refused: cannot be replaced
    // d.WV is read-only, so it cannot be replaced and gives Refused. e.WV is a directory, so the
    // write fails and gives WriteFailed, which ends the batch before f.wv.
    std::filesystem::create_directory(b.out.file("e.WV"));  // the write fails

    const BatchResult result = ConvertFiles(b.list, b.host, b.q, &observer);
    const std::vector<std::pair<std::string, EntryOutcome>> expected = {
        {"a.wv", EntryOutcome::Converted},
        {"b.wv", EntryOutcome::ReadFailed},
        {"c.pwv", EntryOutcome::Skipped},
        {"d.wv", EntryOutcome::Refused},
        {"e.wv", EntryOutcome::WriteFailed}};
    EXPECT_EQ(observer.heard, expected);
    // `result.entries` lists the same five outcomes in the same order, each with the input's full
    // path.
    ASSERT_EQ(result.entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result.entries[i].fullPath, b.in.file(expected[i].first));
        EXPECT_EQ(result.entries[i].outcome, expected[i].second);
    }
    EXPECT_EQ(result.end, BatchEnd::WriteFailed);
    // Everything from the failed write on stays: e.wv and the never-started f.wv.
    EXPECT_EQ(b.entries(), (Names{"e.wv", "f.wv"}));

    // With the directory gone, the remaining entries convert and the batch ends Finished.
    std::filesystem::remove(b.out.file("e.WV"));
    EXPECT_EQ(b.run().end, BatchEnd::Finished);
}

// An output is never written over a file the batch reads (the input itself,
// another entry, a file read with one), nor over an output an earlier entry
// wrote, whatever the overwrite option: the entry is not converted, stays in
// the list, and a box says which file and why.
TEST(ConvertFiles, AnOutputNeverReplacesAFileTheBatchReadsOrWrote) {
    // Each case gives its inputs (copied from fixtures), the output format, and the expected
    // remaining entries, box text and written file.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // fixture, input name
        int16_t format;
        bool overwritePrompt;
        Names left;                  // the entries left in the list
        std::string written;         // an output of the input folder written, or ""
        std::string text;            // the box, with IN for the input folder
        std::string elsewhere = {};  // an entry converted into another folder
    };
    // Appended to every blocking message in the cases below.
    const std::string advice = "\rChoose another folder or output format in Properties.";
    // For example, in the fourth case LACE.DES is converted first and writes LACE.WIF. LACE.WV
    // would also write LACE.WIF, so it is blocked and stays. The case checks that LACE.WIF exists
    // in the input folder.
    const std::vector<Case> cases = {
        {"a WIF file to WIF in its own folder",
         {{"wif_worked_example.wif", "diamonds.wif"}},
         kFormatWIF,
         true,
         {"diamonds.wif"},
         "",
         "IN/diamonds.wif is the file being converted: it is not replaced." + advice},
        {"the same without the overwrite question",
         {{"wif_worked_example.wif", "diamonds.wif"}},
         kFormatWIF,
         false,
         {"diamonds.wif"},
         "",
         "IN/diamonds.wif is the file being converted: it is not replaced." + advice},
        {"a DES file of three drafts to DES, its name in other letters",
         {{"des_three_drafts.des", "THREE.des"}},
         kFormatDES,
         false,
         {"THREE.des"},
         "",
         "IN/THREE.des is the file being converted: it is not replaced." + advice},
        {"two entries of one base name to one folder",
         {{"des_korvane_full.des", "LACE.DES"}, {"wv_full.wv", "LACE.WV"}},
         kFormatWIF,
         false,
         {"LACE.WV"},
         "LACE.WIF",
         "IN/LACE.WIF was already written from IN/LACE.DES in this batch: it is not replaced." +
             advice},
        {"an output over another entry",
         {{"des_korvane_full.des", "LACE.DES"}, {"wif_worked_example.wif", "lace.wif"}},
         kFormatWIF,
         false,
         {"LACE.DES"},
         "",
         "IN/lace.wif is also to be converted in this batch: it is not replaced." + advice,
         "lace.wif"},
    };
    for (const Case& c : cases) {
        Batch b;
        b.host.options.DefOutFormat = c.format;
        // Outputs then go beside their inputs, which is what makes an input, another entry or an
        // earlier output a possible target.
        b.host.options.DefOutPath.clear();  // each file's own folder
        b.host.options.PromptForOverwrite = c.overwritePrompt;
        // Input bytes are kept before the run to show that no input was overwritten.
        std::map<std::string, std::string> before;
        for (const auto& [fixtureName, name] : c.files) {
            writeFile(b.in.file(name), readFile(fixture(fixtureName)));
            before[name] = readFile(b.in.file(name));
            b.add(name);
        }
        // Sends the named entry's output to the output directory with its current format, so only
        // the other entry writes into the input folder.
        if (!c.elsewhere.empty()) {
            const int at = b.list.findFullPath(b.in.file(c.elsewhere), false);
            b.list.setOutput(at, b.list.at(at).format, b.out.path() + "/");
        }
        // A blocked entry does not end the batch early: every case still finishes.
        const BatchResult result = b.run();
        EXPECT_EQ(result.end, BatchEnd::Finished) << c.name;
        EXPECT_EQ(b.entries(), c.left) << c.name;
        for (const auto& [name, bytes] : before)
            EXPECT_EQ(readFile(b.in.file(name)), bytes) << c.name << " " << name;
        if (!c.written.empty()) {
            EXPECT_TRUE(fileExists(b.in.file(c.written))) << c.name;
        }
        std::string text = c.text;
        // Replaces each "IN" with the input directory, so the expected text holds real paths.
        for (size_t at; (at = text.find("IN")) != std::string::npos;)
            text.replace(at, 2, b.in.path());
        EXPECT_EQ(b.q.boxTexts(), (Names{text})) << c.name;
        ASSERT_EQ(b.q.boxes.size(), 1u);
        // Blocking boxes carry help context 3006, where read and write errors use 3003.
        EXPECT_EQ(b.q.boxes[0].helpContext, 3006);
        // The blocked entry is the first or the last one in the result, depending on the case, so
        // the one whose outcome is Blocked is chosen.
        const EntryResult& blocked = result.entries.front().outcome == EntryOutcome::Blocked
                                         ? result.entries.front()
                                         : result.entries.back();
        EXPECT_EQ(blocked.outcome, EntryOutcome::Blocked) << c.name;
        EXPECT_EQ(blocked.reason, text) << c.name;
        // A second start refuses a lone entry in place again.
        if (c.files.size() == 1) {
            EXPECT_EQ(b.run().end, BatchEnd::Finished);
            EXPECT_EQ(b.entries(), c.left) << c.name;
        }
    }
}

// Stop Conversion in a question ends the batch at once: the entry asked
// about is not converted and stays, and so do the entries after it.
TEST(ConvertFiles, StopFromAQuestionEndsTheBatchAtOnce) {
    Batch b;
    b.host.options.PromptForFilename = true;
    writeTwill(b.in.file("a.wv"));
    writeTwill(b.in.file("b.wv"));
    b.add("a.wv");
    b.add("b.wv");
    // Setting `stopped` before cancelling stands for the question's Stop Conversion button.
    // Capturing `b` by reference is valid because the script runs inside `b.run()`.
    b.q.filenameScripts = {[&](OutputFilenameModel& d) {
        b.q.stopped = true;
        d.cancel();
    }};
    const BatchResult result = b.run();
    EXPECT_EQ(result.end, BatchEnd::Stopped);
    // Only the entry being asked about has a result; the batch ends before any later entry.
    ASSERT_EQ(result.entries.size(), 1u);
    EXPECT_EQ(result.entries[0].outcome, EntryOutcome::Stopped);
    // Both entries stay, including the one asked about.
    EXPECT_EQ(b.entries(), (Names{"a.wv", "b.wv"}));
    EXPECT_EQ(filesIn(b.out.path()), Names{});
    EXPECT_EQ(b.q.boxes.size(), 0u);
}

// The status line lets the window react, and a command run there may start
// the batch again: that call must do nothing, so no entry is read twice.
TEST(ConvertFiles, ASecondStartFromInsideTheBatchDoesNothing) {
    // Counts starts, to prove each entry is read only once even though the batch is entered again.
    struct Counter : BatchObserver {
        Names started;
        void entryStarted(const JobEntry& e) override { started.push_back(e.text); }
    } observer;
    // Runs `action` on every status update, which is where a window's command could start the
    // batch again.
    struct Reentering : StatusSink {
        std::function<void()> action;
        void show(const std::string&) override {
            if (action) action();
        }
    } status;
    Batch b;
    for (const char* n : {"a.wv", "b.wv"}) {
        writeTwill(b.in.file(n));
        b.add(n);
    }
    std::vector<BatchEnd> nested;
    // Every status update starts a nested batch on the same list; each nested call's end reason is
    // recorded.
    status.action = [&] { nested.push_back(ConvertFiles(b.list, b.host, b.q, &observer).end); };
    // Replaces the batch's own `StatusLine`, so `b.status` records nothing in this test.
    b.host.setStatusSink(&status);
    EXPECT_EQ(ConvertFiles(b.list, b.host, b.q, &observer).end, BatchEnd::Finished);
    EXPECT_EQ(observer.started, (Names{"a.wv", "b.wv"}));
    // Shows that status updates happened, so the loop below really checked nested calls.
    ASSERT_FALSE(nested.empty());
    for (BatchEnd end : nested) EXPECT_EQ(end, BatchEnd::AlreadyRunning);
    EXPECT_TRUE(b.q.boxes.empty());  // no overwrite question for a second a.WV
    EXPECT_EQ(filesIn(b.out.path()), (Names{"a.WV", "b.WV"}));
}

TEST(ConvertFiles, AMissingDestinationSkipsEachOutputFile) {
    // Runs with a single WV output and with a multi-file set output, the set written under one
    // format code.
    for (int16_t code : {kFormatWV, kFormatPatternland}) {
        Batch b;
        // The first entry keeps this format and the missing "gone/" path. The options are reset
        // before adding b.wv, so b.wv writes normally.
        b.host.options.DefOutFormat = code;
        b.host.options.DefOutPath = b.out.file("gone/");
        writeTwill(b.in.file("a.wv"));
        b.add("a.wv");
        b.host.options.DefOutFormat = kFormatWV;
        b.host.options.DefOutPath = b.out.path() + "/";
        writeTwill(b.in.file("b.wv"));
        b.add("b.wv");
        b.run();
        // One message: the first file of a set refused, none of it is written.
        ASSERT_EQ(b.q.boxes.size(), 1u) << code;
        for (const MessageBox& box : b.q.boxes) {
            EXPECT_EQ(box.text, "Output directory does not exist, skipping file");
            EXPECT_EQ(box.icon, MsgIcon::Critical);
        }
        // A skipped output drops its entry; the batch continues to b.wv.
        EXPECT_TRUE(b.list.empty());
        EXPECT_EQ(filesIn(b.out.path()), Names{"b.WV"});
    }
}

// PWV is readable but has no writer. This is treated as a write error: the entry stays and the
// batch stops.
TEST(ConvertFiles, WeavingFileOutputIsRefusedAndStopsTheBatch) {
    Batch b;
    b.host.options.DefOutFormat = kFormatPWV;
    writeTwill(b.in.file("a.wv"));
    b.add("a.wv");
    b.run();
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text, "PWV output not supported");
    EXPECT_EQ(b.q.boxes[0].title, "Error writing a.PWV");
    EXPECT_EQ(b.q.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(b.q.boxes[0].helpContext, 3003);
    EXPECT_EQ(b.entries(), Names{"a.wv"});
    EXPECT_TRUE(filesIn(b.out.path()).empty());
}

TEST(ConvertFiles, AnUnknownFormatNameWritesNothingSilently) {
    Batch b;
    // A format code with no writer in the format table.
    b.host.options.DefOutFormat = 9;
    writeTwill(b.in.file("a.wv"));
    b.add("a.wv");
    b.run();
    // No box, no file, and the entry still leaves the list.
    EXPECT_TRUE(b.q.boxes.empty());
    EXPECT_TRUE(b.list.empty());
    EXPECT_TRUE(filesIn(b.out.path()).empty());
}

namespace {
// The exact question asked when an entry is read as another entry's companion file.
std::string companionQuestion(const std::string& name) {
    return name +
           " will be converted now, but it is also in your \"Files to Convert\" list.\rIf you "
           "leave the file in the list it will be converted again.\rDo you want to remove it "
           "from the list?";
}
}  // namespace

// Converting LACE.PWA also reads LACE.PWE, so the batch asks whether to remove LACE.PWE's own
// entry. The No answer keeps it.
TEST(ConvertFiles, CompanionEntryQuestionNoKeepsItInTheList) {
    Batch b;
    writeFile(b.in.file("LACE.PWA"), "");
    writeFile(b.in.file("LACE.PWE"), "");
    b.add("LACE.PWE");
    b.add("LACE.PWA");
    b.q.boxAnswers = {MsgResult::No};
    b.run();
    ASSERT_GE(b.q.boxes.size(), 1u);
    const MessageBox& question = b.q.boxes[0];
    EXPECT_EQ(question.text, companionQuestion("LACE.PWE"));
    EXPECT_EQ(question.title, "Korvane");
    EXPECT_EQ(question.icon, MsgIcon::Question);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(question.helpContext, 4002);
    // LACE.PWE stayed and was converted again, with its own dialog.
    ASSERT_EQ(b.q.companionDialogsShown.size(), 2u);
    EXPECT_NE(b.q.companionDialogsShown[0].find("go with LACE.PWA."), std::string::npos);
    EXPECT_NE(b.q.companionDialogsShown[1].find("go with LACE.PWE."), std::string::npos);
    EXPECT_TRUE(b.shown("Converting LACE.PWE"));
    EXPECT_TRUE(b.list.empty());
}

// LACE.PWA is a directory, so its read fails after the Yes answer has already removed lace.pwe's
// entry.
TEST(ConvertFiles, CompanionEntryRemovedOnYesDoesNotComeBackWhenTheReadFails) {
    Batch b;
    std::filesystem::create_directory(b.in.file("LACE.PWA"));  // cannot be read
    writeFile(b.in.file("lace.pwe"), "");
    // Shows the batch continues past the failed read to the next entry.
    writeFile(b.in.file("other.wv"), "");
    b.add("LACE.PWA");
    b.add("lace.pwe");
    b.add("other.wv");
    b.q.boxAnswers = {MsgResult::Yes};
    b.run();
    ASSERT_GE(b.q.boxes.size(), 2u);
    EXPECT_EQ(b.q.boxes[0].text, companionQuestion("LACE.PWE"));
    EXPECT_EQ(b.q.boxes[1].title, "Error loading LACE.PWA");
    EXPECT_EQ(b.q.companionDialogsShown.size(), 1u);
    // The removed entry is not put back and never converted.
    EXPECT_FALSE(b.shown("Converting lace.pwe"));
    EXPECT_TRUE(b.shown("Converting other.wv"));
    EXPECT_TRUE(b.list.empty());
}

TEST(ConvertFiles, CompanionEntryLeavesSilentlyWithTheDialogOff) {
    Batch b;
    // With the companion dialog off, companion entries are removed without a question and never
    // converted separately.
    b.host.options.PromptForPat5Files = false;
    writeFile(b.in.file("LACE.PWA"), "");
    writeFile(b.in.file("LACE.PWE"), "");
    b.add("LACE.PWA");
    b.add("LACE.PWE");
    b.run();
    EXPECT_TRUE(b.q.companionDialogsShown.empty());
    for (const MessageBox& box : b.q.boxes) EXPECT_NE(box.text, companionQuestion("LACE.PWE"));
    EXPECT_FALSE(b.shown("Converting LACE.PWE"));
    EXPECT_TRUE(b.list.empty());
}

TEST(ConvertFiles, ACancelledCompanionDialogSkipsTheEntry) {
    Batch b;
    // a.pwa and b.pwv each show a companion dialog; both are cancelled by the two scripts.
    writeFile(b.in.file("a.pwa"), "");
    writeFile(b.in.file("b.pwv"), "");
    writeTwill(b.in.file("c.wv"));
    for (const char* n : {"a.pwa", "b.pwv", "c.wv"}) b.add(n);
    auto cancel = [](CompanionDialogModel& d) { d.cancel(); };
    b.q.companionScripts = {cancel, cancel};
    b.run();
    EXPECT_EQ(b.q.companionDialogsShown.size(), 2u);
    // The second dialog, for the .pwv input, starts with "PTL: ".
    EXPECT_EQ(b.q.companionDialogsShown[1].rfind("PTL: ", 0), 0u);
    EXPECT_TRUE(b.q.boxes.empty());
    EXPECT_TRUE(b.list.empty());
    // Cancelled entries produce no box and leave the list; only c.wv is written.
    EXPECT_EQ(filesIn(b.out.path()), Names{"c.WV"});
}

TEST(ConvertFiles, DontAskInTheDialogTakesTheCompanionEntrySilently) {
    Batch b;
    writeFile(b.in.file("LACE.PWA"), "");
    writeFile(b.in.file("LACE.PWE"), "");
    b.add("LACE.PWA");
    b.add("LACE.PWE");
    b.q.companionScripts = {[](CompanionDialogModel& d) {
        // Ticking the dialog's don't-ask box turns off `PromptForPat5Files` in the host options,
        // so later companion entries leave silently.
        d.setDontAsk(true);
        d.ok();
    }};
    b.run();
    EXPECT_FALSE(b.host.options.PromptForPat5Files);
    EXPECT_EQ(b.q.companionDialogsShown.size(), 1u);
    for (const MessageBox& box : b.q.boxes) EXPECT_NE(box.text, companionQuestion("LACE.PWE"));
    EXPECT_TRUE(b.list.empty());
}

TEST(ConvertFiles, PatternlandSetWhoseWarpQuestionIsCancelled) {
    if (!writesPatternland()) GTEST_SKIP() << "Patternland writers not in this build";
    Batch b;
    // One WV input is written as a set, whose first member a.PWA already exists.
    b.host.options.DefOutFormat = kFormatPatternland;
    writeTwill(b.in.file("a.wv"));
    b.add("a.wv");
    writeFile(b.out.file("a.PWA"), "old");
    // Cancel on the first replace question drops the whole set: nothing is written and the old
    // a.PWA stays.
    b.q.boxAnswers = {MsgResult::Cancel};
    b.run();
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text,
              b.out.file("a.PWA") + "\rThis file already exists.\rReplace Existing file?");
    EXPECT_EQ(readFile(b.out.file("a.PWA")), "old");
    // A set is written whole or not at all.
    EXPECT_EQ(filesIn(b.out.path()), (Names{"a.PWA"}));
    EXPECT_TRUE(b.list.empty());
}

TEST(ConvertFiles, AFileTheWriterLeavesOutIsReplacedByNothing) {
    if (!writesPatternland()) GTEST_SKIP() << "Patternland writers not in this build";
    Batch b;
    b.host.options.DefOutFormat = kFormatPatternland;
    b.host.options.PromptForOverwrite = false;
    // Without a palette the set has no .PCL member.
    writeTwill(b.in.file("a.wv"), false);  // no palette: no .PCL file
    b.add("a.wv");
    // An old a.PCL from another draft would be read back with the new set, so the batch deletes it
    // without asking.
    writeFile(b.out.file("a.PCL"), "palette of an earlier draft");
    b.run();
    EXPECT_TRUE(b.q.boxes.empty());
    EXPECT_EQ(filesIn(b.out.path()), (Names{"a.PWA", "a.PWE"}));
}

TEST(ConvertFiles, APatternlandSetLeavesNoOldMemberInAnotherLetterCase) {
    if (!writesPatternland()) GTEST_SKIP() << "Patternland writers not in this build";
    // The old members are those of another draft: read with the new set,
    // they would bring back its weft or palette.
    struct Case {
        const char* what;
        bool palette;
        bool warpOnly;
        Names old;        // files in the output directory before
        Names after;      // files after
        bool ownPalette;  // the set read back has the new draft's palette
    };
    const Case cases[] = {
        {"old palette replaced",
         true,
         false,
         {"lace.pcl"},
         {"lace.PWA", "lace.PWE", "lace.pcl"},
         true},
        {"old palette deleted", false, false, {"lace.pcl"}, {"lace.PWA", "lace.PWE"}, false},
        {"old weft deleted", true, true, {"lace.pwe"}, {"lace.PCL", "lace.PWA"}, true},
        // The palette named LACE is replaced; lace.pcl has another stem than
        // the file replaced, so it may belong to another draft and stays.
        {"two old palettes",
         true,
         false,
         {"LACE.PCL", "lace.pcl"},
         {"LACE.PCL", "lace.PWA", "lace.PWE", "lace.pcl"},
         true},
    };
    for (const Case& c : cases) {
        Batch b;
        b.host.options.DefOutFormat = kFormatPatternland;
        b.host.options.PromptForOverwrite = false;
        // The draft is saved again as lace.WV with palette entry 1 changed to (255, 0, 255). This
        // colour is not in the fixture palette, so a read-back can tell the new palette from an
        // old one.
        writeTwill(b.in.file("t.wv"), c.palette);
        WV_File draft;
        ASSERT_TRUE(draft.loadWV1(b.in.file("t.wv")));
        if (c.palette) draft.palette->Item(1) = ColorData{255, 0, 255};
        // Removing the weft and tie-up leaves a warp-only draft, so no .PWE is written.
        if (c.warpOnly) {
            draft.numWeft = 0;
            draft.weft.reset();
            draft.hasTieUp = false;
        }
        ASSERT_TRUE(draft.saveWV1(b.in.file("lace.WV")));
        b.add("lace.WV");
        for (const std::string& name : c.old)
            writeFile(b.out.file(name),
                      readFile(fixture(name.back() == 'e' ? "pat5_lace.pwe" : "pat5_lace.pcl")));
        b.run();
        EXPECT_TRUE(b.q.boxes.empty()) << c.what;
        EXPECT_EQ(filesIn(b.out.path()), c.after) << c.what;

        // Reads back the set as the companion search finds it, so any stale member left in the
        // directory would show in `hasColorPalette`, `palette` or `numWeft`.
        const Pat5Files set = FindPat5Companions(b.out.file("lace.PWA"));
        WV_File back;
        ASSERT_TRUE(back.loadPAT5(set.pwa, set.pwe, set.pcl, set.ptl))
            << c.what << ": " << back.errorString;
        EXPECT_EQ(back.hasColorPalette, c.ownPalette) << c.what;
        if (c.ownPalette) {
            EXPECT_EQ(back.palette->Item(1), (ColorData{255, 0, 255})) << c.what;
        }
        EXPECT_EQ(back.numWeft, c.warpOnly ? 0 : 8) << c.what;
    }
}

// The folder gains and loses files while the batch runs: the first entry
// finds the existing outputs as the folder was, writes new members beside
// LACE.pwa (another stem: another draft's file, kept) and deletes lace.pwe,
// an old member of the set it replaces in another letter case; the second
// entry, whose outputs differ only in letter case, is refused as what the
// batch already wrote.
TEST(ConvertFiles, OutputsWrittenAndDeletedEarlierInTheBatchAreFoundAsTheyNowStand) {
    if (!writesPatternland()) GTEST_SKIP() << "Patternland writers not in this build";
    Batch b;
    b.host.options.DefOutFormat = kFormatPatternland;
    // Two subfolders let two inputs share a stem in different letter cases while writing into one
    // output directory.
    std::filesystem::create_directories(b.in.file("a"));
    std::filesystem::create_directories(b.in.file("b"));
    writeTwill(b.in.file("a/lace.wv"));
    writeTwill(b.in.file("b/LACE.wv"), false);
    b.add("a/lace.wv");
    b.add("b/LACE.wv");
    // Entries show only the file name: a's lace.wv first, then b's LACE.wv.
    ASSERT_EQ(b.entries(), (Names{"lace.wv", "LACE.wv"}));
    writeFile(b.out.file("lace.PWA"), "old");
    writeFile(b.out.file("LACE.pwa"), "old");
    writeFile(b.out.file("lace.PWE"), "old");
    writeFile(b.out.file("lace.pwe"), "old");
    // Enough Yes answers for every replace question the batch can ask.
    b.q.boxAnswers.assign(4, MsgResult::Yes);
    b.run();

    Names asked;
    for (const MessageBox& box : b.q.boxes)
        asked.push_back(box.text.substr(0, box.text.find('\r')));
    EXPECT_EQ(asked, (Names{b.out.file("lace.PWA"), b.out.file("lace.PWE"),
                            b.out.file("LACE.PWA") + " was already written from " +
                                b.in.file("a/lace.wv") + " in this batch: it is not replaced."}));
    // lace.pwe is gone and lace.PCL is new. LACE.pwa, with another stem spelling than the lace.PWA
    // that was replaced, is kept.
    EXPECT_EQ(filesIn(b.out.path()), (Names{"LACE.pwa", "lace.PCL", "lace.PWA", "lace.PWE"}));
    EXPECT_EQ(b.entries(), (Names{"LACE.wv"}));
}

// Written beside the set it was read from, a Patternland set deletes none of
// the files it was read from, whatever their letter case.
// A set written where it was read from would replace its own files (in any
// letter case): nothing is written and the entry stays.
TEST(ConvertFiles, APatternlandSetKeepsTheFilesItWasReadFrom) {
    Batch b;
    // Writes the set back into the input folder, where Lace.PWA, which differs only in case from
    // the input Lace.pwa, is one of the targets.
    b.host.options.DefOutFormat = kFormatPatternland;
    b.host.options.DefOutPath = b.in.path() + "/";
    b.host.options.PromptForOverwrite = false;
    b.host.options.PromptForPat5Files = false;
    for (const char* ext : {"pwa", "pwe", "pcl"})
        writeFile(b.in.file(std::string("Lace.") + ext),
                  readFile(fixture(std::string("pat5_lace.") + ext)));
    // An extra file of another draft, differing from Lace.pwa only in case.
    writeFile(b.in.file("Lace.PWA"), "an older draft");
    b.add("Lace.pwa");
    // Blocked before anything is written, with the 3006 box.
    EXPECT_EQ(b.run().entries.at(0).outcome, EntryOutcome::Blocked);
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].helpContext, 3006);
    // All four files are unchanged, including the other draft's Lace.PWA.
    EXPECT_EQ(filesIn(b.in.path()), (Names{"Lace.PWA", "Lace.pcl", "Lace.pwa", "Lace.pwe"}));
    EXPECT_EQ(readFile(b.in.file("Lace.PWA")), "an older draft");
    for (const char* ext : {"pwa", "pwe", "pcl"})
        EXPECT_EQ(readFile(b.in.file(std::string("Lace.") + ext)),
                  readFile(fixture(std::string("pat5_lace.") + ext)));
    EXPECT_EQ(b.entries(), Names{"Lace.pwa"});
}

TEST(ConvertFiles, PatternlandPairReadOnceWithTheDialogOff) {
    if (!writesPatternland()) GTEST_SKIP() << "Patternland writers not in this build";
    // The pair is made by converting a draft to Patternland first.
    Batch make;
    make.host.options.DefOutFormat = kFormatPatternland;
    make.host.options.DefOutPath = make.in.path() + "/";
    writeTwill(make.in.file("LACE.wv"));
    make.add("LACE.wv");
    make.run();
    ASSERT_TRUE(make.q.boxes.empty());

    Batch b;
    b.host.options.PromptForPat5Files = false;
    // The set is copied into a fresh batch; both the .PWA and the .PWE are added as entries.
    for (const char* ext : {"PWA", "PWE", "PCL"})
        writeFile(b.in.file(std::string("LACE.") + ext),
                  readFile(make.in.file(std::string("LACE.") + ext)));
    b.add("LACE.PWA");
    b.add("LACE.PWE");
    b.run();
    EXPECT_TRUE(b.q.boxes.empty());
    EXPECT_TRUE(b.list.empty());
    // Only one WV is written, so the .PWE entry was taken as a companion and not converted again.
    EXPECT_EQ(filesIn(b.out.path()), Names{"LACE.WV"});
    WV_File d;
    ASSERT_TRUE(d.loadWV1(b.out.file("LACE.WV")));
    // The read-back has the twill's 8 ends and 8 picks.
    EXPECT_EQ(d.numWarp, 8);
    EXPECT_EQ(d.numWeft, 8);
}

namespace {
// A DES file with two empty drafts.
std::string twoDraftDes() {
    const int blockLength = 5;  // length, flags, version marker
    Bytes b;
    b.u16(2).i32(40 + 2 * 40 + 2 * blockLength).zeros(34);
    for (int k = 0; k < 2; ++k) {
        b.text(k == 0 ? "First draft                 " : "Second draft                ");
        b.u8(4).u8(4).u16(0).u16(0).u8(0);
        const int offset = 120 + k * blockLength;
        b.u8(offset & 0xFF).u8(offset >> 8).u8(0).u16(blockLength);
    }
    for (int k = 0; k < 2; ++k) b.u16(blockLength).u8(0).u8(0xFF).u8(0xFB);
    // Returned as a string for `writeFile`.
    return b.str();
}
}  // namespace

TEST(ConvertFiles, CancellingTheDraftChoiceSkipsSilently) {
    {
        TempDir probe;
        writeFile(probe.file("p.des"), twoDraftDes());
        WV_File d;
        if (!d.loadPCW3(probe.file("p.des"))) GTEST_SKIP() << "DES reader not in this build";
    }
    Batch b;
    writeFile(b.in.file("a.des"), twoDraftDes());
    writeTwill(b.in.file("b.wv"));
    b.add("a.des");
    b.add("b.wv");
    // `std::nullopt` cancels the draft choice for the one multi-draft file.
    b.q.base.draftAnswers = {std::nullopt};
    b.run();
    // The draft list was shown once. Cancelling gives no box, drops a.des, and lets b.wv convert.
    EXPECT_EQ(b.q.base.draftLists.size(), 1u);
    EXPECT_TRUE(b.q.boxes.empty());
    EXPECT_TRUE(b.list.empty());
    EXPECT_EQ(filesIn(b.out.path()), Names{"b.WV"});
}

TEST(ConvertFiles, CompanionEntryIsTheSameFileNotJustTheSameLetters) {
    // lace.pwe is another file than LACE.PWE: its entry stays and is converted.
    {
        Batch b;
        b.host.options.PromptForPat5Files = false;
        // Three separate files: lace.pwe is not LACE.PWA's companion, so it is converted on its
        // own.
        for (const char* n : {"LACE.PWA", "LACE.PWE", "lace.pwe"}) writeFile(b.in.file(n), "");
        b.add("LACE.PWA");
        b.add("lace.pwe");
        b.run();
        EXPECT_TRUE(b.shown("Converting lace.pwe"));
        EXPECT_TRUE(b.list.empty());
    }
    // Here lace.pwe leads to LACE.PWE, as on a file system that ignores case.
    {
        Batch b;
        writeFile(b.in.file("LACE.PWA"), "");
        writeFile(b.in.file("LACE.PWE"), "");
        // The relative link target resolves in the same folder, so lace.pwe is the same file as
        // LACE.PWE.
        std::filesystem::create_symlink("LACE.PWE", b.in.file("lace.pwe"));
        b.add("LACE.PWA");
        b.add("lace.pwe");
        b.q.boxAnswers = {MsgResult::Yes};
        b.run();
        ASSERT_GE(b.q.boxes.size(), 1u);
        // The question names the companion as found (LACE.PWE). Yes removes the linked lace.pwe
        // entry, which is therefore not converted.
        EXPECT_EQ(b.q.boxes[0].text, companionQuestion("LACE.PWE"));
        EXPECT_FALSE(b.shown("Converting lace.pwe"));
        EXPECT_TRUE(b.list.empty());
    }
}

TEST(ConvertFiles, AnInputNamedAsItsOwnCompanionLeavesTheListOnce) {
    Batch b;
    writeFile(b.in.file("LACE.PWA"), "");
    writeTwill(b.in.file("ZZ.wv"));
    b.add("LACE.PWA");
    b.add("ZZ.wv");
    const std::string input = b.in.file("LACE.PWA");
    // The dialog's first row is ticked and set to the input's own path, so the input is named as
    // its own companion. The lambda copies `input`.
    b.q.companionScripts = {[input](CompanionDialogModel& d) {
        d.setChecked(0, true);
        d.setText(0, input);
        d.ok();
    }};
    b.q.boxAnswers = {MsgResult::Yes};
    b.run();
    ASSERT_GE(b.q.boxes.size(), 1u);
    // Yes removes the entry once. The empty LACE.PWA writes nothing, and ZZ.wv still converts.
    EXPECT_EQ(b.q.boxes[0].text, companionQuestion("LACE.PWA"));
    EXPECT_TRUE(b.shown("Converting ZZ.wv"));
    EXPECT_EQ(filesIn(b.out.path()), Names{"ZZ.WV"});
    EXPECT_TRUE(b.list.empty());
}

TEST(ConvertFiles, PatternlandSetKeepsItsStemWhenTheWarpFileIsRenamed) {
    if (!writesPatternland()) GTEST_SKIP() << "Patternland writers not in this build";
    Batch b;
    b.host.options.DefOutFormat = kFormatPatternland;
    b.host.options.PromptForFilename = true;
    writeTwill(b.in.file("a.wv"));
    b.add("a.wv");
    // Renames only the warp file to OTHER; `enterName` comes from the test support.
    b.q.filenameScripts = {enterName("OTHER")};
    b.run();
    EXPECT_TRUE(b.q.boxes.empty());
    // One name proposed per member of the set, each with the input's stem.
    EXPECT_EQ(b.q.filenamesProposed, (Names{"a", "a", "a"}));
    // The other members keep stem "a" instead of following the new name.
    EXPECT_EQ(filesIn(b.out.path()), (Names{"OTHER.PWA", "a.PCL", "a.PWE"}));
    EXPECT_TRUE(b.list.empty());
}

TEST(ConvertFiles, AFailedWriteOfARenamedFileNamesTheNewName) {
    Batch b;
    b.host.options.PromptForFilename = true;
    writeTwill(b.in.file("a.wv"));
    b.add("a.wv");
    b.q.filenameScripts = {enterName("OTHER")};
    // The writer fails while converting a.wv after the rename.
    b.status.failWritingWhile = "Converting a.wv";
    b.run();
    ASSERT_EQ(b.q.boxes.size(), 1u);
    // The error box names the entered name, not the default a.WV.
    EXPECT_EQ(b.q.boxes[0].title, "Error writing OTHER.WV");
    EXPECT_EQ(b.entries(), Names{"a.wv"});
}
