#pragma once
// The colours of a .dtx draft: the "Color Palet" section (one "r,g,b" line
// per colour, 0-255 a channel, line order giving the 0-based index) and the
// "Warp Colors" and "Weft Colors" lists of 0-based indexes.

#include "formats/dtx/dtx_document.h"
#include "formats/dtx/dtx_weaving.h"
#include "model/draft.h"

namespace korvane::dtx {

// Fills the palette and the colour of every end and pick of `draft`, whose
// warp and weft are already read.
//  - palette and a colour list: each thread its index; past a short list, the
//    colour of the first thread;
//  - palette, no list: ends index 0, picks index 1;
//  - no palette: the default palette, ends white (15), picks blue (12).
// A colour list without a palette, or an index outside the palette, refuses the file.
void ReadColors(const Document& doc, WV_File& draft, const Failer& fail);

}  // namespace korvane::dtx
