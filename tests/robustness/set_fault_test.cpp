// Patternland sets under faults that no check can stop: a run killed at any
// moment, and two runs writing the same names at once. Every set on disk is
// whole (all its files from one draft) once Korvane looks at the folder
// again, and no temporary is left in view.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>

#include "model/draft.h"
#include "platform/set_journal.h"
#include "platform/stale_temporaries.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr int kDrafts = 24;
const char* const kMembers[] = {"PWA", "PWE", "PCL"};

// Draft k of version v: sizes and colours differ between versions, so every
// file of a set tells which draft wrote it.
void writeDraft(const std::string& path, int k, int v) {
    WV_File d;
    d.hasColorPalette = true;
    d.palette.emplace();
    d.palette->Item(1) = ColorData{static_cast<uint8_t>(v * 100), static_cast<uint8_t>(k), 7};
    d.numHarness = 8;
    d.numWarp = static_cast<uint16_t>(900 + k + v * 50);
    d.numWeft = static_cast<uint16_t>(700 + k + v * 50);
    d.warp.emplace();
    d.weft.emplace();
    for (int i = 0; i < d.numWarp; ++i)
        d.warp->Add(static_cast<uint8_t>((i + v) % 8 + 1), static_cast<uint8_t>((i + v) % 16));
    for (int i = 0; i < d.numWeft; ++i)
        d.weft->Add(1 << ((i + v) % 8), static_cast<uint8_t>((i + k) % 16));
    ASSERT_TRUE(d.saveWV1(path));
}

std::string name(int k) {
    return "d" + std::to_string(k);
}

// Two versions of kDrafts drafts, and the sets each converts to.
struct Versions {
    TempDir in[2];
    TempDir sets[2];
    Versions() {
        for (int v = 0; v < 2; ++v) {
            for (int k = 0; k < kDrafts; ++k) writeDraft(in[v].file(name(k) + ".wv"), k, v);
            EXPECT_EQ(runCommand(shellQuote(KORVANE_CONVERT) + " -q --to pat5 -o " +
                                 shellQuote(sets[v].path()) + " " + shellQuote(in[v].path())),
                      0);
        }
    }
    std::string set(int v, int k) const {
        std::string bytes;
        for (const char* ext : kMembers) bytes += readFile(sets[v].file(name(k) + "." + ext)) + "|";
        return bytes;
    }
};

std::string setIn(const TempDir& dir, int k) {
    std::string bytes;
    for (const char* ext : kMembers) {
        const std::string path = dir.file(name(k) + "." + ext);
        bytes += (fileExists(path) ? readFile(path) : "<missing>") + "|";
    }
    return bytes;
}

pid_t startRun(const std::vector<std::string>& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv{const_cast<char*>(KORVANE_CONVERT)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, 1);
        ::dup2(devnull, 2);
        ::execv(KORVANE_CONVERT, argv.data());
        ::_exit(127);
    }
    return pid;
}

int waitRun(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Every set whole, one of the two versions (or, where allowed, absent), and
// no file in view but the sets.
void expectWholeSets(const Versions& versions, const TempDir& out, bool mayBeAbsent,
                     const std::string& when) {
    for (int k = 0; k < kDrafts; ++k) {
        const std::string now = setIn(out, k);
        const bool whole = now == versions.set(0, k) || now == versions.set(1, k) ||
                           (mayBeAbsent && now == "<missing>|<missing>|<missing>|");
        EXPECT_TRUE(whole) << when << ": set " << name(k) << " is mixed";
    }
    for (const auto& e : std::filesystem::directory_iterator(out.path())) {
        const std::string file = e.path().filename().string();
        EXPECT_TRUE(file[0] == '.' || file.rfind("d", 0) == 0) << when << ": " << file;
        EXPECT_FALSE(file[0] != '.' && file.find("korvane") != std::string::npos) << file;
    }
}

std::vector<std::string> hiddenTemporaries(const TempDir& out) {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(out.path()))
        if (IsKorvaneTemporaryName(e.path().filename().string()) ||
            IsKorvaneJournalName(e.path().filename().string()))
            found.push_back(e.path().filename().string());
    return found;
}

// What Korvane does before it reads a set of the folder again: reading one
// member (or, with none in view yet, the same look-up the readers make).
void readAgain(const TempDir& out) {
    for (int k = 0; k < kDrafts; ++k)
        if (fileExists(out.file(name(k) + ".PWA"))) {
            runCommand(shellQuote(KORVANE_CONVERT) + " --info " +
                       shellQuote(out.file(name(k) + ".PWA")) + " >/dev/null 2>&1");
            return;
        }
    RollBackInterruptedSetsBeforeReading(out.path());
}

}  // namespace

TEST(SetFaults, KilledAtAnyMomentLeavesEverySetWhole) {
    Versions versions;
    TempDir out;
    std::mt19937 random(20);
    std::uniform_int_distribution<int> delay(0, 60000);
    for (int round = 0; round < 60; ++round) {
        const int v = round % 2;
        const pid_t pid = startRun({"-q", "--to", "pat5", "--overwrite", "-j", "4", "-o",
                                    out.path(), versions.in[v].path()});
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(pid, SIGKILL);
        waitRun(pid);
        readAgain(out);
        expectWholeSets(versions, out, true, "round " + std::to_string(round));
    }
    // A run that ends normally clears what the killed ones left.
    const pid_t last =
        startRun({"-q", "--to", "pat5", "--overwrite", "-o", out.path(), versions.in[0].path()});
    EXPECT_EQ(waitRun(last), 0);
    expectWholeSets(versions, out, false, "after a whole run");
    EXPECT_EQ(hiddenTemporaries(out), std::vector<std::string>{});
}

TEST(SetFaults, TwoRunsAtOnceReplacingTheSameSets) {
    Versions versions;
    TempDir out;
    for (int round = 0; round < 3; ++round) {
        const pid_t a = startRun({"-q", "--to", "pat5", "--overwrite", "-j", "2", "-o", out.path(),
                                  versions.in[0].path()});
        const pid_t b = startRun({"-q", "--to", "pat5", "--overwrite", "-j", "2", "-o", out.path(),
                                  versions.in[1].path()});
        EXPECT_EQ(waitRun(a), 0);
        EXPECT_EQ(waitRun(b), 0);
        expectWholeSets(versions, out, false, "round " + std::to_string(round));
    }
    EXPECT_EQ(hiddenTemporaries(out), std::vector<std::string>{});
}

// Without --overwrite each output is written by one run only, and the other
// reports it as existing.
TEST(SetFaults, TwoRunsAtOnceKeepingExistingOutputs) {
    Versions versions;
    TempDir out, logs;
    const std::string run =
        shellQuote(KORVANE_CONVERT) + " --to pat5 -j 2 -o " + shellQuote(out.path()) + " ";
    runCommand(run + shellQuote(versions.in[0].path()) + " >" + shellQuote(logs.file("a.out")) +
               " 2>" + shellQuote(logs.file("a.err")) + " & " + run +
               shellQuote(versions.in[1].path()) + " >" + shellQuote(logs.file("b.out")) + " 2>" +
               shellQuote(logs.file("b.err")) + "; wait");
    std::map<std::string, int> written;
    size_t refused = 0;
    for (const char* log : {"a", "b"}) {
        const std::string text = readFile(logs.file(std::string(log) + ".out"));
        for (size_t at = text.find(" -> "); at != std::string::npos; at = text.find(" -> ", at + 1))
            ++written[text.substr(at + 4, text.find('\n', at) - at - 4)];
        const std::string err = readFile(logs.file(std::string(log) + ".err"));
        for (size_t at = err.find("already exists"); at != std::string::npos;
             at = err.find("already exists", at + 1))
            ++refused;
    }
    EXPECT_EQ(written.size(), static_cast<size_t>(3 * kDrafts));
    for (const auto& [path, times] : written) EXPECT_EQ(times, 1) << path;
    EXPECT_EQ(refused, static_cast<size_t>(kDrafts));  // one message per set not written
    expectWholeSets(versions, out, false, "two runs");
}
