// Faults while writing: a full disk and a process killed in the middle. Each
// leaves no partial output and the earlier output intact.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "batch/conversion_driver.h"
#include "batch/job_list_commands.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {
// A .WV draft of 65535 ends and picks: about 450 KB.
void writeBigDraft(const std::string& path) {
    WV_File d;
    // Both counts are 65535, so the saved file runs far past the 8-block file-size limit in the
    // first test, and the write is cut part way through.
    d.numWarp = d.numWeft = 65535;
    d.numHarness = 32;
    d.warp.emplace();
    d.weft.emplace();
    for (int i = 0; i < 65535; ++i) {
        // i % 32 + 1 keeps each shaft within 1..32 to match numHarness, and i % 16 keeps colours
        // within 0..15; for example i = 31 gives shaft 32 and i = 32 wraps back to shaft 1.
        d.warp->Add(static_cast<uint8_t>(i % 32 + 1), static_cast<uint8_t>(i % 16));
        d.weft->Add(i, static_cast<uint8_t>(i % 16));
    }
    ASSERT_TRUE(d.saveWV1(path));
}

// The names are sorted so that tests can compare them with a fixed vector regardless of directory
// order; hidden entries are listed too.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

TEST(Faults, FullDiskLeavesTheOldOutputAndNoPartialFile) {
    TempDir in, out;
    writeBigDraft(in.file("big.wv"));
    writeFile(out.file("big.WV"), "earlier output");
    std::string err;
    // A file-size limit makes the file system refuse the write as a full disk would.
    const int status = runCommand("trap '' XFSZ; ulimit -f 8; " + shellQuote(KORVANE_CONVERT) +
                                      " --to wv --overwrite -o " + shellQuote(out.path()) + " " +
                                      shellQuote(in.file("big.wv")),
                                  nullptr, &err);
    // Ignoring SIGXFSZ makes the over-limit write fail with an error instead of killing the
    // process, so the converter's own reporting can be checked: exit status 1, the input path, and
    // "Disk full".
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find(in.file("big.wv")), std::string::npos) << err;
    EXPECT_NE(err.find("Disk full"), std::string::npos) << err;
    EXPECT_EQ(readFile(out.file("big.WV")), "earlier output");
    // Only the old file is present, so no temporary, visible or hidden, stays behind after the
    // failed write.
    EXPECT_EQ(namesIn(out.path()), std::vector<std::string>{"big.WV"});
}

TEST(Faults, KilledWhileWritingLeavesOldOrWholeOutput) {
    TempDir in, out;
    writeBigDraft(in.file("big.wv"));
    // A wv-to-wv conversion is expected to reproduce the input byte for byte, so a complete output
    // must equal these bytes.
    const std::string whole = readFile(in.file("big.wv"));
    const std::string target = out.file("big.WV");
    // The delay grows by 2.5 ms per round, from 0 to 27.5 ms, so the kills land at different
    // stages of the run.
    for (int round = 0; round < 12; ++round) {
        writeFile(target, "earlier output");
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child only execs the converter; _exit(127) ends it if exec fails, so the child never
        // goes on to run the rest of the test.
        if (pid == 0) {
            const std::string outDir = out.path();
            const std::string input = in.file("big.wv");
            ::execl(KORVANE_CONVERT, KORVANE_CONVERT, "--to", "wv", "--overwrite", "-o",
                    outDir.c_str(), input.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::usleep(static_cast<useconds_t>(round * 2500));
        ::kill(pid, SIGKILL);
        // waitpid reaps the killed child, so the folder is no longer changing when it is read.
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string now = readFile(target);
        EXPECT_TRUE(now == "earlier output" || now == whole) << "round " << round;
        // Names starting with '.' are tolerated here, since a kill may leave hidden files behind.
        for (const std::string& name : namesIn(out.path()))
            EXPECT_TRUE(name == "big.WV" || name[0] == '.') << name;
    }
}

namespace {
// A status line that runs an action the first time a panel text starts with
// a given text: the moment at which the world changes under the batch.
class TriggerStatus : public StatusRecorder {
  public:
    std::string when;
    std::function<void()> action;
    void show(const std::string& panelText) override {
        StatusRecorder::show(panelText);
        // rfind(when, 0) == 0 is a prefix test. The action is moved out and cleared before it
        // runs, so it fires once, and a show call made from inside the action cannot fire it
        // again.
        if (action && !when.empty() && panelText.rfind(when, 0) == 0) {
            auto run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

void writeSmallDraft(const std::string& path) {
    WV_File d;
    d.numWarp = 2;
    d.warp.emplace();
    d.warp->Add(1, 1);
    d.warp->Add(2, 2);
    ASSERT_TRUE(d.saveWV1(path));
}

// q and status are declared before host, which is built from them, because members are initialised
// in declaration order.
struct FaultBatch {
    TempDir in, out;
    JobList list;
    ScriptedBatchQuestions q;
    TriggerStatus status;
    Host host{q, &status};
    FaultBatch() {
        host.options.DefOutFormat = kFormatWV;
        // The trailing slash also appears in the folder-removed message that the tests check.
        host.options.DefOutPath = out.path() + "/";
    }
    void add(const std::string& name) {
        writeSmallDraft(in.file(name));
        // ASSERT_TRUE in a void helper returns only from add, not from the test.
        ASSERT_TRUE(AddFile(list, in.file(name), host.options, q));
        list.resort();
    }
};
}  // namespace

TEST(Faults, AnInputThatVanishesBeforeItIsReadIsSkippedByName) {
    FaultBatch b;
    b.add("a.wv");
    b.add("b.wv");
    b.status.when = "Converting a.wv";
    // a.wv is deleted after it is in the list but before it is read; the skipped entry still
    // leaves the list, so the list ends empty.
    b.status.action = [&] { std::filesystem::remove(b.in.file("a.wv")); };
    ConvertFiles(b.list, b.host, b.q);
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].title, "Error loading a.wv");
    EXPECT_EQ(b.q.boxes[0].text, "A.WV could not be opened.\rSkipping file");
    EXPECT_EQ(namesIn(b.out.path()), std::vector<std::string>{"b.WV"});
    EXPECT_TRUE(b.list.empty());
}

// The batch ends at the first entry whose folder is gone, with one message,
// and the entries not converted stay in the list; the folder is not made again.
TEST(Faults, OutputDirectoryRemovedBetweenEntriesEndsTheBatch) {
    FaultBatch b;
    b.add("a.wv");
    b.add("b.wv");
    b.add("c.wv");
    b.status.when = "Converting b.wv";
    b.status.action = [&] { std::filesystem::remove_all(b.out.path()); };
    EXPECT_EQ(ConvertFiles(b.list, b.host, b.q).end, BatchEnd::WriteFailed);
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].text, "The output folder was removed during the conversion:\r" +
                                     b.out.path() + "/\rThe conversion stops here.");
    // a was converted and removed; b and c remain.
    EXPECT_EQ(b.list.count(), 2);
    EXPECT_FALSE(std::filesystem::exists(b.out.path()));
}

TEST(Faults, OutputDirectoryRemovedWhileWritingStopsTheBatchWithNoPartialFile) {
    FaultBatch b;
    b.add("a.wv");
    b.add("b.wv");
    // The folder goes while a.WV is part written; both entries stay in order, and nothing is left
    // in place of the output.
    b.status.when = "Writing Warp (a.WV)";
    b.status.action = [&] { std::filesystem::remove_all(b.out.path()); };
    ConvertFiles(b.list, b.host, b.q);
    ASSERT_EQ(b.q.boxes.size(), 1u);
    EXPECT_EQ(b.q.boxes[0].title, "Error writing a.WV");
    EXPECT_EQ(b.q.boxes[0].text, "Path not found");
    EXPECT_FALSE(std::filesystem::exists(b.out.path()));
    ASSERT_EQ(b.list.count(), 2);
    EXPECT_EQ(b.list.entries().front().text, "a.wv");
}
