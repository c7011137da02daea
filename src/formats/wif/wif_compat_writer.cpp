// Writing WIF for other programs (Options::WifWriteCompat): a file that
// independent WIF readers take as it is and Korvane's own reader, strict or
// not, reads back. Sections in the order exporters use:
//   [WIF]            as the standard writer makes it (Version 1.1, its date)
//   [CONTENTS]       True for each section written with entries
//   [TEXT]           Title: the first line of the description
//   [WEAVING]        Shafts (at least the highest shaft used), Treadles,
//                    Rising Shed=True
//   [WARP], [WEFT]   Threads, Color (a palette position), Units, Spacing,
//                    Thickness
//   [COLOR PALETTE]  Entries, Range=0,255 (always: the default palette when
//   [COLOR TABLE]    the draft has none)
//   [TIEUP], [TREADLING]  when every pick is one treadle's tie-up (or none),
//   or [LIFTPLAN]    alone, with Treadles=0
//   [THREADING]      before the lifting, as exporters write it
//   [WARP COLORS], [WEFT COLORS]  an entry for every end and pick
//   [NOTES]          one key a line of the notes (empty lines left out)

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "formats/format_guard.h"
#include "formats/wif/wif_compat_plan.h"
#include "formats/wif/wif_key_writer.h"
#include "formats/wif/wif_writer.h"
#include "model/draft.h"
#include "model/translate.h"
#include "platform/ini_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr int kMaxShaftBits = 32;
constexpr int32_t kMaxEnds = 32767;
constexpr int kSmallPalette = 16;
constexpr int kLargePalette = 256;
constexpr uint8_t kSmallPaletteMaxIndex = 15;
constexpr int kDefaultWarpPosition = 14;  // colour index 13
constexpr int kDefaultWeftPosition = 9;   // colour index 8
// The draft holds no yarn sizes: 10 ends a centimetre of a 0.1 cm yarn.
constexpr const char* kUnits = "centimeters";
constexpr const char* kSpacing = "0.1";
constexpr const char* kThickness = "0.1";

int highestShaft(int32_t mask) {
    const auto bits = static_cast<uint32_t>(mask);
    int highest = 0;
    for (int shaft = 1; shaft <= kMaxShaftBits; ++shaft)
        if (bits & (1u << (shaft - 1))) highest = shaft;
    return highest;
}

// What the file holds, worked out before anything is written: the flags of
// [CONTENTS] come first in the file.
struct Plan {
    int shafts = 0;
    bool treadled = false;  // [TIEUP] and [TREADLING] rather than [LIFTPLAN]
    int treadles = 0;
    std::vector<int> treadleOfPick;  // 0: no treadle (the pick lifts nothing)
    bool tieUpEntries = false, threadingEntries = false, treadlingEntries = false,
         liftplanEntries = false;
    int colors = kSmallPalette;
    std::vector<std::string> noteLines;
};

// A palette whose positions 17 to 256 are the defaults and unused is written
// with 16 colours, so that reading it back gives the same palette.
int paletteSize(const WV_File& d, const ColorCol& palette) {
    const ColorCol defaults;
    for (int i = kSmallPalette + 1; i <= kLargePalette; ++i)
        if (!(palette.Item(i) == defaults.Item(i))) return kLargePalette;
    if (d.warp)
        for (const WarpData& end : *d.warp)
            if (end.color > kSmallPaletteMaxIndex) return kLargePalette;
    if (d.weft)
        for (const WeftData& pick : *d.weft)
            if (pick.color > kSmallPaletteMaxIndex) return kLargePalette;
    return kSmallPalette;
}

Plan makePlan(const WV_File& d, const ColorCol& palette) {
    if (d.numWarp > kMaxEnds || d.numWeft > kMaxEnds)
        throw std::overflow_error("more than 32767 ends or picks");
    Plan p;
    p.shafts = d.numHarness;
    if (d.warp)
        for (const WarpData& end : *d.warp) {
            p.shafts = std::max<int>(p.shafts, end.harness);
            p.threadingEntries = p.threadingEntries || end.harness != 0;
        }
    if (d.weft)
        for (const WeftData& pick : *d.weft) {
            p.shafts = std::max(p.shafts, highestShaft(pick.harness));
            p.liftplanEntries = p.liftplanEntries || pick.harness != 0;
        }
    // Treadled when every pick that lifts something is one treadle's tie-up.
    if (auto treadling = WifCompatTreadling(d)) {
        p.treadled = true;
        p.treadleOfPick = std::move(*treadling);
        p.treadlingEntries = std::any_of(p.treadleOfPick.begin(), p.treadleOfPick.end(),
                                         [](int treadle) { return treadle != 0; });
    }
    if (p.treadled) {
        p.treadles = std::min<int>(d.numTieUp, TieUpCol::kTreadles);
        for (int t = 1; t <= p.treadles; ++t) {
            const int32_t tied = d.tieUp->Item(t).treadle;
            p.shafts = std::max(p.shafts, highestShaft(tied));
            p.tieUpEntries = p.tieUpEntries || tied != 0;
        }
    }
    p.colors = paletteSize(d, palette);
    // A WIF value holds one line: the notes are cut into lines at any line
    // break, and empty lines are left out.
    if (d.hasNotes)
        for (const std::string_view line : WifCompatNoteLines(d.notes))
            if (!line.empty()) p.noteLines.emplace_back(line);
    return p;
}

}  // namespace

bool SaveWifCompat(WV_File& d, const std::string& strFName) {
    Host& host = d.host();
    return guardFormat(d, Direction::Writing, [&] {
        const std::string name = GetFileName(strFName);
        host.ShowStatus(translate("Status", "Writing Weaving Information") + " (" + name + ")");
        const ColorCol defaultPalette;
        const ColorCol& palette = d.hasColorPalette ? d.palette.value() : defaultPalette;
        const Plan plan = makePlan(d, palette);
        const std::string_view title =
            d.hasDescription ? WifCompatTitle(d.description) : std::string_view();
        IniBuilder document;
        WifKeyWriter wif(document);

        WriteWifHeader(wif);
        const auto flag = [&](const char* key, bool entries) {
            if (entries) wif.text("CONTENTS", key, "True");
        };
        wif.text("CONTENTS", "Weaving", "True");
        wif.text("CONTENTS", "Warp", "True");
        wif.text("CONTENTS", "Weft", "True");
        flag("Text", !title.empty());
        wif.text("CONTENTS", "Color Palette", "True");
        wif.text("CONTENTS", "Color Table", "True");
        if (plan.treadled) {
            flag("TieUp", plan.tieUpEntries);
            flag("Treadling", plan.treadlingEntries);
        } else {
            wif.text("CONTENTS", "TieUp", "False");
            wif.text("CONTENTS", "Treadling", "False");
            flag("Liftplan", plan.liftplanEntries);
        }
        flag("Threading", plan.threadingEntries);
        flag("Warp Colors", d.numWarp > 0);
        flag("Weft Colors", d.numWeft > 0);
        flag("Notes", !plan.noteLines.empty());

        if (!title.empty()) wif.text("TEXT", "Title", title);

        wif.number("WEAVING", "Shafts", plan.shafts);
        wif.number("WEAVING", "Treadles", plan.treadles);
        wif.text("WEAVING", "Rising Shed", "True");
        for (const auto& [section, threads, position] :
             {std::tuple{"WARP", d.numWarp, kDefaultWarpPosition},
              std::tuple{"WEFT", d.numWeft, kDefaultWeftPosition}}) {
            wif.number(section, "Threads", threads);
            wif.number(section, "Color", position);
            wif.text(section, "Units", kUnits);
            wif.text(section, "Spacing", kSpacing);
            wif.text(section, "Thickness", kThickness);
        }

        wif.number("COLOR PALETTE", "Entries", plan.colors);
        wif.text("COLOR PALETTE", "Range", "0,255");
        WifSection colorTable{"COLOR TABLE"};
        WifText position;
        for (int i = 1; i <= plan.colors; ++i) {
            position.clear();
            wif.color(colorTable, position.number(i).view(), "", palette.Item(i));
        }

        if (plan.treadled) {
            host.ShowStatus(translate("Status", "Writing Tie Up") + " (" + name + ")");
            WifSection tieUp{"TIEUP"};
            for (int t = 1; t <= plan.treadles; ++t)
                wif.shafts(tieUp, t, d.tieUp->Item(t).treadle, kMaxShaftBits);
        }
        host.ShowStatus(translate("Status", "Writing Warp") + " (" + name + ")");
        WifSection threading{"THREADING"};
        for (int32_t j = 1; j <= d.numWarp; ++j)
            if (const uint8_t shaft = d.warp.value().Item(j).harness; shaft != 0)
                wif.number(threading, j, shaft);
        host.ShowStatus(translate("Status", "Writing Weft") + " (" + name + ")");
        if (plan.treadled) {
            WifSection treadling{"TREADLING"};
            for (size_t j = 0; j < plan.treadleOfPick.size(); ++j)
                if (plan.treadleOfPick[j] != 0)
                    wif.number(treadling, static_cast<int64_t>(j + 1), plan.treadleOfPick[j]);
        } else {
            WifSection liftplan{"LIFTPLAN"};
            for (int32_t j = 1; j <= d.numWeft; ++j)
                wif.shafts(liftplan, j, d.weft.value().Item(j).harness, kMaxShaftBits);
        }
        WifSection warpColors{"WARP COLORS"};
        for (int32_t j = 1; j <= d.numWarp; ++j)
            wif.number(warpColors, j, d.warp.value().Item(j).color + 1);
        WifSection weftColors{"WEFT COLORS"};
        for (int32_t j = 1; j <= d.numWeft; ++j)
            wif.number(weftColors, j, d.weft.value().Item(j).color + 1);
        for (size_t i = 0; i < plan.noteLines.size(); ++i)
            wif.text("NOTES", std::to_string(i + 1), plan.noteLines[i]);

        WriteIniFile(std::move(document), strFName);
        host.ShowStatus("");
    });
}

}  // namespace korvane
