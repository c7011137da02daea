/*
 * Carries out the limits the archive readers share: a size check that throws before any reading, a
 * tie-up store clipped at 64 treadles that turns a sinking shed into lifts, and a check that drops
 * a tie-up that does not weave every pick. Each loss becomes one translated line on draft.losses,
 * worded through LossTally where places are counted.
 */
#include "formats/read_limits.h"

#include <algorithm>

#include "formats/format_guard.h"
#include "model/translate.h"

namespace korvane {

namespace {

// The words of a tally's line for each thing counted: one place, and more.
struct CountedTexts {
    const char* one;
    const char* many;
};

// Indexed by the value of Counted, so the rows follow its order End, Pick, Row, Treadle; a new
// Counted needs a row in the same place.
constexpr CountedTexts kCountedTexts[] = {
    {KORVANE_TRANSLATE_NOOP("Format", "%1: end %2"),
     KORVANE_TRANSLATE_NOOP("Format", "%1: %2 ends, the first end %3")},
    {KORVANE_TRANSLATE_NOOP("Format", "%1: pick %2"),
     KORVANE_TRANSLATE_NOOP("Format", "%1: %2 picks, the first pick %3")},
    {KORVANE_TRANSLATE_NOOP("Format", "%1: row %2"),
     KORVANE_TRANSLATE_NOOP("Format", "%1: %2 rows, the first row %3")},
    {KORVANE_TRANSLATE_NOOP("Format", "%1: treadle %2"),
     KORVANE_TRANSLATE_NOOP("Format", "%1: %2 treadles, the first treadle %3")},
};

}  // namespace

std::string LossTally::line(const char* what, Counted counted) const {
    const CountedTexts& texts = kCountedTexts[static_cast<size_t>(counted)];
    const std::string whatText = lossLine(translateMarked("Format", what));
    // first_ is whichever place was noted first, not necessarily the smallest.
    if (count_ == 1)
        return lossLine(translateMarked("Format", texts.one), {whatText, std::to_string(first_)});
    return lossLine(translateMarked("Format", texts.many),
                    {whatText, std::to_string(count_), std::to_string(first_)});
}

void CheckDraftFileSize(int64_t length, int64_t maxBytes, const std::string& label) {
    if (length > maxBytes)
        throw FormatFailure(
            errorText(translate("Format", "%1 is too large to be a draft (%2 bytes; at most %3)"),
                      {label, std::to_string(length), std::to_string(maxBytes)}));
}

void KeepTieUpOnlyIfItWeavesEveryPick(WV_File& d) {
    if (!d.hasTieUp || !d.tieUp || !d.weft) return;
    const auto first = d.tieUp->begin();
    // Only treadles 1 to numTieUp are searched, so a lift that matches only a slot past numTieUp
    // still counts as unwoven.
    const auto last = first + d.numTieUp;
    LossTally unwoven;
    int64_t pick = 0;
    for (const WeftData& p : *d.weft) {
        ++pick;
        if (p.harness == 0) continue;
        if (std::none_of(first, last, [&](const TieUpData& t) { return t.treadle == p.harness; }))
            unwoven.note(pick);
    }
    if (!unwoven.any()) return;
    // All three are cleared together so that hasTieUp, tieUp and numTieUp agree; the picks keep
    // their lifts as a lift plan.
    d.hasTieUp = false;
    d.tieUp.reset();
    d.numTieUp = 0;
    d.losses.push_back(unwoven.line(
        KORVANE_TRANSLATE_NOOP(
            "Format", "picks no single treadle weaves, read as a lift plan without the tie-up"),
        Counted::Pick));
}

void StoreTieUp(WV_File& draft, const std::vector<uint32_t>& masks, int64_t treadles, bool sinking,
                int64_t shafts) {
    draft.hasTieUp = true;
    draft.tieUp.emplace();
    // With treadles 70, 64 masks are stored and the loss line below is added; with treadles 3 and
    // two masks, treadle 3 ties nothing.
    draft.numTieUp = static_cast<uint8_t>(std::min(treadles, kRecordTreadles));
    for (int t = 1; t <= draft.numTieUp; ++t) {
        const size_t i = static_cast<size_t>(t - 1);
        uint32_t mask = i < masks.size() ? masks[i] : 0;
        // The mask is inverted within the loom's shafts: on 4 shafts, sunk 0b0101 becomes lift
        // 0b1010.
        if (sinking) mask = LiftOfSinking(mask, shafts);
        draft.tieUp->Item(t).treadle = static_cast<int32_t>(mask);
    }
    if (treadles > kRecordTreadles)
        draft.losses.push_back(lossLine(translate("Format",
                                                  "%1 treadles: the tie-up of treadles above 64 "
                                                  "dropped (the lifts are kept)"),
                                        {std::to_string(treadles)}));
}

void NoteSinkingShed(WV_File& draft) {
    draft.losses.push_back(lossLine(
        translate("Format", "sinking shed: read as the shafts lifted (the shafts not sunk)")));
}

}  // namespace korvane
