/*
 * Converts between 32-bit shaft masks and the 16- and 8-bit fields of the files, and between
 * colour scales. Bit numbers outside a mask's range fold onto its top bit, and the byte
 * conversions throw std::overflow_error when a result falls outside 0..255.
 */
#include "model/bit_helpers.h"

#include <cmath>
#include <stdexcept>

namespace korvane {

namespace {
constexpr uint32_t kBit31 = 0x80000000u;
constexpr uint16_t kBit15 = 0x8000u;

uint32_t mask32(int16_t n) {
    // Any n outside 0..30, negative values included, selects bit 31: n = 31 and n = 40 both give
    // 0x80000000.
    return (n >= 0 && n <= 30) ? (1u << n) : kBit31;
}
}  // namespace

bool IsBitSet(int16_t n, int32_t v) {
    return (static_cast<uint32_t>(v) & mask32(n)) != 0;
}

int32_t SetBit32(int16_t n, int32_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) | mask32(n));
}

int16_t SetBit16(int16_t n, int16_t v) {
    const uint16_t mask = (n >= 0 && n <= 14) ? static_cast<uint16_t>(1u << n) : kBit15;
    return static_cast<int16_t>(static_cast<uint16_t>(v) | mask);
}

int16_t LowWordOfMask(int32_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFFu));
}

int16_t HighWordOfMask(int32_t v) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v) >> 16));
}

uint8_t LowByteOf(int16_t v) {
    return static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFFu);
}

uint8_t HighByteOf(int16_t v) {
    return static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
}

uint8_t DacToByte(int32_t v) {
    // 63 gives 252 + 3 = 255 and 32 gives 130; 64 gives 260 and -1 gives -4, so both of those
    // throw.
    const int32_t r = v * 4 + v / 16;
    if (r < 0 || r > 255) throw std::overflow_error("DacToByte");
    return static_cast<uint8_t>(r);
}

uint8_t ByteToDac(uint8_t v) {
    // 255 gives 62.77, which rounds to 63.
    return static_cast<uint8_t>(std::lround(v * 16.0 / 65.0));
}

uint8_t WordToByte(int32_t v) {
    const int32_t r = (v - v % 256) / 256;
    if (r < 0 || r > 255) throw std::overflow_error("WordToByte");
    return static_cast<uint8_t>(r);
}

double Max3(double a, double b, double c) {
    const double m = (a > b) ? a : b;
    return (m > c) ? m : c;
}

double Min3(double a, double b, double c) {
    const double m = (a < b) ? a : b;
    return (m < c) ? m : c;
}

}  // namespace korvane
