// A set whose run was killed while its files took their names: the journal
// left in the folder puts the old set back before the folder is read or
// written again.

#include "platform/set_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/output_file.h"
#include "platform/output_set.h"
#include "platform/stale_temporaries.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

using Names = std::vector<std::string>;

Names namesIn(const std::string& dir) {
    Names names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

pid_t endedPid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

std::string record(char kind, const std::string& target, const std::string& backup,
                   const struct stat& file) {
    const SetJournal::Stamp stamp = SetJournal::stampOf(file);
    std::string r;
    for (const std::string& field :
         {std::string(1, kind), target, backup, std::to_string(stamp.device),
          std::to_string(stamp.inode), std::to_string(stamp.size), std::to_string(stamp.modified)})
        r += field + '\0';
    return r;
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// The folder as a run left it when killed after some of its renames: a.PWA
// replaced (old kept aside), a.PWE not yet replaced, a.PCL new where none
// was, a.PTL new but written over since by another run, b.PWA moved aside to
// go with the set, and a last record cut short.
void leaveInterruptedSet(const TempDir& dir) {
    const std::string p = ".korvane-" + std::to_string(endedPid()) + "-";
    writeFile(dir.file("a.PWA"), "old warp");
    writeFile(dir.file("a.PWE"), "old weft");
    writeFile(dir.file("b.PWA"), "other");
    ASSERT_EQ(::link(dir.file("a.PWA").c_str(), dir.file(p + "1").c_str()), 0);
    ASSERT_EQ(::link(dir.file("a.PWE").c_str(), dir.file(p + "2").c_str()), 0);
    writeFile(dir.file(p + "9"), "new warp");
    ASSERT_EQ(::rename(dir.file(p + "9").c_str(), dir.file("a.PWA").c_str()), 0);
    writeFile(dir.file(p + "8"), "new weft");  // still a temporary
    writeFile(dir.file("a.PCL"), "new colours");
    writeFile(dir.file("a.PTL"), "new title");
    const struct stat newTitle = statOf(dir.file("a.PTL"));
    ASSERT_EQ(::rename(dir.file("b.PWA").c_str(), dir.file(p + "3").c_str()), 0);
    std::string journal = record('R', "a.PWA", p + "1", statOf(dir.file("a.PWA"))) +
                          record('R', "a.PWE", p + "2", statOf(dir.file(p + "8"))) +
                          record('N', "a.PCL", "", statOf(dir.file("a.PCL"))) +
                          record('N', "a.PTL", "", newTitle) +
                          record('D', "b.PWA", p + "3", statOf(dir.file(p + "3")));
    journal += std::string("N\0a.WV\0", 7);
    // Another run's title since: a different file under the name.
    writeFile(dir.file("later"), "later title");
    ASSERT_EQ(::rename(dir.file("later").c_str(), dir.file("a.PTL").c_str()), 0);
    writeFile(dir.file("a.WV"), "kept");
    writeFile(dir.file(p + "5-journal"), journal);
}

}  // namespace

TEST(SetJournal, AnInterruptedSetIsRolledBackBeforeTheFolderIsUsed) {
    const std::pair<const char*, void (*)(const TempDir&)> uses[] = {
        {"read",
         [](const TempDir& dir) { RollBackInterruptedSetsBeforeReading(dir.path() + "/"); }},
        {"written",
         [](const TempDir& dir) {
             OutputSet set;
             {
                 OutputSet::Scope scope(set);
                 OutputFile out(dir.file("c.WV"));
                 out.write("c");
                 out.commit();
             }
             set.commit();
         }},
    };
    for (const auto& [how, use] : uses) {
        TempDir dir;
        leaveInterruptedSet(dir);
        use(dir);
        EXPECT_EQ(readFile(dir.file("a.PWA")), "old warp") << how;
        EXPECT_EQ(readFile(dir.file("a.PWE")), "old weft") << how;
        EXPECT_EQ(readFile(dir.file("a.PTL")), "later title") << how;
        EXPECT_EQ(readFile(dir.file("b.PWA")), "other") << how;
        Names expected{"a.PTL", "a.PWA", "a.PWE", "a.WV", "b.PWA"};
        if (std::string(how) == "written") expected.push_back("c.WV");
        EXPECT_EQ(namesIn(dir.path()), expected) << how;
    }
}

// One replaced file, its old one kept at the backup beside it, as a run
// left it between its renames; the journal is returned, not yet written.
std::string leaveReplacedFile(const TempDir& dir, const std::string& prefix) {
    writeFile(dir.file("a.PWA"), "old warp");
    EXPECT_EQ(::link(dir.file("a.PWA").c_str(), dir.file(prefix + "1").c_str()), 0);
    writeFile(dir.file(prefix + "9"), "new warp");
    EXPECT_EQ(::rename(dir.file(prefix + "9").c_str(), dir.file("a.PWA").c_str()), 0);
    return record('R', "a.PWA", prefix + "1", statOf(dir.file("a.PWA")));
}

// The new file edited in place since (same file, other bytes) is not the
// set's any more: it stays, and the old one kept aside goes.
TEST(SetJournal, ANewFileWrittenOverInPlaceIsLeftAsItIs) {
    TempDir dir;
    const std::string p = ".korvane-" + std::to_string(endedPid()) + "-";
    const std::string journal = leaveReplacedFile(dir, p);
    const struct stat before = statOf(dir.file("a.PWA"));
    writeFile(dir.file("a.PWA"), "edited in the weaving program");
    ASSERT_EQ(statOf(dir.file("a.PWA")).st_ino, before.st_ino);
    writeFile(dir.file(p + "5-journal"), journal);
    RollBackInterruptedSetsBeforeReading(dir.path() + "/");
    EXPECT_EQ(readFile(dir.file("a.PWA")), "edited in the weaving program");
    EXPECT_EQ(namesIn(dir.path()), Names{"a.PWA"});
}

// A journal that cannot be read now keeps the files of its run, the old
// file among them, for a later attempt.
TEST(SetJournal, AJournalThatCannotBeReadKeepsItsRunsFiles) {
    TempDir dir;
    const std::string p = ".korvane-" + std::to_string(endedPid()) + "-";
    leaveReplacedFile(dir, p);
    std::filesystem::create_directory(dir.file(p + "5-journal"));
    OutputSet set;
    {
        OutputSet::Scope scope(set);
        OutputFile out(dir.file("c.WV"));
        out.write("c");
        out.commit();
    }
    set.commit();
    EXPECT_EQ(namesIn(dir.path()), (Names{p + "1", p + "5-journal", "a.PWA", "c.WV"}));
    EXPECT_EQ(readFile(dir.file(p + "1")), "old warp");
}

// A journal bearing this process's number but written before it started is
// an earlier process's (numbers come round again, and in a container every
// run may be process 1): it is rolled back.
TEST(SetJournal, AnEarlierProcessWithTheSameNumberHasEnded) {
    TempDir dir;
    const std::string p = ".korvane-" + std::to_string(::getpid()) + "-";
    const std::string journalName = p + "900-journal";
    writeFile(dir.file(journalName), leaveReplacedFile(dir, p + "90"));
    struct timespec start {};
    ASSERT_TRUE(ProcessStartTime(::getpid(), &start));
    const struct timespec before[2] = {{start.tv_sec - 3600, 0}, {start.tv_sec - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, dir.file(journalName).c_str(), before, 0), 0);
    EXPECT_FALSE(KorvaneWriterEnded(::getpid(), statOf(dir.file(p + "901")).st_ctim));
    RollBackInterruptedSetsBeforeReading(dir.path() + "/");
    EXPECT_EQ(readFile(dir.file("a.PWA")), "old warp");
    EXPECT_EQ(namesIn(dir.path()), Names{"a.PWA"});
}

TEST(SetJournal, JournalNames) {
    long pid = 0;
    EXPECT_TRUE(IsKorvaneJournalName(".korvane-42-7-journal", &pid));
    EXPECT_EQ(pid, 42);
    for (const char* other : {".korvane-42-7", ".korvane-42-journal", "korvane-42-7-journal",
                              ".korvane-42-7-journal.WV"})
        EXPECT_FALSE(IsKorvaneJournalName(other)) << other;
}
