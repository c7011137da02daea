#pragma once
// Moving between 32-bit shaft masks and the 16- and 8-bit fields of the files,
// and between the colour scales: 6-bit DAC levels (0..63), bytes (0..255) and
// 16-bit levels (0..65535). Sign bits are carried as plain bits.

#include <cstdint>

namespace korvane {

// True when bit n of v is set; any n above 30 means bit 31.
bool IsBitSet(int16_t n, int32_t v);
// v with bit n set; any n above 30 sets bit 31.
int32_t SetBit32(int16_t n, int32_t v);
// v with bit n set; any n above 14 sets bit 15.
int16_t SetBit16(int16_t n, int16_t v);
// Bits 0..15 of v; bit 15 becomes the sign bit.
int16_t LowWordOfMask(int32_t v);
// Bits 16..31 of v moved down; bit 31 becomes the sign bit.
int16_t HighWordOfMask(int32_t v);
uint8_t LowByteOf(int16_t v);
uint8_t HighByteOf(int16_t v);
// 6-bit level to byte: v * 4 + v / 16. Throws std::overflow_error above 63.
uint8_t DacToByte(int32_t v);
// Byte to 6-bit level: v * 16 / 65 rounded.
uint8_t ByteToDac(uint8_t v);
// 16-bit level to byte: its high byte. Throws std::overflow_error outside -255..65535.
uint8_t WordToByte(int32_t v);
double Max3(double a, double b, double c);
double Min3(double a, double b, double c);

}  // namespace korvane
