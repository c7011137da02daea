#pragma once
// The cloth of a reduced picture, where a pixel stands for a block of ends
// and picks: each pixel the exact mean of the cells it covers, at a cost
// that follows the picture rather than the draft.
//
// A cell shows its end's colour where the pick lifts the end's shaft, else
// the pick's colour. Over a block of E ends and the picks of a row,
//     sum = E * (the picks' colours) + sum over terms t of
//           (colours of t's ends) * (picks lifting t) - (ends of t) * (colours of those picks)
// where a term is either a shaft (its ends; the picks that lift it) or, when
// the draft has fewer distinct lifts than threaded shafts, a lift (the ends
// it raises; the picks that make it). The column side is counted once for
// the whole picture, the row side once a row; a pixel then costs a few
// products a term, and every sum stays an exact whole number.
//
// Where the weft is of one colour (a one-colour cloth among them), a lifted
// end counts with the colour it is shown in, shaded where it matches the
// weft, so that the reduced cloth keeps the interlacement the cells show;
// with wefts of several colours the mean is of the yarns' own colours.

#include <cstdint>
#include <vector>

#include "render/draft_layout.h"
#include "render/draft_view.h"
#include "render/rgb_image.h"

namespace korvane {

class ClothAverage {
  public:
    // The columns of the ends span, counted once.
    ClothAverage(const DraftView& view, const AxisSpan& ends);

    // The colours of pixel row y of the picks span, one per pixel of the
    // ends span from its start: ends.pixels red, green and blue bytes.
    void row(const AxisSpan& picks, int y, uint8_t* out);

    // How the cells are grouped: by lift or by shaft, and how many groups.
    bool byLift() const { return byLift_; }
    int terms() const { return terms_; }

  private:
    int termOfLift(uint32_t lift) const;
    void chooseTerms();
    void countColumns(const AxisSpan& ends);

    const DraftView& view_;
    uint32_t threaded_ = 0;  // shafts with some end on them
    bool oneWeft_ = false;   // every pick of one colour
    bool byLift_ = false;
    int terms_ = 0;
    int shaftTerm_[DraftView::kMaxShafts] = {};  // by shaft: the term of shaft s + 1, or -1
    std::vector<uint32_t> liftSlots_;            // by lift: a small open hash of the lifts
    std::vector<int> liftTermOfSlot_;
    std::vector<uint32_t> termLift_;  // by lift: the shafts each term raises

    // Per group of a few pixel columns, for each column: the ends within the
    // draft, the ends it covers, those past the draft; then for every term
    // the count of its ends and the sums of their red, green and blue.
    int width_ = 0;
    int groups_ = 0;
    std::vector<int> uncovered_;  // columns covering no cell (kNoThread)
    std::vector<double> table_;   // [group][3 + 4 * term][lane]

    // The row being drawn: per term the picks making it and their colours.
    std::vector<int64_t> rowCount_;
    std::vector<double> rowSum_;  // [term][channel]
};

}  // namespace korvane
