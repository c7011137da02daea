#pragma once
// A picture as an SVG document: each stretch of one colour a rectangle, one
// unit a pixel of the picture, so that it prints sharp at any size.

#include <string>

#include "render/rgb_image.h"

namespace korvane {

// The SVG text of image; title (UTF-8) names the picture.
std::string EncodeSvg(const RgbImage& image, const std::string& title = {});

}  // namespace korvane
