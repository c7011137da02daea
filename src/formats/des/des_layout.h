#pragma once
// The Fiberworks PCW 3.x .DES container, shared by its reader and writer.
// Little-endian throughout; 16- and 32-bit fields are signed unless noted.
//
// 40-byte header at 0:
//    0   2  draft count N, 1 to 63
//    2   4  length of the whole file in bytes
//    6  34  unused
// directory at 40: N entries of 40 bytes each
//    0  28  description, padded with spaces
//   28   1  harness count H
//   29   1  treadle count T
//   30   2  warp end count W
//   32   2  weft pick count P
//   34   1  mode byte M
//   35   3  block offset B, unsigned 24-bit, from the start of the file
//   38   2  block length L
// data block of a draft at B, L bytes:
//    0   2  block length, equal to L
//    2   1  contents flags
//    3  ..  the sections whose flags are set, in the order of the flag bits
//  L-2   2  version marker
// Sections: threading (W bytes, one shaft number per end), warp colours
// (two 4-bit colour indexes a byte, low half first), treadling (P pick
// records), weft colours (as warp colours), tie-up (T treadle records),
// palette (a size byte, then 16 or 48 bytes).

#include <cstdint>

#include "model/elements.h"

namespace korvane::des {

inline constexpr int64_t kHeaderSize = 40;
inline constexpr int64_t kEntrySize = 40;
inline constexpr int kMaxDrafts = 63;
inline constexpr size_t kDescriptionLength = 28;

// Contents flags of a data block.
inline constexpr uint8_t kFlagThreading = 0x01;
inline constexpr uint8_t kFlagWarpColors = 0x02;
inline constexpr uint8_t kFlagTreadling = 0x04;
inline constexpr uint8_t kFlagWeftColors = 0x08;
inline constexpr uint8_t kFlagTieUp = 0x10;
inline constexpr uint8_t kFlagPalette = 0x20;

// Version markers, as signed 16-bit values (bytes FF FB, FF FC, FF FE).
inline constexpr int16_t kMarkerFBFF = -1025;
inline constexpr int16_t kMarkerFCFF = -769;
inline constexpr int16_t kMarkerFEFF = -257;

// Mode byte: lift plan for the FBFF and FCFF markers; FEFF needs both top bits.
inline constexpr uint8_t kModeLiftPlan = 0x40;
inline constexpr uint8_t kModeFEFFLiftPlan = 0xC0;
// Older markers store treadle number - 1; a stored value from 32 up is no treadle.
inline constexpr uint8_t kStoredTreadleLimit = 32;

// Palette section: a size byte, then 16 skipped bytes or 16 colour triples.
inline constexpr uint8_t kPaletteSizeNone = 16;
inline constexpr uint8_t kPaletteSizeColors = 48;
inline constexpr int kPaletteEntries = 16;

// Length word, contents flags and version marker of a block.
inline constexpr int64_t kBlockOverhead = 5;
inline constexpr int64_t kLengthWordSize = 2;
inline constexpr int64_t kMarkerSize = 2;

// Colour indexes of ends and picks without a colour, or whose colour does
// not fit a 4-bit field.
inline constexpr uint8_t kMaxColorIndex = 15;

// What the writer stores: at most 2400 ends and 4800 picks; a lift plan of a
// draft without shafts is written for 32, and a pick's lift takes at most
// four bytes.
inline constexpr int32_t kWriterMaxEnds = 2400;
inline constexpr int32_t kWriterMaxPicks = 4800;
inline constexpr uint8_t kWriterHarnessesWhenNone = 32;
inline constexpr int kWriterMaxLiftBytes = 4;

}  // namespace korvane::des
