/*
 * Turns an RgbImage into SVG text: a header sized to the image, an optional escaped title, and a
 * white rectangle under everything. Then each row's stretches of one non-white colour become
 * rectangles. Consecutive rows whose runs match exactly share rectangles that grow taller, so
 * large even areas cost few elements.
 */
#include "render/svg_picture.h"

#include <cstdio>
#include <vector>

#include "model/cp1252.h"

namespace korvane {

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    // Works byte by byte: every byte of a multi-byte UTF-8 sequence is 0x80 or above and passes
    // through unchanged.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Control characters are not allowed in XML 1.0.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
                break;
        }
    }
    return out;
}

struct Run {
    int x = 0;
    int width = 0;
    Rgb color;
    bool operator==(const Run&) const = default;
};

// Example: a row of white, red, red, white gives one run {x 1, width 2, red}; white stretches are
// skipped because the background rectangle already covers them.
std::vector<Run> runsOf(const RgbImage& image, int y, Rgb background) {
    std::vector<Run> runs;
    for (int x = 0; x < image.width;) {
        const Rgb c = image.at(x, y);
        int end = x + 1;
        while (end < image.width && image.at(end, y) == c) ++end;
        if (!(c == background)) runs.push_back(Run{x, end - x, c});
        x = end;
    }
    return runs;
}

}  // namespace

std::string EncodeSvg(const RgbImage& image, const std::string& title) {
    const Rgb background{255, 255, 255};
    std::string svg;
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%d\" "
                  "height=\"%d\" viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\">\n",
                  image.width, image.height, image.width, image.height);
    svg += buf;
    // A title that is not UTF-8 (a file name in another encoding) is left out.
    if (!title.empty() && IsValidUtf8(title)) svg += "<title>" + escaped(title) + "</title>\n";
    std::snprintf(buf, sizeof buf, "<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n",
                  image.width, image.height);
    svg += buf;
    // Rows that repeat the row above make one taller rectangle.
    std::vector<Run> open;
    int openY = 0;
    // Writes each open run as a rectangle from row openY down to row y, exclusive.
    auto flush = [&](int y) {
        for (const Run& r : open) {
            std::snprintf(buf, sizeof buf,
                          "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" "
                          "fill=\"#%02x%02x%02x\"/>\n",
                          r.x, openY, r.width, y - openY, r.color.r, r.color.g, r.color.b);
            svg += buf;
        }
    };
    for (int y = 0; y < image.height; ++y) {
        std::vector<Run> runs = runsOf(image, y, background);
        // Example: if rows 0 to 2 are alike and row 3 differs, row 0's runs are written with
        // height 3 when row 3 arrives. The y > 0 test makes row 0 always start the first group.
        if (y > 0 && runs == open) continue;
        flush(y);
        open = std::move(runs);
        openY = y;
    }
    // Closes the last group at the image's bottom edge.
    flush(image.height);
    svg += "</svg>\n";
    return svg;
}

}  // namespace korvane
