#pragma once
// The element records of a draft: one warp end, one weft pick, one treadle, one colour.

#include <cstdint>

namespace korvane {

// The colour index of an end and of a pick that a file gives no colour.
inline constexpr uint8_t kDefaultEndColor = 13;
inline constexpr uint8_t kDefaultPickColor = 8;

// One warp end.
struct WarpData {
    uint8_t harness = 0;  // shaft 1..32, 0 = on no shaft
    uint8_t color = 0;    // 0-based palette index
};

// One weft pick. harness is a lift mask: bit k lifts shaft k + 1 (bit 31 = shaft 32).
struct WeftData {
    int32_t harness = 0;
    uint8_t color = 0;
};

// One treadle: bit k set means shaft k + 1 is tied to it.
struct TieUpData {
    int32_t treadle = 0;
};

// One palette colour, 8-bit levels.
struct ColorData {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    bool operator==(const ColorData&) const = default;
};

}  // namespace korvane
