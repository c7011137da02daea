// Reading and writing WIF drafts of 1,000, 8,000 and 32,767 ends and picks
// with 32 shafts, a tie-up and a 256-colour palette, beside three yardsticks:
// a plain scan of the file's bytes for line ends (memchr), reading the same
// file line by line into strings, and writing the same bytes through the
// same safe output. The heap is set up as korvane-convert sets it up, so
// that a run measures the work and not how the system hands out fresh
// pages: glibc gives a large freed block back at once, and each read would
// otherwise fault its 3 MiB in again (on a virtual machine, costing more than
// the read itself).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/heap_setup.h"
#include "model/draft.h"
#include "platform/output_file.h"

using namespace korvane;

namespace {

const bool kHeapPrepared = (PrepareHeap(), true);

constexpr int kShafts = 32;
constexpr int kTreadles = 10;

std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// Treadle t ties every shaft whose number shares a bit pattern with t; picks
// mostly follow the treadles, every seventh lifts a pattern of its own.
void makeDraft(WV_File& d, int ends) {
    d.numWarp = d.numWeft = ends;
    d.numHarness = kShafts;
    d.numTieUp = kTreadles;
    d.hasTieUp = d.hasColorPalette = true;
    d.tieUp.emplace();
    d.palette.emplace();
    for (int t = 1; t <= kTreadles; ++t)
        d.tieUp->Item(t).treadle = static_cast<int32_t>(0x55555555u << (t % 2)) ^ (t * 0x01010101);
    d.warp.emplace();
    d.weft.emplace();
    for (int i = 0; i < ends; ++i) {
        d.warp->Add(static_cast<uint8_t>(i % kShafts + 1), static_cast<uint8_t>(i % 40));
        const int32_t lift = (i % 7 == 0) ? static_cast<int32_t>(0x80000001u) | (1 << (i % 31))
                                          : d.tieUp->Item(i % kTreadles + 1).treadle;
        d.weft->Add(lift, static_cast<uint8_t>((i * 3) % 64));
    }
}

std::string readAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// One written file per size, made once.
std::string draftFile(int ends) {
    const std::string path = tempPath(("korvane_bench_" + std::to_string(ends) + ".wif").c_str());
    WV_File d;
    makeDraft(d, ends);
    d.saveWIF11(path);
    return path;
}

void BM_ReadWIF(benchmark::State& state) {
    const std::string path = draftFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        WV_File r;
        benchmark::DoNotOptimize(r.loadWIF11(path));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    std::remove(path.c_str());
}

// The bytes of the file in memory, searched for each line end.
void BM_ScanLineEnds(benchmark::State& state) {
    const std::string path = draftFile(static_cast<int>(state.range(0)));
    const std::string bytes = readAll(path);
    for (auto _ : state) {
        size_t lines = 0;
        const char* p = bytes.data();
        const char* const end = p + bytes.size();
        while (const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
            ++lines;
            p = static_cast<const char*>(lf) + 1;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
    std::remove(path.c_str());
}

void BM_ReadLinesIntoStrings(benchmark::State& state) {
    const std::string path = draftFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ifstream f(path, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(f, line)) lines.push_back(line);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    std::remove(path.c_str());
}

void BM_WriteWIF(benchmark::State& state) {
    WV_File d;
    makeDraft(d, static_cast<int>(state.range(0)));
    const std::string path = tempPath("korvane_bench_write.wif");
    for (auto _ : state) benchmark::DoNotOptimize(d.saveWIF11(path));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    std::remove(path.c_str());
}

void BM_WriteSameBytes(benchmark::State& state) {
    const std::string source = draftFile(static_cast<int>(state.range(0)));
    const std::string bytes = readAll(source);
    std::remove(source.c_str());
    const std::string path = tempPath("korvane_bench_write_bytes.wif");
    for (auto _ : state) {
        OutputFile out(path);
        out.write(bytes);
        out.commit();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
    std::remove(path.c_str());
}

}  // namespace

BENCHMARK(BM_ReadWIF)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineEnds)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLinesIntoStrings)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWIF)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSameBytes)->Arg(1000)->Arg(8000)->Arg(32767)->Unit(benchmark::kMillisecond);
