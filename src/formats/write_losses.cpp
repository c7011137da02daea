/*
 * Works out, before anything is written, the loss lines that each output format's writer would
 * cause for a draft. Each public WriteLosses function starts an empty list and appends to it
 * through the shared helpers. Where a format limits ends and picks, the counts are clipped before
 * colours and lifts are checked, so only threads that would be written are counted. The helpers
 * only read the draft and append lines; ends, picks, palette entries and treadles are all reached
 * 1-based through Item.
 */
#include "formats/write_losses.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "formats/des/des_layout.h"
#include "formats/patternland/pat5_coding.h"
#include "formats/wif/wif_compat_plan.h"
#include "model/translate.h"

namespace korvane {

namespace {

constexpr int32_t kWVMaxCount = 65535;  // the header's 16-bit counts
constexpr int kMaxShafts = 32;          // bits of a lift mask
constexpr int64_t kWifNoteLines = 100;  // [NOTES] keys the WIF reader takes

using Lines = std::vector<std::string>;

std::string str(int64_t n) {
    return std::to_string(n);
}

uint32_t bits(int32_t mask) {
    return static_cast<uint32_t>(mask);
}

// Mask of shafts 1..count.
uint32_t lowShafts(int count) {
    // At 32 or more every bit is set, because 1u << 32 would be undefined; zero or a negative
    // count gives no shafts. Example: a count of 3 gives 0b111 = 7.
    if (count >= kMaxShafts) return 0xFFFFFFFFu;
    if (count <= 0) return 0;
    return (1u << count) - 1;
}

// The texts of countOverLimit, marked for the catalogues.
constexpr const char* kEndsOverLimit =
    KORVANE_TRANSLATE_NOOP("Format", "ends after the %1th are not kept (the draft has %2)");
constexpr const char* kPicksOverLimit =
    KORVANE_TRANSLATE_NOOP("Format", "picks after the %1th are not kept (the draft has %2)");

// text: kEndsOverLimit or kPicksOverLimit.
void countOverLimit(Lines& lines, const char* text, int32_t count, int32_t limit) {
    // Only a count strictly above the limit is reported: with the 65535 limit, 65535 ends give
    // nothing and 65536 give "ends after the 65535th are not kept (the draft has 65536)".
    if (count > limit)
        lines.push_back(lossLine(translateMarked("Format", text), {str(limit), str(count)}));
}

// Ends and picks, up to the number written, whose colour index is above the
// format's last colour.
void colorsOverLimit(Lines& lines, const WV_File& d, int32_t ends, int32_t picks, int maxIndex,
                     int endReplacement, int pickReplacement) {
    // Each list is walked 1-based up to the smaller of the written count and its own Count(), so a
    // list shorter than the count is not overrun; a missing warp or weft adds nothing.
    int32_t overEnds = 0, overPicks = 0;
    if (d.warp)
        for (int32_t j = 1; j <= std::min(ends, d.warp->Count()); ++j)
            if (d.warp->Item(j).color > maxIndex) ++overEnds;
    if (d.weft)
        for (int32_t j = 1; j <= std::min(picks, d.weft->Count()); ++j)
            if (d.weft->Item(j).color > maxIndex) ++overPicks;
    // Colour indices are 0-based but the text is 1-based: with maxIndex 15 the line says "above
    // 16", and a replacement index of 0 is shown as colour 1.
    const std::string limit = str(maxIndex + 1);
    if (overEnds > 0)
        lines.push_back(
            lossLine(translate("Format", "%1 ends in colours above %2 are written in colour %3"),
                     {str(overEnds), limit, str(endReplacement + 1)}));
    if (overPicks > 0)
        lines.push_back(
            lossLine(translate("Format", "%1 picks in colours above %2 are written in colour %3"),
                     {str(overPicks), limit, str(pickReplacement + 1)}));
}

// Palette entries after the first kept ones that differ from the default
// palette: those carry something that is lost.
void paletteTailLost(Lines& lines, const WV_File& d, int kept) {
    if (!d.hasColorPalette || !d.palette) return;
    const ColorCol defaults;
    // One differing entry is enough: a single line then covers the whole range from kept + 1 to
    // kColors, and the loop stops. Example: with 16 kept, any change from entry 17 onward reports
    // "17 to" the last entry.
    for (int k = kept + 1; k <= ColorCol::kColors; ++k)
        if (!(d.palette->Item(k) == defaults.Item(k))) {
            lines.push_back(lossLine(
                translate("Format", "palette entries %1 to %2 are not kept (the format holds %3)"),
                {str(kept + 1), str(ColorCol::kColors), str(kept)}));
            return;
        }
}

void descriptionDropped(Lines& lines, const WV_File& d) {
    // Only a description that is present and non-empty counts as a loss; notesDropped below
    // follows the same rule.
    if (d.hasDescription && !d.description.empty())
        lines.push_back(lossLine(translate("Format", "the description is not written")));
}

void notesDropped(Lines& lines, const WV_File& d) {
    if (d.hasNotes && !d.notes.empty())
        lines.push_back(lossLine(translate("Format", "the notes are not written")));
}

// The treadles the writer walks: 1..numTieUp, within the collection.
int treadleCount(const WV_File& d) {
    // Clamping numTieUp to the collection's size keeps Item(t) in range in every treadle loop;
    // with no tie-up the loops run zero times.
    return d.tieUp ? std::min<int>(d.numTieUp, TieUpCol::kTreadles) : 0;
}

// A pick that is no treadle's tie-up makes the writer for other programs
// write the lift plan alone.
void wifCompatLiftingLost(Lines& lines, const WV_File& d) {
    // Nothing is reported when WifCompatTreadling accepts the draft, that is, when the tie-up and
    // treadling are kept.
    if (!d.hasTieUp || !d.tieUp || WifCompatTreadling(d)) return;
    int64_t unmatched = 0;
    if (d.weft)
        for (const WeftData& pick : *d.weft) {
            // A pick that lifts nothing needs no treadle and counts as matched; any other lift
            // must equal some treadle's tie-up mask exactly.
            bool found = pick.harness == 0;
            for (int t = 1; t <= treadleCount(d) && !found; ++t)
                found = d.tieUp->Item(t).treadle == pick.harness;
            if (!found) ++unmatched;
        }
    // The singular text is chosen only when exactly one pick is unmatched; every other count takes
    // the plural.
    lines.push_back(lossLine(unmatched == 1 ? translate("Format",
                                                        "the tie-up and treadling are not "
                                                        "written, only the lift plan: %1 pick "
                                                        "lifts shafts that no treadle of the "
                                                        "tie-up lifts")
                                            : translate("Format",
                                                        "the tie-up and treadling are not "
                                                        "written, only the lift plan: %1 picks "
                                                        "lift shafts that no treadle of the "
                                                        "tie-up lifts"),
                             {str(unmatched)}));
}

// The title is the description's first line, and the notes' lines are keys
// that Korvane reads back up to the 100th; empty lines are left out.
void wifCompatTextsLost(Lines& lines, const WV_File& d) {
    if (d.hasDescription && !d.description.empty()) {
        const std::string_view title = WifCompatTitle(d.description);
        // more is true when anything other than CR or LF follows the first title.size()
        // characters. A description whose only extra text is trailing line breaks reports nothing;
        // an empty title with more text loses the whole description; a title with more text keeps
        // only that line.
        const bool more =
            d.description.find_first_not_of("\r\n", title.size()) != std::string::npos;
        if (title.empty() && more)
            lines.push_back(lossLine(
                translate("Format", "the description is not written (its first line is empty)")));
        else if (!title.empty() && more)
            lines.push_back(
                lossLine(translate("Format", "the description keeps its first line only: \"%1\""),
                         {std::string(title)}));
    }
    if (!d.hasNotes || d.notes.empty()) return;
    int64_t empty = 0, written = 0;
    for (const std::string_view line : WifCompatNoteLines(d.notes))
        ++(line.empty() ? empty : written);
    if (empty > 0)
        lines.push_back(lossLine(
            empty == 1 ? translate("Format", "%1 empty line of the notes is not written")
                       : translate("Format", "%1 empty lines of the notes are not written"),
            {str(empty)}));
    // Empty lines are not counted here: 100 written lines plus any number of empty ones stay
    // within the limit, while 101 written lines report the read-back limit.
    if (written > kWifNoteLines)
        lines.push_back(lossLine(translate("Format",
                                           "note lines after the %1th (%2 in all) are written, "
                                           "but Korvane reads back %1"),
                                 {str(kWifNoteLines), str(written)}));
}

}  // namespace

Lines WriteLossesWV(const WV_File& d) {
    Lines lines;
    countOverLimit(lines, kEndsOverLimit, d.numWarp, kWVMaxCount);
    countOverLimit(lines, kPicksOverLimit, d.numWeft, kWVMaxCount);
    return lines;
}

Lines WriteLossesWIF(const WV_File& d, const Options& options) {
    Lines lines;
    if (!options.WifWriteCompat) {
        // Lists of the tie-up and lift plan stop at the draft's shaft count.
        const uint32_t beyond = ~lowShafts(d.numHarness);
        bool lost = false;
        if (d.weft)
            for (const WeftData& p : *d.weft) lost = lost || (bits(p.harness) & beyond) != 0;
        if (d.hasTieUp && d.tieUp)
            for (int t = 1; t <= treadleCount(d); ++t)
                lost = lost || (bits(d.tieUp->Item(t).treadle) & beyond) != 0;
        if (lost)
            lines.push_back(lossLine(
                translate("Format",
                          "lifts of shafts above %1 (the draft's shaft count) are not written"),
                {str(d.numHarness)}));
        descriptionDropped(lines, d);
        notesDropped(lines, d);
        // The colour table holds 16 entries unless an end or pick uses more.
        bool large = false;
        if (d.warp)
            for (const WarpData& e : *d.warp) large = large || e.color > 15;
        if (d.weft)
            for (const WeftData& p : *d.weft) large = large || p.color > 15;
        // When any end or pick uses a colour index above 15 the larger table is written, so no
        // palette loss is reported; otherwise the entries after the 16th are checked.
        if (!large) paletteTailLost(lines, d, 16);
        return lines;
    }
    // For other programs every palette entry is written, and every lift.
    wifCompatLiftingLost(lines, d);
    // On this path wifCompatTextsLost takes the place of the description and notes checks, judging
    // the title and the note lines.
    wifCompatTextsLost(lines, d);
    return lines;
}

Lines WriteLossesDES(const WV_File& d) {
    using namespace des;
    Lines lines;
    countOverLimit(lines, kEndsOverLimit, d.numWarp, kWriterMaxEnds);
    countOverLimit(lines, kPicksOverLimit, d.numWeft, kWriterMaxPicks);
    // The colour and lift checks below use these clipped counts, so threads past the writer's
    // limit, already reported above, are not counted again.
    const int32_t ends = std::min(d.numWarp, kWriterMaxEnds);
    const int32_t picks = std::min(d.numWeft, kWriterMaxPicks);
    colorsOverLimit(lines, d, ends, picks, kMaxColorIndex, kDefaultEndColor, kDefaultPickColor);
    paletteTailLost(lines, d, kPaletteEntries);

    if (picks > 0 && d.weft) {
        if (d.hasTieUp && d.tieUp) {
            // A pick is stored as a treadle number; a lift on no treadle is lost.
            int32_t unmatched = 0;
            for (int32_t k = 1; k <= std::min(picks, d.weft->Count()); ++k) {
                const int32_t lift = d.weft->Item(k).harness;
                bool found = lift == 0;  // no treadle lifts nothing
                for (int t = 1; t <= treadleCount(d) && !found; ++t)
                    found = d.tieUp->Item(t).treadle == lift;
                if (!found) ++unmatched;
            }
            // This is reported only when at least one of the written picks is unmatched.
            if (unmatched > 0)
                lines.push_back(lossLine(translate("Format",
                                                   "%1 picks lift shafts that no treadle of the "
                                                   "tie-up lifts; they are written without a "
                                                   "treadle"),
                                         {str(unmatched)}));
        } else {
            const int harnesses =
                d.numHarness == 0 ? kWriterHarnessesWhenNone : static_cast<int>(d.numHarness);
            // The shafts are rounded up to whole bytes, capped at kWriterMaxLiftBytes. Example: 10
            // shafts take 2 bytes, giving 16 bits, so shafts 11 to 16 still fit and only shafts
            // from 17 up are lost. At 32 bits, lowShafts keeps every bit, so nothing is lost.
            const int liftBits = std::min((harnesses + 7) / 8, kWriterMaxLiftBytes) * 8;
            const uint32_t beyond = ~lowShafts(liftBits);
            bool lost = false;
            for (int32_t k = 1; k <= std::min(picks, d.weft->Count()); ++k)
                lost = lost || (bits(d.weft->Item(k).harness) & beyond) != 0;
            if (lost)
                lines.push_back(lossLine(
                    translate("Format", "lifts of shafts above %1 are not kept"), {str(liftBits)}));
        }
    }

    // size() counts bytes of the stored text; the line quotes the kept prefix, which shows where
    // the cut falls.
    if (d.hasDescription && d.description.size() > kDescriptionLength)
        lines.push_back(
            lossLine(translate("Format", "the description is cut to %1 characters: \"%2\""),
                     {str(kDescriptionLength), d.description.substr(0, kDescriptionLength)}));
    notesDropped(lines, d);
    return lines;
}

Lines WriteLossesPat5(const WV_File& d) {
    Lines lines;
    countOverLimit(lines, kEndsOverLimit, d.numWarp, kPat5MaxEnds);
    countOverLimit(lines, kPicksOverLimit, d.numWeft, kPat5MaxPicks);
    const int32_t picks = std::min<int32_t>(d.numWeft, kPat5MaxPicks);
    // The Patternland default colours are passed minus one, so the line shows
    // kPat5DefaultWarpColor and kPat5DefaultWeftColor themselves; the last allowed index is
    // kPat5Colors - 1.
    colorsOverLimit(lines, d, std::min<int32_t>(d.numWarp, kPat5MaxEnds), picks, kPat5Colors - 1,
                    kPat5DefaultWarpColor - 1, kPat5DefaultWeftColor - 1);
    paletteTailLost(lines, d, kPat5Colors);

    // A lift list holds as many shafts as the draft has; more are cut.
    bool cut = false;
    if (d.weft)
        for (int32_t k = 1; k <= std::min(picks, d.weft->Count()); ++k)
            cut = cut || std::popcount(bits(d.weft->Item(k).harness)) > d.numHarness;
    if (cut)
        lines.push_back(lossLine(translate("Format",
                                           "lifts of more than %1 shafts (the draft's shaft "
                                           "count) lose their highest shafts"),
                                 {str(d.numHarness)}));

    // Without a tie-up, each distinct non-zero lift of the whole weft needs its own treadle, and
    // picks past the written count are included. Example: lifts 3, 5, 3, 0 give 2 distinct lifts
    // and "a tie-up of 2 treadles". More than kTreadles distinct lifts give the no-tie-up line
    // instead, and with no non-zero lift the plural line reports 0.
    if (!d.hasTieUp && d.numWeft > 0 && d.weft) {
        std::unordered_set<int32_t> lifts;
        for (const WeftData& p : *d.weft)
            if (p.harness != 0) lifts.insert(p.harness);
        if (lifts.size() > static_cast<size_t>(TieUpCol::kTreadles))
            lines.push_back(
                lossLine(translate("Format",
                                   "the lift plan has %1 different lifts, more than "
                                   "%2 treadles: the weft file has no tie-up and no "
                                   "treadling"),
                         {str(static_cast<int64_t>(lifts.size())), str(TieUpCol::kTreadles)}));
        else
            lines.push_back(lossLine(
                lifts.size() == 1
                    ? translate("Format", "the lift plan is turned into a tie-up of %1 treadle")
                    : translate("Format", "the lift plan is turned into a tie-up of %1 treadles"),
                {str(static_cast<int64_t>(lifts.size()))}));
    }
    descriptionDropped(lines, d);
    notesDropped(lines, d);
    return lines;
}

}  // namespace korvane
