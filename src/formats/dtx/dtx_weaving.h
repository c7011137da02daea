#pragma once
// The weaving sections of a .dtx file: Threading, Tieup, Treadling and
// Liftplan, read into shaft numbers and 32-bit lift masks. Shafts above 32
// are dropped and noted; a grid character other than 0 and 1 marks nothing
// and is noted; a bad token is refused through Failer.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "formats/dtx/dtx_document.h"
#include "formats/read_limits.h"

namespace korvane::dtx {

// Refuses the file with a message that names it ("LACE.DTX: [Tieup] ...").
struct Failer {
    std::string label;  // the file name in capital letters
    [[noreturn]] void now(const std::string& message) const;
    [[noreturn]] void in(const std::string& section, const std::string& message) const;
    // The message: translated (a text of the catalogues) with the arguments
    // put in, as errorText() puts them.
    [[noreturn]] void in(const std::string& section, const std::string& translated,
                         std::initializer_list<std::string> arguments) const;
};

struct Threading {
    std::vector<uint8_t> shafts;  // per end: its first shaft up to 32, 0 = none
    int64_t highestShaft = 0;
    LossTally severalShafts;  // ends listing more than one shaft
    LossTally above32;        // ends listing a shaft above 32

    int64_t count() const { return static_cast<int64_t>(shafts.size()); }
    // Shaft of 0-based end j, 0 past the list.
    uint8_t shaftOfEnd(int64_t j) const { return j < count() ? shafts[static_cast<size_t>(j)] : 0; }
    void reportLosses(std::vector<std::string>& losses) const;
};

struct TieUp {
    std::vector<uint32_t> masks;  // per treadle: the shafts marked, up to 32
    int64_t rows = 0;             // one per shaft, the last row shaft 1
    int64_t width = 0;            // the longest row: treadles
    bool above32 = false;         // a shaft above 32 was marked
    bool tied = false;            // some cell holds a 1: the tie-up is not empty
    LossTally oddRows;            // rows holding a character other than 0 and 1
};

struct Picks {
    std::vector<uint32_t> lifts;  // per pick, as the file marks them
    int64_t widest = 0;           // the longest lift-plan row: shafts
    bool above32 = false;
    bool pressed = false;  // a treadling presses some treadle (not only 0)
    LossTally oddRows;     // lift-plan rows holding a character other than 0 and 1
};

Threading ReadThreading(const Section* section, const Failer& fail);
TieUp ReadTieUp(const Section* section);
// The OR of the tie-ups of each pick's treadles; treadles above `treadles` are refused.
Picks ReadTreadling(const Section* section, const TieUp& tieUp, int64_t treadles,
                    const Failer& fail);
Picks ReadLiftPlan(const Section* section);
// Equal lifts pick by pick; a pick past the end of a list lifts nothing.
bool SameLifts(const Picks& a, const Picks& b);
// A "%%%%sinking" (or "%%sinking") marker in the section.
bool IsSinking(const Section* section);

}  // namespace korvane::dtx
