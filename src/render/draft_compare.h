#pragma once
// Two drafts side by side at one scale, and a third panel of their cloth in
// which every cell woven in another colour (or present in one draft only) is
// red and the rest is a pale copy of the first draft's cloth.

#include "model/draft.h"
#include "render/draft_layout.h"
#include "render/rgb_image.h"

namespace korvane {

inline constexpr Rgb kDifferenceMark{255, 0, 0};
inline constexpr int kPanelGap = 16;

struct Comparison {
    RgbImage image;
    DraftLayout panel;  // the layout of each of the three panels
    int panelX[3] = {0, 0, 0};
    bool clothDiffers = false;
};

// The whole picture fits options.maxWidth x options.maxHeight. A pixel of the
// difference panel that stands for many cells is red when any of them differs.
Comparison RenderComparison(const WV_File& a, const WV_File& b, const RenderOptions& options = {});

}  // namespace korvane
