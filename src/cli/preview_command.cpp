#include "cli/preview_command.h"

#include "cli/json_dump.h"
#include "cli/png_output.h"
#include "formats/draft_io.h"
#include "model/error_codes.h"
#include "platform/path_helpers.h"
#include "render/draft_compare.h"
#include "render/draft_renderer.h"

namespace korvane {

namespace {

// Reads one input the way --dump does; on failure says why, naming the file.
bool readInput(WV_File& draft, CliQuestions& questions, const std::string& file,
               bool withCompanions, std::ostream& err) {
    const std::string path = AbsolutePath(file);
    questions.setCurrentFile(path);
    if (ReadDraft(draft, path, withCompanions)) return true;
    // A cancelled draft choice has already said what to do.
    if (draft.errorNumber != kErrCanceled)
        err << path << ": " << DisplayText(draft.errorString) << "\n";
    return false;
}

RenderOptions renderOptions(const PreviewRequest& request) {
    RenderOptions options;
    options.maxWidth = request.maxWidth;
    options.maxHeight = request.maxHeight;
    return options;
}

bool writeOutput(const RgbImage& image, const std::string& output, std::ostream& err) {
    const std::string problem = WritePng(image, output);
    if (problem.empty()) return true;
    err << AbsolutePath(output) << ": " << problem << "\n";
    return false;
}

}  // namespace

int PreviewCommand(const PreviewRequest& request, const std::string& file,
                   const CliSettings& settings, std::ostream& out, std::ostream& err) {
    CliQuestions questions(settings, err);
    Host host(questions, nullptr);
    WV_File draft(host);
    if (!readInput(draft, questions, file, request.withCompanions, err)) return 1;
    if (!writeOutput(RenderDraft(draft, renderOptions(request)), request.output, err)) return 1;
    out << AbsolutePath(file) << " -> " << AbsolutePath(request.output) << "\n";
    return 0;
}

int CompareCommand(const PreviewRequest& request, const std::string& a, const std::string& b,
                   const CliSettings& settings, std::ostream& out, std::ostream& err) {
    CliQuestions questions(settings, err);
    Host host(questions, nullptr);
    WV_File first(host);
    WV_File second(host);
    if (!readInput(first, questions, a, request.withCompanions, err)) return 1;
    if (!readInput(second, questions, b, request.withCompanions, err)) return 1;
    const Comparison comparison = RenderComparison(first, second, renderOptions(request));
    if (!writeOutput(comparison.image, request.output, err)) return 1;
    out << AbsolutePath(a) << ", " << AbsolutePath(b) << " -> " << AbsolutePath(request.output)
        << ": "
        << (comparison.clothDiffers ? "the cloth differs (marked red)" : "the cloth is the same")
        << "\n";
    return 0;
}

}  // namespace korvane
