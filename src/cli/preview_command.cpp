#include "cli/preview_command.h"

#include <utility>

#include "cli/command_draft.h"
#include "cli/png_output.h"
#include "cli/svg_output.h"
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

// An output named .svg is written as SVG, any other as PNG.
bool writeOutput(const RgbImage& image, const std::string& output, const std::string& title,
                 std::ostream& err) {
    const std::string problem =
        IsSvgPath(output) ? WriteSvg(image, output, title) : WritePng(image, output);
    if (problem.empty()) return true;
    err << TerminalText(AbsolutePath(output)) << ": " << problem << "\n";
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
    if (!writeOutput(RenderDraft(input.draft(), renderOptions(request)), request.output,
                     GetFileName(AbsolutePath(file)), err))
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
    if (!writeOutput(comparison.image, request.output,
                     GetFileName(AbsolutePath(a)) + ", " + GetFileName(AbsolutePath(b)), err))
        return 1;
    out << TerminalText(AbsolutePath(a)) << ", " << TerminalText(AbsolutePath(b)) << " -> "
        << TerminalText(AbsolutePath(request.output)) << ": "
        << DescribeDifference(comparison.difference) << "\n";
    return 0;
}

}  // namespace korvane
