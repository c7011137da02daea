// DES colours: hue code, inverse saturation and value to and from red, green, blue.

#include "formats/des/des_colors.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korvane;

namespace {
struct ColorCase {
    DesColor des;
    ColorData rgb;
};
}  // namespace

TEST(DesColors, DesToRgbExamples) {
    const ColorCase cases[] = {
        {{84, 0, 63}, {255, 0, 0}},     {{42, 0, 63}, {0, 255, 0}},
        {{0, 0, 63}, {0, 0, 255}},      {{63, 0, 63}, {255, 255, 0}},
        {{21, 0, 63}, {0, 255, 255}},   {{105, 0, 63}, {255, 0, 255}},
        {{0, 63, 63}, {255, 255, 255}}, {{77, 63, 63}, {255, 255, 255}},
        {{10, 20, 30}, {39, 78, 121}},  {{0, 0, 32}, {0, 0, 130}},
        {{50, 10, 0}, {0, 0, 0}},       {{77, 16, 32}, {130, 65, 33}},
        {{125, 0, 63}, {12, 0, 255}},   {{30, 30, 30}, {58, 121, 94}},
    };
    for (const ColorCase& c : cases) {
        EXPECT_EQ(DesColorToRgb(c.des), c.rgb)
            << int(c.des.hue) << "," << int(c.des.inverseSaturation) << "," << int(c.des.value);
    }
}

TEST(DesColors, RgbToDesExamples) {
    const ColorCase cases[] = {
        {{84, 0, 63}, {255, 0, 0}},
        {{42, 0, 63}, {0, 255, 0}},
        {{0, 0, 63}, {0, 0, 255}},
        {{63, 0, 63}, {255, 255, 0}},
        {{105, 0, 63}, {255, 0, 255}},
        {{21, 0, 63}, {0, 255, 255}},
        {{84, 63, 63}, {255, 255, 255}},
        {{84, 63, 0}, {0, 0, 0}},
        {{84, 63, 47}, {192, 192, 192}},
        {{77, 16, 32}, {128, 64, 32}},
        // Green highest, blue not lowest: h = 3 - bc; blue highest, red not
        // lowest: h = 5 - rc.
        {{31, 0, 63}, {0, 255, 128}},
        {{115, 0, 63}, {128, 0, 255}},
        {{32, 31, 32}, {64, 128, 96}},
        {{116, 31, 32}, {96, 64, 128}},
    };
    for (const ColorCase& c : cases) {
        EXPECT_EQ(RgbToDesColor(c.rgb), c.des)
            << int(c.rgb.red) << "," << int(c.rgb.green) << "," << int(c.rgb.blue);
    }
}

TEST(DesColors, LevelsOutsideTheScaleOverflow) {
    // Value 64 pushes a component past 255; a hue code above 210 gives a
    // negative component once the colour is saturated.
    EXPECT_THROW(DesColorToRgb({0, 0, 64}), std::overflow_error);
    EXPECT_THROW(DesColorToRgb({220, 0, 63}), std::overflow_error);
    // Hue codes above 210 that land outside the six sixths give black.
    EXPECT_EQ(DesColorToRgb({255, 0, 63}), (ColorData{0, 0, 0}));
}
