// korvane-convert on an archive of 1,000 small drafts, one thread against
// two: every file is read, its losses computed and written as WIF. The
// ratio of the two times is what -j 2 gains on this machine.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "cli/convert_command.h"
#include "model/draft.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 1000;

// A folder removed at the end of the run.
struct Folder {
    fs::path path;
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// 1,000 small .WV drafts (32 ends, 32 picks, a tie-up and a palette).
const fs::path& archive() {
    static const Folder dir{[] {
        const fs::path d =
            fs::temp_directory_path() / ("korvane_bench_archive_" + std::to_string(::getpid()));
        fs::create_directories(d / "in");
        WV_File draft;
        draft.numWarp = draft.numWeft = 32;
        draft.numHarness = 8;
        draft.numTieUp = 8;
        draft.warp.emplace();
        draft.weft.emplace();
        draft.tieUp.emplace();
        draft.palette.emplace();
        for (int i = 0; i < 32; ++i) {
            draft.warp->Add(static_cast<uint8_t>(i % 8 + 1), static_cast<uint8_t>(i % 16));
            draft.weft->Add(3 << (i % 7), static_cast<uint8_t>(i % 16));
        }
        for (int t = 1; t <= 8; ++t) draft.tieUp->Item(t).treadle = 3 << ((t - 1) % 7);
        draft.hasTieUp = draft.hasColorPalette = true;
        for (int i = 0; i < kFiles; ++i)
            draft.saveWV1((d / "in" / ("draft" + std::to_string(i) + ".wv")).string());
        return d;
    }()};
    return dir.path;
}

void BM_ConvertArchive(benchmark::State& state) {
    CliRequest request;
    request.formatCode = 4;  // WIF
    request.existing = ExistingOutputs::Overwrite;
    request.jobs = static_cast<unsigned>(state.range(0));
    request.settings.quiet = true;
    request.outputDir = (archive() / "out").string();
    request.files = {(archive() / "in").string()};
    fs::create_directories(request.outputDir);
    for (auto _ : state) {
        std::ostringstream out, err;
        if (ConvertCommand(request, out, err, false) != 0) state.SkipWithError(err.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}

}  // namespace

BENCHMARK(BM_ConvertArchive)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
