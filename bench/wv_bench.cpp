// Reading and writing .WV drafts of growing size.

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

void makeDraft(WV_File& d, int ends) {
    d.numWarp = d.numWeft = ends;
    d.numHarness = 32;
    d.warp.emplace();
    d.weft.emplace();
    for (int i = 0; i < ends; ++i) {
        d.warp->Add(static_cast<uint8_t>(i % 32 + 1), static_cast<uint8_t>(i % 16));
        d.weft->Add(static_cast<int32_t>(0x80000001u) | (1 << (i % 31)),
                    static_cast<uint8_t>(i % 16));
    }
    d.hasTieUp = d.hasColorPalette = true;
    d.tieUp.emplace();
    d.palette.emplace();
}

void BM_WriteWV(benchmark::State& state) {
    WV_File d;
    makeDraft(d, static_cast<int>(state.range(0)));
    const std::string path = tempPath("korvane_bench_write.wv");
    for (auto _ : state) benchmark::DoNotOptimize(d.saveWV1(path));
    std::remove(path.c_str());
}

void BM_ReadWV(benchmark::State& state) {
    WV_File d;
    makeDraft(d, static_cast<int>(state.range(0)));
    const std::string path = tempPath("korvane_bench_read.wv");
    d.saveWV1(path);
    for (auto _ : state) {
        WV_File r;
        benchmark::DoNotOptimize(r.loadWV1(path));
    }
    std::remove(path.c_str());
}
}  // namespace

BENCHMARK(BM_WriteWV)->Arg(1000)->Arg(8000)->Arg(65535);
BENCHMARK(BM_ReadWV)->Arg(1000)->Arg(8000)->Arg(65535);
