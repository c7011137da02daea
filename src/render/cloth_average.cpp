#include "render/cloth_average.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "render/draft_renderer.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KORVANE_AVX2_CLONE [[gnu::target_clones("avx2", "default")]]
#else
#define KORVANE_AVX2_CLONE
#endif

namespace korvane {

namespace {

// Columns are worked on in groups of this many, a group at a time, so that
// the compiler may keep them in vector registers.
constexpr int kLanes = 8;
// The open hash of distinct lifts: twice the most terms there may be.
constexpr int kLiftSlots = 2 * DraftView::kMaxShafts;

uint32_t slotOf(uint32_t lift) {
    return (lift * 0x9e3779b1u) >> (32 - std::countr_zero(static_cast<unsigned>(kLiftSlots)));
}

// A group's table: for each column, its ends within the draft, all the
// cells it covers and those past the draft; then four rows a term.
constexpr size_t kColumnRows = 3;

// What a row of pixels adds to every column.
struct RowSums {
    double cells;   // picks within the draft and past it
    double beyond;  // picks past the draft
    double weft[3];
};

// A term some pick of the row makes: where it lies in a group's table, the
// picks making it and the sums of their colours.
struct ActiveTerm {
    size_t row;
    double picks;
    double weft[3];
};

// Four columns at once: two SSE2 registers, or one of AVX2 on processors
// that have it (the sums are the same either way: no fused multiply-add).
constexpr int kWidth = 4;
using Four = double __attribute__((vector_size(kWidth * sizeof(double))));
using FourInts = int32_t __attribute__((vector_size(kWidth * sizeof(int32_t))));
constexpr int kFours = kLanes / kWidth;

// Columns of a group's table as one vector (of any alignment).
using FourInTable = double
    __attribute__((vector_size(kWidth * sizeof(double)), aligned(alignof(double)), may_alias));
const FourInTable& fourAt(const double* p) {
    return *reinterpret_cast<const FourInTable*>(p);
}

// The mean colours of a group of columns, each level rounded to the nearest.
// Every pick shows its own colour on all the ends of a column; the terms then
// put the lifted ends' colours in place of the picks' on them. Cells past the
// draft count as kNoThread. All values are whole numbers far below 2^53, so
// the doubles are exact until the mean.
KORVANE_AVX2_CLONE void averageGroup(const double* table, const RowSums& row,
                                     const ActiveTerm* active, int actives,
                                     uint8_t (&level)[3][kLanes]) {
    const double* within = table;
    const double* covered = table + kLanes;
    const double* past = table + 2 * kLanes;
    Four sum[3][kFours];
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k) {
#pragma GCC unroll 4
        for (int j = 0; j < kFours; ++j) sum[k][j] = fourAt(within + kWidth * j) * row.weft[k];
    }
    for (int a = 0; a < actives; ++a) {
        const ActiveTerm& t = active[a];
        const double* count = table + t.row * kLanes;
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            const double* warp = count + (1 + k) * kLanes;
#pragma GCC unroll 4
            for (int j = 0; j < kFours; ++j)
                sum[k][j] +=
                    fourAt(warp + kWidth * j) * t.picks - fourAt(count + kWidth * j) * t.weft[k];
        }
    }
    constexpr Rgb none = palette_of_picture::kNoThread;
    const double pad[3] = {none.r, none.g, none.b};
    const Four one = Four{} + 1.0;
    const Four top = Four{} + 255.0;
#pragma GCC unroll 4
    for (int j = 0; j < kFours; ++j) {
        // A column covering nothing is not shown.
        Four cells = fourAt(covered + kWidth * j) * row.cells;
        cells = cells > 0.0 ? cells : one;
        const Four scale = one / cells;
        const Four noThread =
            fourAt(past + kWidth * j) * row.cells +
            (fourAt(covered + kWidth * j) - fourAt(past + kWidth * j)) * row.beyond;
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            Four mean = (sum[k][j] + noThread * pad[k]) * scale + 0.5;
            mean = mean < top ? mean : top;
            const FourInts whole = __builtin_convertvector(mean, FourInts);
            for (int i = 0; i < kWidth; ++i)
                level[k][kWidth * j + i] = static_cast<uint8_t>(whole[i]);
        }
    }
}

}  // namespace

ClothAverage::ClothAverage(const DraftView& view, const AxisSpan& ends) : view_(view) {
    threaded_ = view.threadedShafts();
    // With one weft colour, whether a lifted end is shaded depends on the end
    // alone, so its shown colour can stand in for its own.
    oneWeft_ = view.picks() > 0;
    for (int p = 1; p < view.picks() && oneWeft_; ++p)
        oneWeft_ = view.pickColor(p) == view.pickColor(0);
    chooseTerms();
    countColumns(ends);
}

// By shaft, every threaded shaft is a term. By lift, every distinct lift
// (of the threaded shafts) is one, when there are fewer of them than
// threaded shafts: a treadled draft has at most its treadles' lifts.
void ClothAverage::chooseTerms() {
    const int shafts = std::popcount(threaded_);
    liftSlots_.assign(kLiftSlots, 0);
    liftTermOfSlot_.assign(kLiftSlots, -1);
    int lifts = 0;
    for (int p = 0; p < view_.picks() && lifts < shafts; ++p) {
        const uint32_t lift = view_.pickLift(p) & threaded_;
        if (lift == 0) continue;
        uint32_t slot = slotOf(lift);
        while (liftSlots_[slot] != 0 && liftSlots_[slot] != lift) slot = (slot + 1) % kLiftSlots;
        if (liftSlots_[slot] != 0) continue;
        liftSlots_[slot] = lift;
        liftTermOfSlot_[slot] = lifts++;
        termLift_.push_back(lift);
    }
    byLift_ = lifts < shafts;
    if (byLift_) {
        terms_ = lifts;
        return;
    }
    termLift_.clear();
    terms_ = 0;
    for (int s = 0; s < DraftView::kMaxShafts; ++s) {
        shaftTerm_[s] = ((threaded_ >> s) & 1u) ? terms_++ : -1;
        if (shaftTerm_[s] >= 0) termLift_.push_back(uint32_t{1} << s);
    }
}

int ClothAverage::termOfLift(uint32_t lift) const {
    uint32_t slot = slotOf(lift);
    while (liftSlots_[slot] != lift) slot = (slot + 1) % kLiftSlots;
    return liftTermOfSlot_[slot];
}

void ClothAverage::countColumns(const AxisSpan& ends) {
    width_ = ends.pixels;
    groups_ = (width_ + kLanes - 1) / kLanes;
    const size_t group = (kColumnRows + 4 * static_cast<size_t>(terms_)) * kLanes;
    uncovered_.clear();
    table_.assign(static_cast<size_t>(groups_) * group, 0.0);
    rowCount_.assign(static_cast<size_t>(terms_), 0);
    rowSum_.assign(static_cast<size_t>(terms_) * 3, 0.0);

    // The terms each shaft's ends belong to.
    uint32_t termsOfShaft[DraftView::kMaxShafts + 1] = {};
    for (int t = 0; t < terms_; ++t) {
        for (uint32_t m = termLift_[static_cast<size_t>(t)]; m != 0; m &= m - 1)
            termsOfShaft[std::countr_zero(m) + 1] |= uint32_t{1} << t;
    }
    for (int x = 0; x < width_; ++x) {
        const auto [first, last] = ends.cellsAt(ends.start + x);
        const size_t column = static_cast<size_t>(x);
        double* lanes = &table_[column / kLanes * group + column % kLanes];
        if (first > last) uncovered_.push_back(x);
        for (int e = first; e <= last; ++e) {
            lanes[kLanes] += 1.0;
            if (e >= view_.ends()) {
                lanes[2 * kLanes] += 1.0;
                continue;
            }
            lanes[0] += 1.0;
            const Rgb c = oneWeft_ ? ShownCloth(view_.endColor(e), view_.pickColor(0), true)
                                   : view_.endColor(e);
            for (uint32_t m = termsOfShaft[view_.endShaft(e)]; m != 0; m &= m - 1) {
                double* term =
                    lanes + (kColumnRows + 4 * static_cast<size_t>(std::countr_zero(m))) * kLanes;
                term[0] += 1.0;
                term[kLanes] += c.r;
                term[2 * kLanes] += c.g;
                term[3 * kLanes] += c.b;
            }
        }
    }
}

void ClothAverage::row(const AxisSpan& picks, int y, uint8_t* out) {
    // The row's side: its picks, their colours, and per term the picks
    // making it with the sum of their colours.
    std::fill(rowCount_.begin(), rowCount_.end(), 0);
    std::fill(rowSum_.begin(), rowSum_.end(), 0.0);
    int64_t picksWithin = 0;
    int64_t picksBeyond = 0;
    uint64_t total[3] = {0, 0, 0};
    const auto [first, last] = picks.cellsAt(y);
    for (int p = first; p <= last; ++p) {
        if (p >= view_.picks()) {
            ++picksBeyond;
            continue;
        }
        ++picksWithin;
        const Rgb c = view_.pickColor(p);
        total[0] += c.r;
        total[1] += c.g;
        total[2] += c.b;
        const uint32_t lift = view_.pickLift(p) & threaded_;
        if (lift == 0) continue;
        auto add = [&](int t) {
            const size_t i = static_cast<size_t>(t);
            ++rowCount_[i];
            rowSum_[i * 3 + 0] += c.r;
            rowSum_[i * 3 + 1] += c.g;
            rowSum_[i * 3 + 2] += c.b;
        };
        if (byLift_) {
            add(termOfLift(lift));
        } else {
            for (uint32_t m = lift; m != 0; m &= m - 1) add(shaftTerm_[std::countr_zero(m)]);
        }
    }
    const int64_t rowCells = picksWithin + picksBeyond;
    constexpr Rgb none = palette_of_picture::kNoThread;
    if (rowCells == 0) {
        for (int x = 0; x < width_; ++x) std::memcpy(out + 3 * static_cast<size_t>(x), &none, 3);
        return;
    }

    // The terms the row's picks make.
    ActiveTerm active[DraftView::kMaxShafts];
    int actives = 0;
    for (size_t t = 0; t < rowCount_.size(); ++t) {
        if (rowCount_[t] == 0) continue;
        active[actives++] = ActiveTerm{kColumnRows + 4 * t,
                                       static_cast<double>(rowCount_[t]),
                                       {rowSum_[t * 3], rowSum_[t * 3 + 1], rowSum_[t * 3 + 2]}};
    }
    const RowSums sums{static_cast<double>(rowCells),
                       static_cast<double>(picksBeyond),
                       {static_cast<double>(total[0]), static_cast<double>(total[1]),
                        static_cast<double>(total[2])}};
    const size_t group = (kColumnRows + 4 * static_cast<size_t>(terms_)) * kLanes;
    for (int g = 0; g < groups_; ++g) {
        uint8_t level[3][kLanes];
        averageGroup(&table_[static_cast<size_t>(g) * group], sums, active, actives, level);
        const int x0 = g * kLanes;
        const int n = std::min(kLanes, width_ - x0);
        uint8_t* pixel = out + 3 * static_cast<size_t>(x0);
        for (int i = 0; i < n; ++i, pixel += 3) {
            pixel[0] = level[0][i];
            pixel[1] = level[1][i];
            pixel[2] = level[2][i];
        }
    }
    for (const int x : uncovered_) std::memcpy(out + 3 * static_cast<size_t>(x), &none, 3);
}

}  // namespace korvane
