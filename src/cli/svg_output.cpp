#include "cli/svg_output.h"

#include <algorithm>
#include <cctype>

#include "platform/file_error.h"
#include "platform/output_file.h"
#include "render/svg_picture.h"

namespace korvane {

bool IsSvgPath(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".svg";
}

std::string WriteSvg(const RgbImage& image, const std::string& path, const std::string& title) {
    try {
        OutputFile out(path);
        out.write(EncodeSvg(image, title));
        out.commit();
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

}  // namespace korvane
