/*
 * Reads the Threading, Tieup, Treadling and Liftplan sections into per-end shaft numbers and
 * per-pick 32-bit lift masks. ReadTreadling needs ReadTieUp's masks and ORs them over each pick's
 * treadles. What the record cannot hold is counted in LossTally fields or flags. A bad token is
 * refused by a throw through Failer, which never returns.
 */
#include "formats/dtx/dtx_weaving.h"

#include <algorithm>

#include "formats/format_guard.h"
#include "model/translate.h"

namespace korvane::dtx {

namespace {

// Calls visit(part) for each part of a token split at its commas, empty
// parts left out: "1,0,4".
template <typename Visit>
void forEachCommaPart(std::string_view token, Visit visit) {
    // Runs while start <= size so that the part after the last comma is visited; after it, start
    // is size + 1 and the loop ends. "1,,4" visits "1" and "4"; an empty token visits nothing.
    size_t start = 0;
    while (start <= token.size()) {
        size_t comma = token.find(',', start);
        if (comma == std::string_view::npos) comma = token.size();
        if (comma > start) visit(token.substr(start, comma - start));
        start = comma + 1;
    }
}

// Shaft 1 is bit 0. Callers pass only 1 through kRecordShafts, which keeps the shift within the
// mask.
uint32_t shaftBit(int64_t shaft) {
    return uint32_t{1} << (shaft - 1);
}

// A row of 0 and 1; calls mark(i) for the 0-based position of each 1. Any
// other character marks nothing; the row is noted in `odd`.
template <typename Mark>
void readRow(const std::string& row, int64_t number, LossTally& odd, Mark&& mark) {
    // A row with several bad characters is noted once, and its 1s are still marked.
    bool other = false;
    for (size_t i = 0; i < row.size(); ++i) {
        if (row[i] == '1')
            mark(static_cast<int64_t>(i));
        else if (row[i] != '0')
            other = true;
    }
    if (other) odd.note(number);
}

}  // namespace

// Every overload throws FormatFailure. Only the in forms prefix the file label and the section.
void Failer::now(const std::string& message) const {
    throw FormatFailure(message);
}

void Failer::in(const std::string& section, const std::string& message) const {
    throw FormatFailure(label + ": [" + section + "] " + message);
}

void Failer::in(const std::string& section, const std::string& translated,
                std::initializer_list<std::string> arguments) const {
    in(section, errorText(translated, arguments));
}

void Threading::reportLosses(std::vector<std::string>& losses) const {
    if (severalShafts.any())
        losses.push_back(severalShafts.line(
            KORVANE_TRANSLATE_NOOP("Format", "several shafts on an end, the first kept"),
            Counted::End));
    if (above32.any())
        losses.push_back(above32.line(KORVANE_TRANSLATE_NOOP("Format", "a shaft above 32 dropped"),
                                      Counted::End));
}

// A missing section gives no ends. Each list token is one end, counted from 1. A token holding
// only 0 still adds an end, with shaft 0.
Threading ReadThreading(const Section* section, const Failer& fail) {
    Threading t;
    if (!section) return t;
    int64_t end = 0;
    ForEachListToken(*section, [&](std::string_view token) {
        ++end;
        uint8_t kept = 0;
        int64_t firstShaft = 0;
        bool several = false;
        forEachCommaPart(token, [&](std::string_view part) {
            const auto shaft = ParseInteger(part);
            // fail.in does not return, so *shaft is read only when the part parsed and is not
            // negative.
            if (!shaft || *shaft < 0)
                fail.in("Threading", translate("Format", "end %1: \"%2\" is not a shaft number"),
                        {std::to_string(end), std::string(part)});
            if (*shaft == 0) return;
            t.highestShaft = std::max(t.highestShaft, *shaft);
            // 0 was skipped above. Repeating the first shaft, as in "3,3", is not several; "3,5"
            // is.
            if (firstShaft == 0)
                firstShaft = *shaft;
            else if (*shaft != firstShaft)
                several = true;
            // kept is the first listed shaft within kRecordShafts. "40,3" keeps 3 and notes the
            // end in both above32 and severalShafts, while highestShaft still becomes 40.
            if (*shaft > kRecordShafts) {
                t.above32.note(end);
            } else if (kept == 0) {
                kept = static_cast<uint8_t>(*shaft);
            }
        });
        if (several) t.severalShafts.note(end);
        t.shafts.push_back(kept);
    });
    return t;
}

TieUp ReadTieUp(const Section* section) {
    TieUp tie;
    if (!section) return tie;
    // The bottom row is shaft 1. With 4 rows, index 0 is shaft 4 and index 3 is shaft 1.
    const std::vector<std::string> rows = section->dataLines();
    tie.rows = static_cast<int64_t>(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const int64_t shaft = tie.rows - static_cast<int64_t>(r);
        tie.width = std::max(tie.width, static_cast<int64_t>(rows[r].size()));
        // masks grows to the longest row so far, so each marked position indexes a treadle.
        if (tie.masks.size() < rows[r].size()) tie.masks.resize(rows[r].size(), 0);
        readRow(rows[r], static_cast<int64_t>(r) + 1, tie.oddRows, [&](int64_t treadle) {
            // Set by any 1, even where that shaft is dropped.
            tie.tied = true;
            if (shaft > kRecordShafts)
                tie.above32 = true;
            else
                tie.masks[static_cast<size_t>(treadle)] |= shaftBit(shaft);
        });
    }
    return tie;
}

Picks ReadTreadling(const Section* section, const TieUp& tieUp, int64_t treadles,
                    const Failer& fail) {
    Picks picks;
    // With no tie-up masks the treadling is not read at all: there are no lifts, pressed stays
    // false and bad tokens are not refused.
    if (!section || tieUp.masks.empty()) return picks;
    size_t p = 0;
    ForEachListToken(*section, [&](std::string_view token) {
        ++p;
        const auto pick = [&] { return std::to_string(p); };
        uint32_t lift = 0;
        forEachCommaPart(token, [&](std::string_view part) {
            const auto treadle = ParseInteger(part);
            if (!treadle || *treadle < 0)
                fail.in("Treadling", translate("Format", "pick %1: \"%2\" is not a treadle number"),
                        {pick(), std::string(part)});
            if (*treadle > treadles)
                fail.in("Treadling",
                        translate("Format",
                                  "pick %1: treadle %2 is above the %3 treadles of the draft"),
                        {pick(), std::to_string(*treadle), std::to_string(treadles)});
            if (*treadle >= 1) picks.pressed = true;
            // Treadle 0 adds nothing. "1,3" with masks 0b0011 and 0b0100 lifts 0b0111. A treadle
            // past the tie-up width adds nothing.
            if (*treadle >= 1 && *treadle <= static_cast<int64_t>(tieUp.masks.size()))
                lift |= tieUp.masks[static_cast<size_t>(*treadle - 1)];
        });
        picks.lifts.push_back(lift);
    });
    return picks;
}

Picks ReadLiftPlan(const Section* section) {
    Picks picks;
    if (!section) return picks;
    const std::vector<std::string> rows = section->dataLines();
    picks.lifts.reserve(rows.size());
    // Row p is pick p + 1, and position i is shaft i + 1.
    for (size_t p = 0; p < rows.size(); ++p) {
        uint32_t lift = 0;
        picks.widest = std::max(picks.widest, static_cast<int64_t>(rows[p].size()));
        readRow(rows[p], static_cast<int64_t>(p) + 1, picks.oddRows, [&](int64_t i) {
            if (i >= kRecordShafts)
                picks.above32 = true;
            else
                lift |= shaftBit(i + 1);
        });
        picks.lifts.push_back(lift);
    }
    return picks;
}

// The shorter list is padded with zero lifts: {3, 0} equals {3}, but {3, 1} does not.
bool SameLifts(const Picks& a, const Picks& b) {
    const size_t n = std::max(a.lifts.size(), b.lifts.size());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t x = i < a.lifts.size() ? a.lifts[i] : 0;
        const uint32_t y = i < b.lifts.size() ? b.lifts[i] : 0;
        if (x != y) return false;
    }
    return true;
}

bool IsSinking(const Section* section) {
    return section && (section->marker("%%sinking") || section->marker("sinking"));
}

}  // namespace korvane::dtx
