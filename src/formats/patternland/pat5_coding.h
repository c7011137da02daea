#pragma once
// The codings that Patternland 5.x files share, and the record bodies that the
// warp, weft and palette writers put into them.
//
// Every value on disk is one byte. A count is two bytes in base 250, high
// digit first. A harness list is H bytes: the 1-based numbers of the lifted
// harnesses in ascending order, then zeros. A colour pair is two bytes per
// thread: a 1 that readers skip, then the colour number (model colour + 1, 0
// meaning "no colour"). Palette levels are 6-bit DAC levels (0..63).

#include <cstdint>

#include "model/draft.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

namespace korvane {

// Type codes in the first byte of each file: "e", "f", "g" and "i".
inline constexpr uint8_t kPat5TypePWV = 101;
inline constexpr uint8_t kPat5TypePWA = 102;
inline constexpr uint8_t kPat5TypePWE = 103;
inline constexpr uint8_t kPat5TypePCL = 105;

// The writers write at most this many ends and picks.
inline constexpr int16_t kPat5MaxEnds = 1000;
inline constexpr int16_t kPat5MaxPicks = 800;
// A harness list names at most 32 harnesses, one per bit of a lift mask.
inline constexpr int kPat5MaxListHarnesses = 32;
// The palette colours a Patternland file holds: Patternland colour 0 is
// palette entry 16 of the draft, colours 1 to 15 are entries 1 to 15.
inline constexpr int kPat5Colors = 16;
// The first byte of every colour pair.
inline constexpr uint8_t kPat5PairLead = 1;
// Colour numbers that stand in for a model colour of 16 or more.
inline constexpr uint8_t kPat5DefaultWarpColor = 14;  // model colour 13
inline constexpr uint8_t kPat5DefaultWeftColor = 9;   // model colour 8

// Record bodies written by PAT5WriteIt.
enum Pat5RecordType : int32_t {
    kPat5RecordLifts = 1,          // P lift lists, P treadle bytes, T tie-up lists
    kPat5RecordWeftColors = 2,     // P colour pairs
    kPat5RecordThreading = 3,      // E harness bytes
    kPat5RecordWarpColors = 4,     // E colour pairs
    kPat5RecordIndexTable = 6,     // 32 bytes
    kPat5RecordRegisterTable = 7,  // 34 bytes
    kPat5RecordPalette = 9,        // 102 bytes
};

// Count coding: the high digit n div 250 and the low digit n mod 250.
// A negative count throws std::overflow_error (no byte holds it).
uint8_t PAT5Crunch1(int16_t n);
uint8_t PAT5Crunch2(int16_t n);
// 250 * d1 + d2 as a 16-bit signed integer; a result above 32767 (a high
// digit of 132 or more, or 131 with a low digit above 17) throws
// std::overflow_error.
int16_t PAT5UnCrunch(uint8_t d1, uint8_t d2);

// The number of ends or picks a writer writes: the draft's count, at most
// limit. A count beyond the 16-bit range throws std::overflow_error.
int16_t Pat5WrittenCount(int32_t count, int16_t limit);

// Reading: a count (two bytes), a harness list of H bytes as a lift mask, and
// a colour pair as a model colour, where a colour number 0 counts as
// zeroColor.
int16_t Pat5ReadCount(InputFile& in);
int32_t Pat5ReadHarnessList(InputFile& in, int harnessCount);
uint8_t Pat5ReadColorPair(InputFile& in, uint8_t zeroColor);
// Reads 16 level triples into palette entry 16, then entries 1 to 15.
void Pat5ReadPaletteTriples(InputFile& in, ColorCol& palette);

// Writes the record body of type P5Type at the current position of out.
// Types 5, 8 and any other unknown type write nothing and succeed. On failure
// sets the draft's error fields, clears the status line and returns false.
bool PAT5WriteIt(WV_File& draft, int32_t P5Type, OutputFile& out);

}  // namespace korvane
