// The picture of the largest draft a .WV file holds (32,767 ends and picks)
// fitted into a preview, beside the time it takes to read that draft; and
// korvane-convert --preview's work after the read (the picture, its PNG
// encoding and the safe write) on such a draft of real structure, a point
// twill in colour stripes, beside reading it.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/png_output.h"
#include "model/draft.h"
#include "render/draft_renderer.h"

using namespace korvane;

namespace {

constexpr int kLargest = 32767;

void makeLargest(WV_File& d) {
    d.numWarp = d.numWeft = kLargest;
    d.numHarness = 8;
    d.numTieUp = 8;
    d.warp.emplace();
    d.weft.emplace();
    d.warp->reserve(kLargest);
    d.weft->reserve(kLargest);
    d.hasTieUp = true;
    d.tieUp.emplace();
    // An 8-shaft 4/4 twill: treadle t lifts shafts t to t + 3, round the eight.
    for (int t = 0; t < 8; ++t) {
        uint32_t ties = 0;
        for (int k = 0; k < 4; ++k) ties |= 1u << ((t + k) % 8);
        d.tieUp->Item(t + 1).treadle = static_cast<int32_t>(ties);
    }
    for (int i = 0; i < kLargest; ++i) {
        d.warp->Add(static_cast<uint8_t>(i % 8 + 1), static_cast<uint8_t>(i / 64 % 16));
        d.weft->Add(d.tieUp->Item(i % 8 + 1).treadle, static_cast<uint8_t>(i / 48 % 16));
    }
}

void BM_RenderLargestToPreview(benchmark::State& state) {
    WV_File d;
    makeLargest(d);
    RenderOptions options;
    options.maxWidth = options.maxHeight = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(RenderDraft(d, options).pixels.data());
}

void BM_ReadLargestWV(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "korvane_bench_largest.wv").string();
    {
        WV_File d;
        makeLargest(d);
        if (!d.saveWV1(path)) state.SkipWithError("could not write the draft");
    }
    for (auto _ : state) {
        WV_File r;
        benchmark::DoNotOptimize(r.loadWV1(path));
    }
    std::remove(path.c_str());
}

// An 8-shaft point twill on 32,767 ends and picks: threading and treadling
// run 1..8..1, the tie-up is a 4/4 twill, and warp and weft come in stripes
// of six colours (24 ends, 16 picks).
void makePointTwill(WV_File& d) {
    d.numWarp = d.numWeft = kLargest;
    d.numHarness = 8;
    d.numTieUp = 8;
    d.warp.emplace();
    d.weft.emplace();
    d.warp->reserve(kLargest);
    d.weft->reserve(kLargest);
    d.hasTieUp = true;
    d.tieUp.emplace();
    for (int t = 0; t < 8; ++t) {
        uint32_t ties = 0;
        for (int k = 0; k < 4; ++k) ties |= 1u << ((t + k) % 8);
        d.tieUp->Item(t + 1).treadle = static_cast<int32_t>(ties);
    }
    auto point = [](int i) { return i % 14 < 8 ? i % 14 + 1 : 15 - i % 14; };  // 1..8..2
    for (int i = 0; i < kLargest; ++i) {
        d.warp->Add(static_cast<uint8_t>(point(i)), static_cast<uint8_t>(i / 24 % 6 + 1));
        d.weft->Add(d.tieUp->Item(point(i)).treadle, static_cast<uint8_t>(i / 16 % 6 + 7));
    }
}

std::string pointTwillFile() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "korvane_bench_point_twill.wv").string();
    WV_File d;
    makePointTwill(d);
    return d.saveWV1(path) ? path : std::string();
}

void BM_ReadPointTwill(benchmark::State& state) {
    const std::string path = pointTwillFile();
    if (path.empty()) state.SkipWithError("could not write the draft");
    for (auto _ : state) {
        WV_File r;
        benchmark::DoNotOptimize(r.loadWV1(path));
    }
    std::remove(path.c_str());
}

// What --preview does once the draft is read: the 2048 x 2048 picture, its
// PNG encoding and the safe write of the file.
void BM_PreviewPointTwill(benchmark::State& state) {
    WV_File d;
    makePointTwill(d);
    const std::string png =
        (std::filesystem::temp_directory_path() / "korvane_bench_point_twill.png").string();
    for (auto _ : state)
        if (!WritePng(RenderDraft(d), png).empty()) state.SkipWithError("could not write the PNG");
    std::remove(png.c_str());
}

// The encoding alone, with the size of the file it gives.
void BM_EncodePointTwillPng(benchmark::State& state) {
    WV_File d;
    makePointTwill(d);
    const RgbImage image = RenderDraft(d);
    size_t bytes = 0;
    for (auto _ : state) bytes = EncodePng(image).size();
    state.counters["png_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_ReadPointTwill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPointTwill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePointTwillPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderLargestToPreview)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestWV)->Unit(benchmark::kMillisecond);
