/*
 * Turns the command line of a file-manager thumbnailer into a request and then into a PNG.
 * ParseThumbnailArguments checks the arguments and builds a ThumbnailRequest. MakeThumbnail then
 * maps the input to a local path with PathOfInput, reads the draft through CommandDraft and draws
 * it with RenderDraft within a size-by-size box. WritePng writes the result. Every failure is
 * reported on err with exit status 1, and success returns 0.
 */
#include "thumbnailer/thumbnailer.h"

#include <charconv>
#include <string_view>

#include "cli/cli_message.h"
#include "cli/command_draft.h"
#include "cli/png_output.h"
#include "cli/terminal_text.h"
#include "render/draft_renderer.h"

namespace korvane {

namespace {

constexpr const char* kUsage = "usage: korvane-thumbnailer -s SIZE INPUT OUTPUT";

// std::from_chars takes no sign, leading blank or trailing text, so "+64", " 64" and "64px" are
// all refused, and so is "" (invalid_argument). A number too large for int fails with
// result_out_of_range. "0" and "4097" parse but fall outside 1..kMaxThumbnailSize.
std::optional<int> parseSize(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1 || value > kMaxThumbnailSize)
        return std::nullopt;
    return value;
}

// -1 marks a character that is not a hex digit, so callers can test both digits of an escape
// before decoding either.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Options and file names may come in any order. A repeated -s keeps the last size, and the first
// two other arguments are taken as INPUT and OUTPUT in that order.
std::optional<ThumbnailRequest> ParseThumbnailArguments(const std::vector<std::string>& args,
                                                        std::ostream& err) {
    ThumbnailRequest request;
    std::vector<std::string> files;
    bool sizeSeen = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-s" || arg == "--size") {
            // A trailing "-s" has no value to read, so it is refused before args[++i] would run
            // past the end.
            if (i + 1 == args.size()) {
                err << "korvane-thumbnailer: " << arg << " needs a size\n" << kUsage << "\n";
                return std::nullopt;
            }
            const std::optional<int> size = parseSize(args[++i]);
            if (!size) {
                err << "korvane-thumbnailer: the size must be a number from 1 to "
                    << kMaxThumbnailSize << ", not \"" << TerminalText(args[i]) << "\"\n";
                return std::nullopt;
            }
            request.size = *size;
            sizeSeen = true;
        } else {
            files.push_back(arg);
        }
    }
    // Both a missing size and a file count other than two (for example a third name) fall back to
    // the bare usage line.
    if (!sizeSeen || files.size() != 2) {
        err << kUsage << "\n";
        return std::nullopt;
    }
    request.input = files[0];
    request.output = files[1];
    return request;
}

std::string PathOfInput(const std::string& input) {
    constexpr std::string_view kScheme = "file://";
    if (input.compare(0, kScheme.size(), kScheme) != 0) return input;
    std::string rest = input.substr(kScheme.size());
    // file:///path or file://localhost/path; another host is not a local file.
    if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
    if (rest.empty() || rest[0] != '/') return {};
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Both digits must be present (i + 2 within the string) and be hex. Otherwise the '%' is
        // copied as it stands, so "100%" and "%zz" pass through unchanged.
        if (rest[i] == '%' && i + 2 < rest.size() && hexDigit(rest[i + 1]) >= 0 &&
            hexDigit(rest[i + 2]) >= 0) {
            const char c = static_cast<char>(hexDigit(rest[i + 1]) * 16 + hexDigit(rest[i + 2]));
            // "%00" would put a NUL inside the path, so the whole address is refused.
            if (c == '\0') return {};
            path += c;
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

// The steps run strictly in order (path, read, render, write), and each failure returns before the
// next step. An unreadable input therefore never reaches WritePng.
int MakeThumbnail(const ThumbnailRequest& request, std::ostream& err) {
    const std::string path = PathOfInput(request.input);
    if (path.empty()) {
        err << FileMessage(request.input) << "not a local file\n";
        return 1;
    }
    CliSettings settings;
    settings.draft = 1;             // a file of several drafts shows its first
    settings.wifReadCompat = true;  // and a WIF of any program its picture
    settings.quiet = true;          // what a conversion would lose is no matter here
    CommandDraft input(settings, err);
    if (!input.read(path, true)) {
        input.reportFailure(err);
        return 1;
    }
    RenderOptions options;
    // The same bound on both sides keeps the picture within a square of request.size.
    options.maxWidth = request.size;
    options.maxHeight = request.size;
    // A small draft grows to fill the thumbnail (the renderer takes the
    // largest cells that fit, up to its own bound).
    options.cellSize = request.size;
    const std::string problem = WritePng(RenderDraft(input.draft(), options), request.output);
    if (!problem.empty()) {
        err << FileMessage(request.output) << problem << "\n";
        return 1;
    }
    return 0;
}

}  // namespace korvane
