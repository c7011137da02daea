#pragma once
// A plain RGB picture: 8 bits per channel, rows from the top, no padding.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace korvane {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 3 bytes

    RgbImage() = default;
    RgbImage(int w, int h, Rgb fill) : width(w), height(h) {
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
        for (size_t i = 0; i < pixels.size(); i += 3) {
            pixels[i] = fill.r;
            pixels[i + 1] = fill.g;
            pixels[i + 2] = fill.b;
        }
    }

    size_t offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    }
    Rgb at(int x, int y) const {
        const size_t i = offset(x, y);
        return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    void set(int x, int y, Rgb c) {
        const size_t i = offset(x, y);
        pixels[i] = c.r;
        pixels[i + 1] = c.g;
        pixels[i + 2] = c.b;
    }
};

}  // namespace korvane
