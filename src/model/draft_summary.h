#pragma once
// What a draft holds, counted: ends, picks, the shafts, treadles and colours
// in use. korvane-convert --info prints it; the window's preview gives it to
// screen readers in place of the picture.

#include "model/draft.h"

namespace korvane {

struct DraftCounts {
    int ends = 0;
    int picks = 0;
    int shafts = 0;         // the draft's shafts
    int shaftsUsed = 0;     // shafts that ends are threaded on, picks lift or treadles are tied to
    bool liftPlan = false;  // no tie-up: each pick lifts its shafts directly
    int treadles = 0;       // the tie-up's treadles (0 for a lift plan)
    int treadlesUsed = 0;   // treadles that some pick is woven with
    int coloursUsed = 0;    // palette entries some end or pick is coloured with
};

DraftCounts CountDraft(const WV_File& draft);

}  // namespace korvane
