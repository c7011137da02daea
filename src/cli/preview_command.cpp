/*
 * Runs the preview and compare commands. Each one reads its drafts through CommandDraft, then
 * checks the output against every file those reads touch, then draws and writes PNG or SVG, and
 * finally reports on out. checkOutput runs only after all reads have succeeded and before any
 * drawing, and the placement it sets is handed on to the writer. The exit status is 0 when the
 * picture was written or the existing output was kept, and 1 on any failure.
 */
#include "cli/preview_command.h"

#include <optional>
#include <utility>
#include <vector>

#include "batch/output_plan.h"
#include "cli/cli_message.h"
#include "cli/command_draft.h"
#include "cli/png_output.h"
#include "cli/svg_output.h"
#include "cli/terminal_text.h"
#include "platform/path_helpers.h"
#include "render/draft_compare.h"
#include "render/draft_renderer.h"

namespace korvane {

namespace {

// Only the request's size limits reach the renderer; every other RenderOptions field keeps its
// default.
RenderOptions renderOptions(const PreviewRequest& request) {
    RenderOptions options;
    options.maxWidth = request.maxWidth;
    options.maxHeight = request.maxHeight;
    return options;
}

// Every file read for the drafts named: each with its companions when they
// are read with it, as a conversion of them would read them.
std::vector<std::string> filesRead(const std::vector<std::string>& files, bool withCompanions) {
    std::vector<std::string> reads;
    for (const std::string& file : files) {
        // Each draft's set is appended in order, so a file read for both drafts of a comparison
        // appears twice.
        const std::vector<std::string> set = FilesReadWith(AbsolutePath(file), withCompanions);
        reads.insert(reads.end(), set.begin(), set.end());
    }
    return reads;
}

// The picture's file passes the output checks once the drafts are read.
// nullopt: go on and write (placement set); else the exit status.
std::optional<int> checkOutput(const PreviewRequest& request, const std::vector<std::string>& files,
                               Placement& placement, std::ostream& err) {
    // The output is checked against the whole list of files read, companions included when
    // withCompanions is set.
    const PictureCheck check = CheckPictureOutput(
        request.output, filesRead(files, request.withCompanions), request.existing);
    // placement is copied whatever the verdict, but callers only use it when the verdict is Write.
    placement = check.placement;
    if (check.verdict == PictureCheck::Write) return std::nullopt;
    err << FileMessage(AbsolutePath(request.output)) << check.message << "\n";
    // Kept ends the run without writing and still exits 0; every other verdict except Write exits
    // 1.
    return check.verdict == PictureCheck::Kept ? 0 : 1;
}

// An output named .svg is written as SVG, any other as PNG.
bool writeOutput(const RgbImage& image, const std::string& output, const std::string& title,
                 Placement placement, std::ostream& err) {
    // Only SVG takes the title; the PNG writer has no place for it.
    const std::string problem = IsSvgPath(output) ? WriteSvg(image, output, title, placement)
                                                  : WritePng(image, output, placement);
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
    Placement placement = Placement::New;
    // Any status from the check ends the command before the draft is drawn.
    if (const auto status = checkOutput(request, {file}, placement, err)) return *status;
    // A PNG picture is packed while it is drawn.
    const std::string problem =
        IsSvgPath(request.output)
            ? WriteSvg(RenderDraft(input.draft(), renderOptions(request)), request.output,
                       GetFileName(AbsolutePath(file)), placement)
            : WriteDraftPng(input.draft(), renderOptions(request), request.output, placement);
    // Both writers return an empty string on success, else the reason, which follows the output's
    // file message.
    if (!problem.empty()) {
        err << FileMessage(AbsolutePath(request.output)) << problem << "\n";
        return 1;
    }
    // Paths go through TerminalText so control characters in a file name are shown escaped rather
    // than sent to the terminal.
    out << TerminalText(AbsolutePath(file)) << " -> " << TerminalText(AbsolutePath(request.output))
        << "\n";
    return 0;
}

int CompareCommand(const PreviewRequest& request, const std::string& a, const std::string& b,
                   const CliSettings& settings, std::ostream& out, std::ostream& err) {
    CommandDraft first(settings, err);
    CommandDraft second(settings, err);
    // Drafts are read a then b; the first failure is reported and ends the command, so b is never
    // read when a fails.
    for (auto [input, file] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
        if (!input->read(*file, request.withCompanions)) {
            input->reportFailure(err);
            return 1;
        }
    }
    Placement placement = Placement::New;
    // The output is checked against the files of both drafts, so either input counts.
    if (const auto status = checkOutput(request, {a, b}, placement, err)) return *status;
    const Comparison comparison =
        RenderComparison(first.draft(), second.draft(), renderOptions(request));
    // The SVG title joins both names, e.g. "a.des, b.des".
    if (!writeOutput(comparison.image, request.output,
                     GetFileName(AbsolutePath(a)) + ", " + GetFileName(AbsolutePath(b)), placement,
                     err))
        return 1;
    // The summary line ends with DescribeDifference of what the comparison found.
    out << TerminalText(AbsolutePath(a)) << ", " << TerminalText(AbsolutePath(b)) << " -> "
        << TerminalText(AbsolutePath(request.output)) << ": "
        << DescribeDifference(comparison.difference) << "\n";
    return 0;
}

}  // namespace korvane
