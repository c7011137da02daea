#pragma once
// Pictures written as SVG files, chosen by the output's name.

#include <string>

#include "render/rgb_image.h"

namespace korvane {

// Whether path names an SVG file (".svg" in any letter case).
bool IsSvgPath(const std::string& path);

// Writes image to path safely as SVG. Returns "" on success, else the reason.
std::string WriteSvg(const RgbImage& image, const std::string& path, const std::string& title);

}  // namespace korvane
