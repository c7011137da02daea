#pragma once
// Draws a draft as weaving programs show one: threading, tie-up, treadling
// (or lift plan) and drawdown, with a grid line round every cell and a darker
// one every few cells.

#include <functional>

#include "model/draft.h"
#include "render/draft_layout.h"
#include "render/draft_view.h"
#include "render/rgb_image.h"

namespace korvane {

// The colours of the picture around the threads.
namespace palette_of_picture {
inline constexpr Rgb kBackground{255, 255, 255};
inline constexpr Rgb kEmptyCell{255, 255, 255};
inline constexpr Rgb kMark{32, 32, 32};  // a thread on a shaft, a tie, a treadle pressed
inline constexpr Rgb kLightLine{192, 192, 192};
inline constexpr Rgb kHeavyLine{80, 80, 80};
inline constexpr Rgb kNoThread{232, 232, 232};  // beyond the last end or pick of a draft
}  // namespace palette_of_picture

DraftDims MeasureDraft(const DraftView& view);
DraftLayout LayoutForDraft(const WV_File& draft, const RenderOptions& options);

// The picture of a draft within options.maxWidth x options.maxHeight.
RgbImage RenderDraft(const WV_File& draft, const RenderOptions& options = {});

// Draws view into image with the layout moved right by x0 pixels. The layout
// may be larger than the draft (to line two drafts up); cells past the
// draft's ends and picks show kNoThread. Rows are drawn from the top, each
// once; rowsDrawn, when given, is told after each how many are final.
void DrawDraft(RgbImage& image, int x0, const DraftView& view, const DraftLayout& layout,
               int heavyEvery, const std::function<void(int rows)>& rowsDrawn = {});

}  // namespace korvane
