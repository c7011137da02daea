#pragma once
// A plain RGB picture: 8 bits per channel, rows from the top, no padding.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bulk_memory.h"

namespace korvane {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// Two colours no eye tells apart differ by at most this many levels (of 255)
// in each channel: what rounding between palettes of different depths does.
inline constexpr int kUnseenLevels = 3;

// The largest difference of the two colours in one channel.
inline int ChannelDistance(Rgb a, Rgb b) {
    auto d = [](uint8_t x, uint8_t y) { return x > y ? x - y : y - x; };
    const int rg = d(a.r, b.r) > d(a.g, b.g) ? d(a.r, b.r) : d(a.g, b.g);
    return rg > d(a.b, b.b) ? rg : d(a.b, b.b);
}

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t, BulkAllocator<uint8_t>> pixels;  // width * height * 3 bytes

    RgbImage() = default;
    RgbImage(int w, int h, Rgb fill) : width(w), height(h) {
        // One pass: a grey fills every byte alike.
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 3, fill.r);
        if (fill.g == fill.r && fill.b == fill.r) return;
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
