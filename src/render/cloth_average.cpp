#include "render/cloth_average.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "render/draft_renderer.h"

namespace korvane {

namespace {

// Columns are worked on in groups of this many, a group at a time, so that
// the compiler may keep them in vector registers.
constexpr int kLanes = 2;
using Lanes = double __attribute__((vector_size(kLanes * sizeof(double))));
// The open hash of distinct lifts: twice the most terms there may be.
constexpr int kLiftSlots = 2 * DraftView::kMaxShafts;

uint32_t slotOf(uint32_t lift) {
    return (lift * 0x9e3779b1u) >> (32 - std::countr_zero(static_cast<unsigned>(kLiftSlots)));
}

}  // namespace

ClothAverage::ClothAverage(const DraftView& view, const AxisSpan& ends) : view_(view) {
    threaded_ = view.threadedShafts();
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
    const size_t group = (1 + 4 * static_cast<size_t>(terms_)) * kLanes;  // doubles a group
    endCells_.assign(static_cast<size_t>(width_), 0);
    beyond_.assign(static_cast<size_t>(width_), 0);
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
        for (int e = first; e <= last; ++e) {
            ++endCells_[column];
            if (e >= view_.ends()) {
                ++beyond_[column];
                continue;
            }
            lanes[0] += 1.0;
            const Rgb c = view_.endColor(e);
            for (uint32_t m = termsOfShaft[view_.endShaft(e)]; m != 0; m &= m - 1) {
                double* term = lanes + (1 + 4 * static_cast<size_t>(std::countr_zero(m))) * kLanes;
                term[0] += 1.0;
                term[kLanes] += c.r;
                term[2 * kLanes] += c.g;
                term[3 * kLanes] += c.b;
            }
        }
    }
}

void ClothAverage::row(const AxisSpan& picks, int y, Rgb* out) {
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
        std::fill(out, out + width_, none);
        return;
    }

    // The terms the row's picks make.
    struct Active {
        size_t term;
        double picks;
        double weft[3];
    };
    Active active[DraftView::kMaxShafts];
    int actives = 0;
    for (size_t t = 0; t < rowCount_.size(); ++t) {
        if (rowCount_[t] == 0) continue;
        active[actives++] = Active{t,
                                   static_cast<double>(rowCount_[t]),
                                   {rowSum_[t * 3], rowSum_[t * 3 + 1], rowSum_[t * 3 + 2]}};
    }

    // Every pick shows its own colour on all the ends of a column; the terms
    // then put the lifted ends' colours in place of the picks' on them. All
    // values are whole numbers far below 2^53, so the doubles are exact.
    const size_t group = (1 + 4 * static_cast<size_t>(terms_)) * kLanes;
    const double weft[3] = {static_cast<double>(total[0]), static_cast<double>(total[1]),
                            static_cast<double>(total[2])};
    for (int g = 0; g < groups_; ++g) {
        const double* table = &table_[static_cast<size_t>(g) * group];
        Lanes ends;
        std::memcpy(&ends, table, sizeof ends);
        Lanes sum[3] = {ends * weft[0], ends * weft[1], ends * weft[2]};
        for (int a = 0; a < actives; ++a) {
            const Active& t = active[a];
            const double* term = table + (1 + 4 * t.term) * kLanes;
            Lanes count, warp;
            std::memcpy(&count, term, sizeof count);
            for (int k = 0; k < 3; ++k) {
                std::memcpy(&warp, term + (1 + k) * kLanes, sizeof warp);
                sum[k] += warp * t.picks - count * t.weft[k];
            }
        }

        // The mean, rounded to the nearest level; cells past the draft
        // count as kNoThread.
        const int x0 = g * kLanes;
        const int n = std::min(kLanes, width_ - x0);
        Lanes cells, beyond;
        for (int i = 0; i < kLanes; ++i) {
            const size_t x = static_cast<size_t>(std::min(x0 + i, width_ - 1));
            cells[i] = static_cast<double>(endCells_[x] * rowCells);
            beyond[i] = static_cast<double>(beyond_[x] * rowCells +
                                            (endCells_[x] - beyond_[x]) * picksBeyond);
        }
        const Lanes scale = 1.0 / cells;
        const uint8_t pad[3] = {none.r, none.g, none.b};
        uint8_t level[3][kLanes];
        for (int k = 0; k < 3; ++k) {
            Lanes mean = (sum[k] + beyond * pad[k]) * scale + 0.5;
            for (int i = 0; i < kLanes; ++i) {
                level[k][i] = static_cast<uint8_t>(std::min(255.0, mean[i]));
            }
        }
        for (int i = 0; i < n; ++i) {
            out[x0 + i] = cells[i] == 0 ? none : Rgb{level[0][i], level[1][i], level[2][i]};
        }
    }
}

}  // namespace korvane
