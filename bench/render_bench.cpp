// The picture of the largest draft a .WV file holds (32,767 ends and picks)
// fitted into a preview, beside the time it takes to read that draft; and
// korvane-convert --preview's work after the read (the picture, its PNG
// encoding and the safe write) on such a draft of real structure, a point
// twill in colour stripes, beside reading it from a .WV file and from a WIF
// file (the form such a draft mostly arrives in). The preview shows the
// reads' times and its own as so many reads in its counters; beside it its
// parts (the picture, the PNG encoding) and zlib by itself on the picture's
// bytes, the floor of any PNG encoding.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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
// of six colours (24 ends, 16 picks), with its colour table (the default
// one) so that every format carries the same colours.
void makePointTwill(WV_File& d) {
    d.palette.emplace();
    d.hasColorPalette = true;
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

using Load = bool (WV_File::*)(const std::string&);
using Save = bool (WV_File::*)(const std::string&);

std::string pointTwillFile(const char* extension, Save save) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("korvane_bench_point_twill" + std::string(extension)))
                                 .string();
    WV_File d;
    makePointTwill(d);
    return (d.*save)(path) ? path : std::string();
}

void readPointTwill(benchmark::State& state, const char* extension, Save save, Load load) {
    const std::string path = pointTwillFile(extension, save);
    if (path.empty()) state.SkipWithError("could not write the draft");
    for (auto _ : state) {
        WV_File r;
        benchmark::DoNotOptimize((r.*load)(path));
    }
    std::remove(path.c_str());
}

void BM_ReadPointTwill(benchmark::State& state) {
    readPointTwill(state, ".wv", &WV_File::saveWV1, &WV_File::loadWV1);
}

void BM_ReadPointTwillWif(benchmark::State& state) {
    readPointTwill(state, ".wif", &WV_File::saveWIF11, &WV_File::loadWIF11);
}

// The clock on the wall in milliseconds: the preview draws on one thread
// while it packs on another.
double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The fastest of several reads of the file at path, in milliseconds; the
// first into d. 0 when a read fails.
double bestRead(const std::string& path, Load load, WV_File& d) {
    double start = nowMs();
    if (!(d.*load)(path)) return 0;
    double best = nowMs() - start;
    for (int i = 0; i < 20; ++i) {
        WV_File r;
        start = nowMs();
        if (!(r.*load)(path)) return 0;
        best = std::min(best, nowMs() - start);
    }
    return best;
}

// What --preview does once the draft is read: the 2048 x 2048 picture, its
// PNG encoding (the two at once) and the safe write of the file; beside it
// the reads. The counters give the fastest preview and the fastest of
// several reads, and the preview as so many reads.
void BM_PreviewPointTwill(benchmark::State& state) {
    const std::string wv = pointTwillFile(".wv", &WV_File::saveWV1);
    const std::string wif = pointTwillFile(".wif", &WV_File::saveWIF11);
    WV_File d;
    WV_File fromWif;
    const double wvRead = wv.empty() ? 0 : bestRead(wv, &WV_File::loadWV1, d);
    const double wifRead = wif.empty() ? 0 : bestRead(wif, &WV_File::loadWIF11, fromWif);
    if (wvRead <= 0 || wifRead <= 0) state.SkipWithError("could not write or read the draft");
    const std::string png =
        (std::filesystem::temp_directory_path() / "korvane_bench_point_twill.png").string();
    double preview = 1e9;
    for (auto _ : state) {
        const double start = nowMs();
        if (!WriteDraftPng(d, RenderOptions{}, png).empty())
            state.SkipWithError("could not write the PNG");
        preview = std::min(preview, nowMs() - start);
    }
    state.counters["preview_ms"] = preview;
    state.counters["wv_read_ms"] = wvRead;
    state.counters["wif_read_ms"] = wifRead;
    state.counters["x_wv_read"] = wvRead > 0 ? preview / wvRead : 0;
    state.counters["x_wif_read"] = wifRead > 0 ? preview / wifRead : 0;
    for (const std::string& path : {wv, wif, png}) std::remove(path.c_str());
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

// The picture alone: the point twill drawn into 2048 x 2048.
void BM_RenderPointTwill(benchmark::State& state) {
    WV_File d;
    makePointTwill(d);
    for (auto _ : state) benchmark::DoNotOptimize(RenderDraft(d).pixels.data());
}

// A yardstick for the encoding: zlib by itself on the picture's 12 MB (rows
// as they are, no PNG filter), at the given level and strategy. Level 0
// only copies; Huffman coding alone is zlib's fastest compression.
void BM_DeflatePointTwillPixels(benchmark::State& state) {
    WV_File d;
    makePointTwill(d);
    const RgbImage image = RenderDraft(d);
    const int level = static_cast<int>(state.range(0));
    const int strategy = static_cast<int>(state.range(1));
    std::vector<unsigned char> out(compressBound(static_cast<uLong>(image.pixels.size())));
    uLong size = 0;
    for (auto _ : state) {
        z_stream z{};
        if (deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy) != Z_OK) break;
        z.next_in = const_cast<Bytef*>(image.pixels.data());
        z.avail_in = static_cast<uInt>(image.pixels.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FINISH);
        size = z.total_out;
        deflateEnd(&z);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

}  // namespace

BENCHMARK(BM_ReadPointTwill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadPointTwillWif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewPointTwill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodePointTwillPng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderPointTwill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeflatePointTwillPixels)
    ->Args({0, Z_DEFAULT_STRATEGY})
    ->Args({1, Z_HUFFMAN_ONLY})
    ->Args({1, Z_RLE})
    ->Args({1, Z_DEFAULT_STRATEGY})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderLargestToPreview)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLargestWV)->Unit(benchmark::kMillisecond);
