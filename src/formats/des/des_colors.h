#pragma once
// DES colours: a hue code (126 steps round the circle, 21 a sixth; 0 blue,
// 42 green, 84 red, 105 magenta), an inverse saturation (0 full colour, 63
// grey) and a value (0 to 63), stored in this order as three bytes.

#include <cstdint>

#include "model/elements.h"

namespace korvane {

struct DesColor {
    uint8_t hue = 0;
    uint8_t inverseSaturation = 0;
    uint8_t value = 0;
    bool operator==(const DesColor&) const = default;
};

// A DES colour as red, green and blue. Throws std::overflow_error when a
// component leaves 0..255 (possible with levels above 63 or hue codes above 210).
ColorData DesColorToRgb(const DesColor& color);

// Red, green and blue as a DES colour.
DesColor RgbToDesColor(const ColorData& color);

}  // namespace korvane
