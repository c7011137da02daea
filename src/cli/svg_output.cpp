/*
 * Chooses SVG by the output's extension and writes an RgbImage as an SVG file through OutputFile.
 * Write errors become a translated message, and success is an empty string.
 */
#include "cli/svg_output.h"

#include <algorithm>
#include <cctype>

#include "cli/png_output.h"
#include "model/translate.h"
#include "platform/file_error.h"
#include "platform/output_file.h"
#include "render/svg_picture.h"

namespace korvane {

// A path of fewer than four characters cannot end in ".svg"; "x.SVG" takes ".SVG", which is
// lowered to ".svg".
bool IsSvgPath(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

std::string WriteSvg(const RgbImage& image, const std::string& path, const std::string& title,
                     Placement placement) {
    try {
        OutputFile out(path);
        out.write(EncodeSvg(image, title));
        // commit follows the full write; an output that commit refuses to replace throws
        // OutputExists.
        out.commit(placement);
    } catch (const OutputExists&) {
        return translateMarked("Cli", kPictureExists);
    } catch (const FileError& e) {
        // Any other FileError is reported with its own text, translated in the FileError context.
        return translateMarked("FileError", e.what());
    }
    return {};
}

}  // namespace korvane
