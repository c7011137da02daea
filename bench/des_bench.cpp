// Reading and writing .DES drafts up to the largest the format holds:
// 2400 ends, 4800 picks, a treadled draft and a 32-shaft lift plan.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/draft.h"

using namespace korvane;

namespace {
std::string tempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

// Builds a draft of `ends` ends and twice as many picks on 32 shafts; end i threads shaft i % 32 +
// 1 and pick i lifts the single shaft i % 32 + 1, so pick 33 lifts shaft 2.
void makeDraft(WV_File& d, int ends, bool treadled) {
    d.numWarp = ends;
    d.numWeft = 2 * ends;
    d.numHarness = 32;
    d.warp.emplace();
    d.weft.emplace();
    for (int i = 0; i < ends; ++i)
        d.warp->Add(static_cast<uint8_t>(i % 32 + 1), static_cast<uint8_t>(i % 16));
    for (int i = 0; i < 2 * ends; ++i)
        d.weft->Add(static_cast<int32_t>(1u << (i % 32)), static_cast<uint8_t>(i % 16));
    d.hasColorPalette = true;
    d.palette.emplace();
    // Only a treadled draft gets a tie-up, in which treadle t ties shaft t alone.
    if (treadled) {
        d.hasTieUp = true;
        d.numTieUp = 32;
        d.tieUp.emplace();
        for (int t = 1; t <= 32; ++t)
            d.tieUp->Item(t).treadle = static_cast<int32_t>(1u << (t - 1));
    }
}

void BM_WriteDES(benchmark::State& state) {
    WV_File d;
    makeDraft(d, static_cast<int>(state.range(0)), state.range(1) != 0);
    const std::string path = tempPath("korvane_bench_write.des");
    for (auto _ : state) benchmark::DoNotOptimize(d.savePCW3(path));
    std::remove(path.c_str());
}

// The file is written once before the loop, so only loadPCW3 is timed, each time into a fresh
// WV_File.
void BM_ReadDES(benchmark::State& state) {
    WV_File d;
    makeDraft(d, static_cast<int>(state.range(0)), state.range(1) != 0);
    const std::string path = tempPath("korvane_bench_read.des");
    d.savePCW3(path);
    for (auto _ : state) {
        WV_File r;
        benchmark::DoNotOptimize(r.loadPCW3(path));
    }
    std::remove(path.c_str());
}
}  // namespace

// Arguments are {ends, treadled}: 300 and 2400 ends with a tie-up, then 2400 as a lift plan.
BENCHMARK(BM_WriteDES)->Args({300, 1})->Args({2400, 1})->Args({2400, 0});
BENCHMARK(BM_ReadDES)->Args({300, 1})->Args({2400, 1})->Args({2400, 0});
