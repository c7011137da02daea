#include "cli/preview_command.h"

#include <utility>

#include "cli/cli_message.h"
#include "cli/command_draft.h"
#include "cli/png_output.h"
#include "cli/terminal_text.h"
#include "platform/path_helpers.h"
#include "render/draft_compare.h"
#include "render/draft_renderer.h"

namespace korvane {

namespace {

RenderOptions renderOptions(const PreviewRequest& request) {
    RenderOptions options;
    options.maxWidth = request.maxWidth;
    options.maxHeight = request.maxHeight;
    return options;
}

bool writeOutput(const RgbImage& image, const std::string& output, std::ostream& err) {
    const std::string problem = WritePng(image, output);
    if (problem.empty()) return true;
    err << FileMessage(AbsolutePath(output)) << problem << "\n";
    return false;
}

}  // namespace

int PreviewCommand(const PreviewRequest& request, const std::string& file,
                   const CliSettings& settings, std::ostream& out, std::ostream& err) {
    CommandDraft input(settings, err);
    if (!input.read(file, request.withCompanions)) {
        input.reportFailure(err);
        return 1;
    }
    if (!writeOutput(RenderDraft(input.draft(), renderOptions(request)), request.output, err))
        return 1;
    out << TerminalText(AbsolutePath(file)) << " -> " << TerminalText(AbsolutePath(request.output))
        << "\n";
    return 0;
}

int CompareCommand(const PreviewRequest& request, const std::string& a, const std::string& b,
                   const CliSettings& settings, std::ostream& out, std::ostream& err) {
    CommandDraft first(settings, err);
    CommandDraft second(settings, err);
    for (auto [input, file] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
        if (!input->read(*file, request.withCompanions)) {
            input->reportFailure(err);
            return 1;
        }
    }
    const Comparison comparison =
        RenderComparison(first.draft(), second.draft(), renderOptions(request));
    if (!writeOutput(comparison.image, request.output, err)) return 1;
    out << TerminalText(AbsolutePath(a)) << ", " << TerminalText(AbsolutePath(b)) << " -> "
        << TerminalText(AbsolutePath(request.output)) << ": "
        << (comparison.clothDiffers ? "the cloth differs (marked red)" : "the cloth is the same")
        << "\n";
    return 0;
}

}  // namespace korvane
