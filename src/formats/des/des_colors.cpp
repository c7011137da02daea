/*
 * Converts DES colours to RGB and back with the hexcone HSV computation. The DES hue code is
 * mapped onto the hexcone's sextants by a = 84 − hue, wrapped at 126, so code 84 (red) is sextant
 * position 0. Inverse saturation and value are scaled by 63, and RGB components by 255.
 */
#include "formats/des/des_colors.h"

#include "model/bit_helpers.h"
#include "model/conversions.h"

namespace korvane {

namespace {
constexpr int kHueSteps = 126;
constexpr int kStepsPerSixth = 21;
constexpr int kRedHue = 84;  // hue code of pure red
constexpr double kLevelMax = 63.0;
constexpr double kByteMax = 255.0;
}  // namespace

ColorData DesColorToRgb(const DesColor& color) {
    // a: the hue in 126ths of the circle, from red through yellow and green.
    int a = kRedHue - color.hue;
    // Codes above 84 wrap: 105 gives −21 + 126 = 105, the sixth of magenta.
    if (a < 0) a += kHueSteps;
    const double v = color.value / kLevelMax;
    const double s = 1.0 - color.inverseSaturation / kLevelMax;
    const int sixth = a / kStepsPerSixth;
    // f is the position inside the sixth, from 0 to just under 1.
    const double f = static_cast<double>(a) / kStepsPerSixth - sixth;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    switch (sixth) {
        case 0:
        case 6:
            r = v, g = t, b = p;
            break;
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        case 5:
            r = v, g = p, b = q;
            break;
        default:
            break;
    }
    return ColorData{ToByte(r * kByteMax), ToByte(g * kByteMax), ToByte(b * kByteMax)};
}

DesColor RgbToDesColor(const ColorData& color) {
    const double r = color.red / kByteMax;
    const double g = color.green / kByteMax;
    const double b = color.blue / kByteMax;
    const double mx = Max3(r, g, b);
    const double mn = Min3(r, g, b);
    // Black and every grey get saturation 0 and keep h = 0, so their hue code comes out as 84.
    const double s = (mx == 0.0) ? 0.0 : (mx - mn) / mx;
    double h = 0.0;
    if (s != 0.0) {
        const double d = mx - mn;
        const double rc = (mx - r) / d;
        const double gc = (mx - g) / d;
        const double bc = (mx - b) / d;
        if (r == mx) {
            // h counts sixths of the circle from red: 0 to 1 toward yellow, 5 to 6 from magenta
            // back to red.
            h = (g == mn) ? 5.0 + bc : 1.0 - gc;
        } else if (g == mx) {
            h = (b == mn) ? 1.0 + rc : 3.0 - bc;
        } else {
            h = (r == mn) ? 3.0 + gc : 5.0 - rc;
        }
    }
    // e.g. pure green: rc = 1, so h = 2, then 2 × 21 = 42, and k = 84 − 42 = 42.
    int k = kRedHue - static_cast<int>(RoundHalfEven(h * kStepsPerSixth));
    // h up to 6 gives at least 84 − 126 = −42, so one wrap brings k into 0..125.
    if (k < 0) k += kHueSteps;
    DesColor out;
    out.hue = static_cast<uint8_t>(k % kHueSteps);
    out.inverseSaturation =
        static_cast<uint8_t>(63 - static_cast<int>(RoundHalfEven(s * kLevelMax)));
    // Value comes from the largest component: 255 maps to 63.
    out.value = static_cast<uint8_t>(RoundHalfEven(mx * kLevelMax));
    return out;
}

}  // namespace korvane
