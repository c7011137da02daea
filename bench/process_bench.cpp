// korvane-convert as a whole process against `wc -l` on the same file: the
// largest draft each input format holds, every command (--info, --dump,
// --to each output format) run many times, each run beside a run of
// `wc -l`, and the minimum and median of each with their ratios. With
// window_bench built and a display (or QT_QPA_PLATFORM=offscreen), the
// window started with a draft is timed beside an empty Qt Widgets window
// the same way.
//
//   process_bench [REPETITIONS] [FILTER] [DIR]
//
// REPETITIONS (default 21) runs of each pair; FILTER keeps the rows whose
// file or command contains it; the drafts are written to DIR and kept there
// when it is given (to profile a command on them), else to a folder removed
// at the end. KORVANE_BENCH_CONVERT names another korvane-convert to time
// (an earlier build, to compare).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/draft.h"
#include "model/host.h"

extern char** environ;

using namespace korvane;
namespace fs = std::filesystem;

namespace {

constexpr int kShafts = 32;
constexpr int kTreadles = 10;
constexpr int kColors = 256;
constexpr int kNoteLines = 100;

// A folder removed at the end of the run.
struct Folder {
    fs::path path;
    bool keep = false;
    ~Folder() {
        std::error_code ec;
        if (!keep) fs::remove_all(path, ec);
    }
};

// Treadle t ties a bit pattern of shafts; picks follow the treadles; every
// end and pick has a colour of its own from a full palette.
void makeDraft(WV_File& d, int ends, int picks, int shafts) {
    d.numWarp = ends;
    d.numWeft = picks;
    d.numHarness = static_cast<uint8_t>(shafts);
    d.numTieUp = kTreadles;
    d.hasTieUp = d.hasColorPalette = true;
    d.tieUp.emplace();
    d.palette.emplace();
    const uint32_t all = shafts >= 32 ? 0xFFFFFFFFu : (1u << shafts) - 1;
    for (int t = 1; t <= kTreadles; ++t)
        d.tieUp->Item(t).treadle =
            static_cast<int32_t>(((0x55555555u << (t % 2)) ^ (t * 0x01010101u)) & all);
    for (int c = 1; c <= kColors; ++c) {
        ColorData& color = d.palette->Item(c);
        color.red = static_cast<uint8_t>(c * 7);
        color.green = static_cast<uint8_t>(c * 13);
        color.blue = static_cast<uint8_t>(c * 29);
    }
    d.warp.emplace();
    d.weft.emplace();
    d.warp->reserve(static_cast<size_t>(ends));
    d.weft->reserve(static_cast<size_t>(picks));
    for (int i = 0; i < ends; ++i)
        d.warp->Add(static_cast<uint8_t>(i % shafts + 1), static_cast<uint8_t>(i % kColors));
    for (int i = 0; i < picks; ++i)
        d.weft->Add(d.tieUp->Item(i % kTreadles + 1).treadle,
                    static_cast<uint8_t>((i * 3) % kColors));
    d.hasDescription = true;
    d.description = std::string(WV_File::kMaxDescription, 'D');
    d.hasNotes = true;
    d.notes.clear();
    for (int i = 0; i < kNoteLines && d.notes.size() + 50 < WV_File::kMaxNotes; ++i)
        d.notes += "Note line " + std::to_string(i + 1) + " of the largest draft\r\n";
}

void put16be(std::string& s, size_t v) {
    s += static_cast<char>((v >> 8) & 0xFF);
    s += static_cast<char>(v & 0xFF);
}

// A WeavePoint file of 65,535 ends and picks, 32 shafts, 10 treadles, a
// treadling and a 256-colour palette (version 7, type 101).
std::string wpoBytes(const WV_File& d) {
    std::string s(24, '\0');
    s[0] = 123;
    s[1] = 7;
    s[2] = 101;
    s[4] = static_cast<char>(d.numHarness);
    s[5] = static_cast<char>(d.numTieUp);
    const size_t ends = static_cast<size_t>(d.numWarp);
    const size_t picks = static_cast<size_t>(d.numWeft);
    put16be(s, ends);
    for (const WarpData& e : *d.warp) s += static_cast<char>(e.harness);
    put16be(s, ends);
    for (const WarpData& e : *d.warp) s += static_cast<char>(e.color);
    put16be(s, picks);
    for (const WeftData& p : *d.weft) s += static_cast<char>(p.color);
    for (int t = 1; t <= d.numTieUp; ++t)
        for (int k = 0; k < 4; ++k)
            s += static_cast<char>((static_cast<uint32_t>(d.tieUp->Item(t).treadle) >> (8 * k)) &
                                   0xFF);
    put16be(s, picks);
    for (size_t i = 0; i < picks; ++i) s += static_cast<char>(i % kTreadles + 1);
    s += std::string(66, '\0');
    s += static_cast<char>(kColors - 1);
    for (const ColorData& c : *d.palette) {
        s += static_cast<char>(c.red);
        s += static_cast<char>(c.green);
        s += static_cast<char>(c.blue);
    }
    put16be(s, d.notes.size());
    s += d.notes;
    return s;
}

// A Fiberworks text draft of the same draft: treadled, 32 shafts, colours.
std::string dtxText(const WV_File& d) {
    std::string s = "@@StartDTX\r\n%%version 1\r\n\r\n@@Description\r\n" + d.description +
                    "\r\n\r\n@@Info\r\n%%shafts " + std::to_string(d.numHarness) +
                    "\r\n%%treadles " + std::to_string(d.numTieUp) + "\r\n%%ends " +
                    std::to_string(d.numWarp) + "\r\n%%picks " + std::to_string(d.numWeft) +
                    "\r\n\r\n";
    const auto tokens = [&](const char* section, const auto& items, auto value) {
        s += std::string("@@") + section + "\r\n";
        int n = 0;
        for (const auto& item : items) {
            s += std::to_string(value(item));
            s += ++n % 40 == 0 ? "\r\n" : " ";
        }
        s += "\r\n\r\n";
    };
    tokens("Threading", *d.warp, [](const WarpData& e) { return int(e.harness); });
    s += "@@Tieup\r\n";
    for (int shaft = d.numHarness; shaft >= 1; --shaft) {
        for (int t = 1; t <= d.numTieUp; ++t)
            s += (static_cast<uint32_t>(d.tieUp->Item(t).treadle) >> (shaft - 1)) & 1 ? '1' : '0';
        s += "\r\n";
    }
    s += "\r\n";
    std::vector<int> treadling;
    for (int i = 0; i < d.numWeft; ++i) treadling.push_back(i % kTreadles + 1);
    tokens("Treadling", treadling, [](int t) { return t; });
    s += "@@Color Palet\r\n";
    for (const ColorData& c : *d.palette)
        s += std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) +
             "\r\n";
    s += "\r\n";
    tokens("Warp Colors", *d.warp, [](const WarpData& e) { return int(e.color); });
    tokens("Weft Colors", *d.weft, [](const WeftData& p) { return int(p.color); });
    s += "@@Notes\r\n" + d.notes + "\r\n@@EndDTX\r\n";
    return s;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Input {
    std::string label;
    fs::path file;
    std::vector<std::string> options;  // before the command
    std::vector<std::string> commands;
};

bool check(bool ok, const char* what) {
    if (!ok) std::fprintf(stderr, "process_bench: could not write the %s draft\n", what);
    return ok;
}

// The largest draft of each input format, written by Korvane's writers or,
// for the formats it only reads, byte by byte.
std::vector<Input> makeInputs(const fs::path& dir) {
    const std::vector<std::string> all = {"--info",   "--dump",   "--to wv",
                                          "--to wif", "--to des", "--to pat5"};
    std::vector<Input> inputs;
    {
        WV_File d;
        makeDraft(d, 32767, 32767, kShafts);
        const fs::path wif = dir / "largest.wif";
        if (check(d.saveWIF11(wif.string()), "WIF")) {
            inputs.push_back({"WIF", wif, {}, all});
            inputs.push_back({"WIF other programs", wif, {"--wif-read-compat"}, all});
        }
    }
    {
        WV_File d;
        makeDraft(d, 65535, 65535, kShafts);
        const fs::path wv = dir / "largest.wv";
        if (check(d.saveWV1(wv.string()), "WV")) inputs.push_back({"WV", wv, {}, all});
        writeBytes(dir / "largest.dtx", dtxText(d));
        inputs.push_back({"DTX", dir / "largest.dtx", {}, all});
        writeBytes(dir / "largest.wpo", wpoBytes(d));
        inputs.push_back({"WPO", dir / "largest.wpo", {}, all});
    }
    {
        // The largest draft the DES writer stores.
        WV_File d;
        makeDraft(d, 2400, 4800, kShafts);
        const fs::path des = dir / "largest.des";
        if (check(d.savePCW3(des.string()), "DES")) inputs.push_back({"DES", des, {}, all});
    }
    {
        WV_File d;
        makeDraft(d, 1000, 800, 8);
        const fs::path pwa = dir / "largest.pwa";
        const fs::path pwe = dir / "largest.pwe";
        const fs::path pcl = dir / "largest.pcl";
        if (check(d.savePAT5_PWA(pwa.string()) && d.savePAT5_PWE(pwe.string()) &&
                      d.savePAT5_PCL(pcl.string()),
                  "Patternland"))
            inputs.push_back({"Patternland", pwa, {}, all});
    }
    return inputs;
}

// The times of one run in milliseconds: from start to end, and of the
// processor (user and system) that the process used.
struct Run {
    double wall = -1;
    double cpu = -1;
    int exitCode = -1;  // -1: not started, or ended by a signal
};

// Runs argv with its output thrown away; negative times when it could not
// be started.
Run runOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return {};
    int status = 0;
    struct rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR) return {};
    const auto stop = std::chrono::steady_clock::now();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(stop - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

struct Stats {
    double min = 0;
    double median = 0;
};

Stats stats(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}

// Wall and processor times of many runs.
struct Times {
    std::vector<double> wall, cpu;
    void add(const Run& r) {
        wall.push_back(r.wall);
        cpu.push_back(r.cpu);
    }
};

// Runs a and b alternately, `repetitions` times each, after one warm-up run
// of each; b's exit code is that of its warm-up run.
std::pair<Times, Times> sideBySide(const std::vector<std::string>& a,
                                   const std::vector<std::string>& b, int repetitions,
                                   int* exitCode = nullptr) {
    runOnce(a);
    const Run warmUp = runOnce(b);
    if (exitCode) *exitCode = warmUp.exitCode;
    Times ta, tb;
    for (int i = 0; i < repetitions; ++i) {
        if (i % 2 == 0) {
            ta.add(runOnce(a));
            tb.add(runOnce(b));
        } else {
            tb.add(runOnce(b));
            ta.add(runOnce(a));
        }
    }
    return {ta, tb};
}

void printRow(const std::string& what, const std::string& yardstick, const Times& y,
              const Times& t) {
    const Stats yw = stats(y.wall), tw = stats(t.wall), yc = stats(y.cpu), tc = stats(t.cpu);
    std::printf(
        "%-40s %-8s %6.1f %6.1f %6.1f %6.1f %5.2f %5.2f | %6.1f %6.1f %6.1f %6.1f %5.2f %5.2f\n",
        what.c_str(), yardstick.c_str(), yw.min, yw.median, tw.min, tw.median, tw.min / yw.min,
        tw.median / yw.median, yc.min, yc.median, tc.min, tc.median,
        tc.min / std::max(yc.min, 0.001), tc.median / std::max(yc.median, 0.001));
    std::fflush(stdout);
}

std::vector<std::string> split(const std::string& words) {
    std::vector<std::string> out;
    size_t p = 0;
    while (p < words.size()) {
        const size_t e = std::min(words.find(' ', p), words.size());
        out.push_back(words.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

bool hasWindowPlatform() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (platform && *platform) || (display && *display) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const std::string filter = argc > 2 ? argv[2] : "";
    const Folder dir{argc > 3 ? fs::path(argv[3])
                              : fs::temp_directory_path() /
                                    ("korvane_process_bench_" + std::to_string(::getpid())),
                     argc > 3};
    fs::create_directories(dir.path / "out");
    const std::vector<Input> inputs = makeInputs(dir.path);
    const char* other = std::getenv("KORVANE_BENCH_CONVERT");
    const std::string convert = other && *other ? other : KORVANE_CONVERT;

    std::printf(
        "%d runs of each, in ms: minimum and median of the yardstick, of the command, and\n"
        "their ratios; first the time from start to end, then the processor time used\n",
        repetitions);
    std::printf("%-40s %-8s %-41s | %s\n", "command", "against",
                "wall: yard min med, cmd min med, ratio",
                "processor: yard min med, cmd min med, ratio");
    std::vector<std::string> refused;
    for (const Input& input : inputs) {
        const std::string file = input.file.string();
        const std::vector<std::string> wc = {"wc", "-l", file};
        for (const std::string& command : input.commands) {
            const std::string what = input.label + " " + command;
            if (!filter.empty() && what.find(filter) == std::string::npos) continue;
            std::vector<std::string> args = {convert, "-q"};
            for (const std::string& o : input.options) args.push_back(o);
            for (const std::string& w : split(command)) args.push_back(w);
            if (command.rfind("--to", 0) == 0) {
                args.push_back("--overwrite");
                args.push_back("-o");
                args.push_back((dir.path / "out").string());
            }
            args.push_back(file);
            int exitCode = 0;
            const auto [y, t] = sideBySide(wc, args, repetitions, &exitCode);
            printRow(what + " (" + std::to_string(fs::file_size(input.file) / 1024) + " KiB)",
                     "wc -l", y, t);
            // A draft beyond what the output format holds is refused: the time
            // is that of the read and the refusal.
            if (exitCode != 0) refused.push_back(what + ": exit " + std::to_string(exitCode));
        }
    }

    if (!refused.empty()) {
        std::printf("failed (the draft is beyond what the output format holds):\n");
        for (const std::string& line : refused) std::printf("  %s\n", line.c_str());
    }

#ifdef KORVANE_WINDOW_BENCH
    if (!hasWindowPlatform()) {
        std::printf("window: no display (set DISPLAY, or QT_QPA_PLATFORM=offscreen)\n");
        return 0;
    }
    // A draft of a usual size, and the largest WIF.
    WV_File usual;
    makeDraft(usual, 400, 600, 8);
    const fs::path usualFile = dir.path / "usual.wif";
    if (!check(usual.saveWIF11(usualFile.string()), "usual WIF")) return 1;
    const std::vector<std::string> empty = {KORVANE_WINDOW_BENCH, "--empty"};
    for (const fs::path& file : {usualFile, dir.path / "largest.wif"}) {
        const std::string what = "window with " + file.filename().string();
        if (!filter.empty() && what.find(filter) == std::string::npos) continue;
        const auto [y, t] = sideBySide(empty, {KORVANE_WINDOW_BENCH, file.string()}, repetitions);
        printRow(what, "empty Qt", y, t);
    }
#endif
    return 0;
}
