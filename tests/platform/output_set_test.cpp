// Output files placed together: all old or all new on disk whatever fails,
// a new name taken only while free, the attributes of a replaced file kept,
// links and special files never written through, and temporaries of ended
// runs removed.

#include "platform/output_set.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/output_file.h"
#include "platform/output_target.h"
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

// Stages bytes for path in set, as a writer does.
void stage(OutputSet& set, const std::string& path, const std::string& bytes) {
    OutputSet::Scope scope(set);
    OutputFile out(path);
    out.write(bytes);
    out.commit();
}

void commitOne(const std::string& path, const std::string& bytes) {
    OutputFile out(path);
    out.write(bytes);
    out.commit();
}

// The pid of a process that has ended.
pid_t endedPid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

}  // namespace

TEST(OutputSet, NothingIsPlacedBeforeCommit) {
    TempDir dir;
    OutputSet set;
    stage(set, dir.file("a.PWA"), "new warp");
    EXPECT_TRUE(namesIn(dir.path()).empty());
    set.commit();
    EXPECT_EQ(readFile(dir.file("a.PWA")), "new warp");
}

// A member that cannot be placed (a folder has its name) undoes the members
// placed before it: the old files are back, a new one where none was is gone,
// and a file deleted with the set is back too.
TEST(OutputSet, AFailedMemberPutsBackEveryOldFile) {
    TempDir dir;
    writeFile(dir.file("a.PWA"), "old warp");
    writeFile(dir.file("a.pcl"), "old palette in another case");
    std::filesystem::create_directory(dir.file("a.PCL"));
    OutputSet set;
    stage(set, dir.file("a.PWA"), "new warp");
    stage(set, dir.file("a.PWE"), "new weft");
    stage(set, dir.file("a.PCL"), "new palette");
    set.removeWith(dir.file("a.pcl"));
    EXPECT_THROW(set.commit(), FileError);
    EXPECT_EQ(namesIn(dir.path()), (Names{"a.PCL", "a.PWA", "a.pcl"}));
    EXPECT_EQ(readFile(dir.file("a.PWA")), "old warp");
    EXPECT_EQ(readFile(dir.file("a.pcl")), "old palette in another case");

    // Once the way is free the same set goes in whole.
    std::filesystem::remove(dir.file("a.PCL"));
    set.commit();
    EXPECT_EQ(namesIn(dir.path()), (Names{"a.PCL", "a.PWA", "a.PWE"}));
    EXPECT_EQ(readFile(dir.file("a.PWE")), "new weft");
}

// On a file system blind to letter case "a.pwa" is "a.PWA" itself; a second
// name of one file stands in for that here. The member to remove is the file
// being replaced, so it does not go: the new file stays in place.
TEST(OutputSet, AnOtherCaseMemberThatIsTheReplacedFileStays) {
    TempDir dir;
    writeFile(dir.file("a.PWA"), "old warp");
    ASSERT_EQ(::link(dir.file("a.PWA").c_str(), dir.file("a.pwa").c_str()), 0);
    OutputSet set;
    set.expect(dir.file("a.PWA"), Placement::Replace);
    stage(set, dir.file("a.PWA"), "new warp");
    set.removeWith(dir.file("a.pwa"));
    set.commit();
    EXPECT_EQ(readFile(dir.file("a.PWA")), "new warp");
    EXPECT_EQ(namesIn(dir.path()), (Names{"a.PWA", "a.pwa"}));
}

// Where a file cannot have a second name (FAT), each old file moves aside
// just before its new one takes the name: a failed member still puts every
// old file back, and a whole set leaves no hidden file.
TEST(OutputSet, WithoutHardLinksOldFilesMoveAsideAndBack) {
    setHardLinksRefusedForTesting(true);
    TempDir dir;
    writeFile(dir.file("a.PWA"), "old warp");
    writeFile(dir.file("a.PWE"), "old weft");
    OutputSet set;
    set.expect(dir.file("a.PCL"), Placement::New);
    stage(set, dir.file("a.PWA"), "new warp");
    stage(set, dir.file("a.PWE"), "new weft");
    stage(set, dir.file("a.PCL"), "new palette");
    // The last member's name is taken after the check: the two old files
    // already moved aside come back.
    writeFile(dir.file("a.PCL"), "another run's palette");
    EXPECT_THROW(set.commit(), OutputExists);
    EXPECT_EQ(namesIn(dir.path()), (Names{"a.PCL", "a.PWA", "a.PWE"}));
    EXPECT_EQ(readFile(dir.file("a.PWA")), "old warp");
    EXPECT_EQ(readFile(dir.file("a.PWE")), "old weft");

    set.expect(dir.file("a.PCL"), Placement::Replace);  // the user agreed
    set.commit();
    setHardLinksRefusedForTesting(false);
    EXPECT_EQ(namesIn(dir.path()), (Names{"a.PCL", "a.PWA", "a.PWE"}));
    EXPECT_EQ(readFile(dir.file("a.PWA")), "new warp");
    EXPECT_EQ(readFile(dir.file("a.PWE")), "new weft");
}

TEST(OutputSet, ANewOutputNeverReplacesAFileThatAppearedMeanwhile) {
    TempDir dir;
    OutputSet set;
    set.expect(dir.file("a.PWA"), Placement::New);
    set.expect(dir.file("a.PWE"), Placement::New);
    stage(set, dir.file("a.PWA"), "new warp");
    stage(set, dir.file("a.PWE"), "new weft");
    writeFile(dir.file("a.PWE"), "another run's weft");
    try {
        set.commit();
        FAIL() << "placed over an existing file";
    } catch (const OutputExists& e) {
        EXPECT_EQ(e.path(), dir.file("a.PWE"));
    }
    EXPECT_EQ(namesIn(dir.path()), Names{"a.PWE"});
    EXPECT_EQ(readFile(dir.file("a.PWE")), "another run's weft");

    set.expect(dir.file("a.PWE"), Placement::Replace);  // the user agreed
    set.commit();
    EXPECT_EQ(readFile(dir.file("a.PWA")), "new warp");
    EXPECT_EQ(readFile(dir.file("a.PWE")), "new weft");
}

TEST(OutputSet, ReplacingKeepsModeOwnerAndGroup) {
    TempDir dir;
    const std::string path = dir.file("a.WV");
    writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    }
    commitOne(path, "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 5678u);
    }
}

// A link is replaced, never written through; a name that leads to a FIFO or
// a device is not written at all.
TEST(OutputSet, LinksAndSpecialFiles) {
    TempDir dir;
    writeFile(dir.file("elsewhere"), "kept");
    std::filesystem::create_symlink(dir.file("elsewhere"), dir.file("link.WV"));
    std::filesystem::create_symlink(dir.file("nowhere"), dir.file("dangling.WV"));
    std::filesystem::create_symlink("/dev/null", dir.file("null.WV"));
    ASSERT_EQ(::mkfifo(dir.file("fifo.WV").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir.file("fifo.WV"), dir.file("tofifo.WV"));

    EXPECT_EQ(OutputTargetKind(dir.file("none.WV")), TargetKind::Absent);
    EXPECT_EQ(OutputTargetKind(dir.file("elsewhere")), TargetKind::File);
    EXPECT_EQ(OutputTargetKind(dir.file("link.WV")), TargetKind::Link);
    EXPECT_EQ(OutputTargetKind(dir.file("dangling.WV")), TargetKind::Link);
    EXPECT_EQ(OutputTargetKind(dir.path()), TargetKind::Folder);
    for (const char* special : {"null.WV", "fifo.WV", "tofifo.WV"}) {
        EXPECT_EQ(OutputTargetKind(dir.file(special)), TargetKind::Special) << special;
        EXPECT_THROW(commitOne(dir.file(special), "new"), FileError) << special;
    }
    commitOne(dir.file("link.WV"), "new");
    commitOne(dir.file("dangling.WV"), "new");
    EXPECT_EQ(readFile(dir.file("elsewhere")), "kept");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("link.WV")));
    EXPECT_EQ(readFile(dir.file("link.WV")), "new");
    EXPECT_EQ(readFile(dir.file("dangling.WV")), "new");
    EXPECT_FALSE(fileExists(dir.file("nowhere")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("null.WV")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.WV")));
}

TEST(StaleTemporaries, NamesOfKorvanesOwnForm) {
    const std::pair<const char*, long> named[] = {{".korvane-123-4", 123}, {".korvane-1-99", 1}};
    for (const auto& [name, pid] : named) {
        long found = 0;
        EXPECT_TRUE(IsKorvaneTemporaryName(name, &found)) << name;
        EXPECT_EQ(found, pid) << name;
    }
    for (const char* other : {".korvane-", ".korvane-12", ".korvane-12-", ".korvane-x-1",
                              ".korvane-12-3a", "korvane-12-3", ".korvane-12-3.WV"})
        EXPECT_FALSE(IsKorvaneTemporaryName(other)) << other;
}

// Writing into a folder again removes the temporaries of ended runs and
// keeps those of runs still going, and everything else.
TEST(StaleTemporaries, RemovedWhenTheirRunHasEnded) {
    TempDir dir;
    const std::string dead = ".korvane-" + std::to_string(endedPid()) + "-1";
    const std::string alive = ".korvane-1-1";  // init runs as long as the system
    const std::string own = ".korvane-" + std::to_string(::getpid()) + "-999999";
    // Numbers now held by processes that started after these were written.
    const std::string reused[] = {".korvane-1-2", ".korvane-" + std::to_string(::getpid()) + "-7"};
    for (const std::string& name : {dead, alive, own, std::string(".korvane-notes")})
        writeFile(dir.file(name), "x");
    for (const std::string& name : reused) {
        writeFile(dir.file(name), "x");
        const struct timespec longAgo[2] = {{1, 0}, {1, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, dir.file(name).c_str(), longAgo, 0), 0);
    }
    commitOne(dir.file("a.WV"), "new");
    EXPECT_EQ(namesIn(dir.path()), (Names{alive, own, ".korvane-notes", "a.WV"}));
}
