// The window's batch beside korvane-convert -j 1 on the same small .WV
// drafts converted to WIF in place (each output beside its input), for
// folders of 500, 1,000 and 4,000 files. The window runs offscreen, shown,
// with every question off; its list is filled before the clock starts.
// Outputs of the previous run are removed before each run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "batch/settings.h"
#include "cli/convert_command.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "ui/main_window/main_window.h"
#include "ui/qt_path.h"

using namespace korvane;
namespace fs = std::filesystem;

namespace {

// A folder of small drafts, removed at the end of the run.
struct Archive {
    fs::path path;
    ~Archive() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// n small .WV drafts (32 ends, 32 picks, a tie-up and a palette), made once.
const fs::path& archive(int n) {
    static std::map<int, std::unique_ptr<Archive>> made;
    auto& slot = made[n];
    if (slot) return slot->path;
    slot = std::make_unique<Archive>();
    slot->path = fs::temp_directory_path() /
                 ("korvane_bench_inplace_" + std::to_string(::getpid()) + "_" + std::to_string(n));
    fs::create_directories(slot->path);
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
    for (int i = 0; i < n; ++i)
        draft.saveWV1((slot->path / ("draft" + std::to_string(i) + ".wv")).string());
    return slot->path;
}

void removeOutputs(const fs::path& dir) {
    std::vector<fs::path> outputs;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() != ".wv") outputs.push_back(entry.path());
    for (const fs::path& p : outputs) fs::remove(p);
}

void BM_WindowBatchInPlace(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    const fs::path& dir = archive(files);
    for (auto _ : state) {
        state.PauseTiming();
        removeOutputs(dir);
        auto window = std::make_unique<ui::frmKRVXMain>(std::make_unique<MemorySettingsStore>());
        Options& options = window->options();
        options.DefOutFormat = kFormatWIF;
        options.DefOutPath.clear();  // each file's own folder
        options.PromptForOverwrite = false;
        options.PromptForFilename = false;
        options.PromptForPat5Files = false;
        options.PromptforPTL = false;
        options.PromptForDESDescription = false;
        options.PromptForDESPaletteFix = false;
        window->resize(1000, 700);
        window->show();
        window->AddPaths({ui::FromPath(dir.string())});
        QCoreApplication::processEvents();
        if (window->jobList().count() != files) state.SkipWithError("the list is not filled");
        state.ResumeTiming();

        window->ConvertFiles();

        state.PauseTiming();
        if (!window->jobList().empty()) state.SkipWithError("the batch did not finish");
        window.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * files);
}

void BM_CommandLineInPlace(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    const fs::path& dir = archive(files);
    CliRequest request;
    request.formatCode = kFormatWIF;
    request.existing = ExistingOutputs::Overwrite;
    request.jobs = 1;
    request.settings.quiet = true;
    request.files = {dir.string()};
    for (auto _ : state) {
        state.PauseTiming();
        removeOutputs(dir);
        state.ResumeTiming();
        std::ostringstream out, err;
        if (ConvertCommand(request, out, err, false) != 0) state.SkipWithError(err.str().c_str());
    }
    state.SetItemsProcessed(state.iterations() * files);
}

}  // namespace

BENCHMARK(BM_WindowBatchInPlace)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK(BM_CommandLineInPlace)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(4000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(korvane);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
