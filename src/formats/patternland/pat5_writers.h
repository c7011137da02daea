#pragma once
// The whole content of each Patternland file that Korvane writes. Each writes
// into an open output and, on failure, sets the draft's error fields, clears
// the status line and returns false.

#include "model/draft.h"
#include "platform/output_file.h"

namespace korvane {

// Warp file: type code, end count, threading, warp colours.
bool PAT5SaveThreading(WV_File& draft, OutputFile& out);
// Weft file: type code, pick count, harness and treadle counts, lifts,
// treadling and tie-up, weft colours. Derives a tie-up (and numTieUp) when
// the draft has none.
bool PAT5SaveTreadling(WV_File& draft, OutputFile& out);
// Palette file: type code, index table, register table, palette.
bool PAT5SaveColor(WV_File& draft, OutputFile& out);

}  // namespace korvane
