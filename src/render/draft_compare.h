#pragma once
// Two drafts side by side at one scale, and a third panel of their cloth on
// a pale copy of the first draft's cloth. A cell woven differently (the other
// yarn on top, or present in one draft only) is marked red; a cell that
// changes colour where an eye sees it is marked blue. Colours that differ by
// no more than rounding between palettes (kUnseenLevels) are left unmarked
// and counted apart.

#include <cstdint>
#include <string>

#include "model/draft.h"
#include "render/draft_layout.h"
#include "render/rgb_image.h"

namespace korvane {

inline constexpr Rgb kDifferenceMark{255, 0, 0};
inline constexpr Rgb kColorChangeMark{0, 90, 255};
inline constexpr int kPanelGap = 16;

// What differs between the two cloths, cell by cell.
struct ClothDifference {
    int64_t structureCells = 0;  // the other yarn on top, or a cell in one draft only
    int64_t colorCells = 0;      // the same yarn on top in a colour an eye tells apart
    int64_t roundedCells = 0;    // a colour that differs by kUnseenLevels or less
    int roundedLevels = 0;       // the largest of those differences

    bool same() const { return structureCells == 0 && colorCells == 0; }
};

// The verdict in words: "the cloth is the same", "same cloth; colours rounded
// by at most N level(s)", "the cloth differs at N cells", "N cells change
// colour", or both of the last two; in the user's language.
std::string DescribeDifference(const ClothDifference& difference);

struct Comparison {
    RgbImage image;
    DraftLayout panel;  // the layout of each of the three panels
    int panelX[3] = {0, 0, 0};
    ClothDifference difference;
    bool clothDiffers = false;  // structure or a visible colour
};

// The whole picture fits options.maxWidth x options.maxHeight. A pixel of the
// difference panel that stands for many cells takes the strongest mark among
// them: red before blue.
Comparison RenderComparison(const WV_File& a, const WV_File& b, const RenderOptions& options = {});

}  // namespace korvane
