// Writing WIF 1.1, the Weaving Information File of April 20, 1997. Sections
// in the order they first appear in the file:
//   [WIF]            Version, Date, Developers, Source Program, Source Version
//   [CONTENTS]       True/False flags of the sections below
//   [WARP COLORS]    end=colour index + 1, for ends not in colour index 13
//   [WEFT COLORS]    pick=colour index + 1, for picks not in colour index 8
//   [WEAVING]        Shafts, Treadles
//   [WARP], [WEFT]   Threads; Color=14 or 9 (the default colour), with its
//                    red,green,blue when the draft has a palette
//   [TIEUP]          treadle=shaft,shaft,...
//   [THREADING]      end=shaft, for ends on a shaft
//   [TREADLING]      pick=first treadle whose tie-up is the pick's lift
//   [LIFTPLAN]       pick=shaft,shaft,...
//   [COLOR PALETTE]  Entries=16 or 256, Range=0,255
//   [COLOR TABLE]    position=red,green,blue
// The description and the notes are not written. The whole file is built in
// memory and written once. With Options::WifWriteCompat the file is written
// for other programs instead (wif_compat_writer.cpp).

#include "formats/wif/wif_writer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "formats/format_guard.h"
#include "formats/wif/wif_key_writer.h"
#include "model/draft.h"
#include "model/translate.h"
#include "platform/ini_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr const char* kDevelopers = "info@korvane.org";
constexpr const char* kSourceProgram = "Korvane";
constexpr const char* kSourceVersion = "1.0.32";
constexpr int kDefaultWarpPosition = 14;  // colour index 13
constexpr int kDefaultWeftPosition = 9;   // colour index 8
// Ends and picks are counted with a 16-bit number.
constexpr int32_t kMaxEnds = 32767;
// A palette whose colour indexes all lie below 16 is written with 16 colours.
constexpr uint8_t kSmallPaletteMaxIndex = 15;
constexpr int kSmallPalette = 16;
constexpr int kLargePalette = 256;

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

void checkEndNumber(int32_t number) {
    if (number > kMaxEnds) throw std::overflow_error("more than 32767 ends or picks");
}

// True when an end or, failing that, a pick uses a colour index above 15.
bool needsLargePalette(const WV_File& d) {
    if (d.warp)
        for (const WarpData& end : *d.warp)
            if (end.color > kSmallPaletteMaxIndex) return true;
    if (d.weft)
        for (const WeftData& pick : *d.weft)
            if (pick.color > kSmallPaletteMaxIndex) return true;
    return false;
}

}  // namespace

void WriteWifHeader(WifKeyWriter& wif) {
    wif.text("WIF", "Version", "1.1");
    wif.text("WIF", "Date", "April 20, 1997");
    wif.text("WIF", "Developers", kDevelopers);
    wif.text("WIF", "Source Program", kSourceProgram);
    wif.text("WIF", "Source Version", kSourceVersion);
}

bool WV_File::saveWIF11(const std::string& strFName) {
    if (host().options.WifWriteCompat) return SaveWifCompat(*this, strFName);
    return guardFormat(*this, Direction::Writing, [&] {
        const std::string name = GetFileName(strFName);
        host().ShowStatus(translate("Status", "Writing Weaving Information") + " (" + name + ")");
        IniBuilder document;
        WifKeyWriter wif(document);

        WriteWifHeader(wif);

        wif.text("CONTENTS", "Weaving", "True");
        wif.text("CONTENTS", "Warp", "True");
        wif.text("CONTENTS", "Weft", "True");
        wif.text("CONTENTS", "TieUp", trueFalse(hasTieUp));
        wif.text("CONTENTS", "Treadling", trueFalse(hasTieUp));
        if (hasColorPalette) {
            wif.text("CONTENTS", "Color Palette", "True");
            wif.text("CONTENTS", "Color Table", "True");
        }
        wif.text("CONTENTS", "Threading", trueFalse(numWarp >= 1));
        if (numWarp >= 1 && hasColorPalette) {
            wif.text("CONTENTS", "Warp Colors", "True");
            wif.emptySection("WARP COLORS");
        }
        wif.text("CONTENTS", "Liftplan", trueFalse(numWeft >= 1));
        if (numWeft >= 1 && hasColorPalette) {
            wif.text("CONTENTS", "Weft Colors", "True");
            wif.emptySection("WEFT COLORS");
        }

        wif.number("WEAVING", "Shafts", numHarness);
        wif.number("WEAVING", "Treadles", numTieUp);
        WifSection warpSection{"WARP"};
        wif.number(warpSection.name, "Threads", numWarp);
        if (hasColorPalette)
            wif.color(warpSection, "Color", "14", palette.value().Item(kDefaultWarpPosition));
        else
            wif.number(warpSection.name, "Color", kDefaultWarpPosition);
        WifSection weftSection{"WEFT"};
        wif.number(weftSection.name, "Threads", numWeft);
        if (hasColorPalette)
            wif.color(weftSection, "Color", "9", palette.value().Item(kDefaultWeftPosition));
        else
            wif.number(weftSection.name, "Color", kDefaultWeftPosition);

        WifSection tieUpSection{"TIEUP"};
        WifSection threading{"THREADING"};
        WifSection warpColors{"WARP COLORS"};
        WifSection treadling{"TREADLING"};
        WifSection liftplan{"LIFTPLAN"};
        WifSection weftColors{"WEFT COLORS"};
        WifSection colorTable{"COLOR TABLE"};

        if (hasTieUp) {
            host().ShowStatus(translate("Status", "Writing Tie Up") + " (" + name + ")");
            for (int treadle = 1; treadle <= numTieUp; ++treadle)
                wif.shafts(tieUpSection, treadle, tieUp.value().Item(treadle).treadle, numHarness);
        }

        if (numWarp > 0) {
            host().ShowStatus(translate("Status", "Writing Warp") + " (" + name + ")");
            for (int32_t j = 1; j <= numWarp; ++j) {
                checkEndNumber(j);
                const WarpData& end = warp.value().Item(j);
                if (end.harness != 0) wif.number(threading, j, end.harness);
                if (hasColorPalette && end.color != kDefaultEndColor)
                    wif.number(warpColors, j, end.color + 1);
            }
        }

        if (numWeft > 0 && hasTieUp) {
            host().ShowStatus(translate("Status", "Writing Weft") + " (" + name + ")");
            // The tie-up of the treadles in use; there is no treadle after 64.
            std::vector<int32_t> tied;
            for (int treadle = 1; treadle <= std::min<int>(numTieUp, TieUpCol::kTreadles);
                 ++treadle)
                tied.push_back(tieUp.value().Item(treadle).treadle);
            for (int32_t j = 1; j <= numWeft; ++j) {
                checkEndNumber(j);
                const int32_t lift = weft.value().Item(j).harness;
                const auto treadle = std::find(tied.begin(), tied.end(), lift);
                if (treadle != tied.end())
                    wif.number(treadling, j, treadle - tied.begin() + 1);
                else if (numTieUp > TieUpCol::kTreadles)
                    throw std::out_of_range("no treadle after 64");
            }
        }

        if (numWeft > 0) {
            host().ShowStatus(translate("Status", "Writing Weft") + " (" + name + ")");
            for (int32_t j = 1; j <= numWeft; ++j) {
                checkEndNumber(j);
                const WeftData& pick = weft.value().Item(j);
                wif.shafts(liftplan, j, pick.harness, numHarness);
                if (hasColorPalette && pick.color != kDefaultPickColor)
                    wif.number(weftColors, j, pick.color + 1);
            }
        }

        if (hasColorPalette) {
            const int colors = needsLargePalette(*this) ? kLargePalette : kSmallPalette;
            wif.number("COLOR PALETTE", "Entries", colors);
            wif.text("COLOR PALETTE", "Range", "0,255");
            WifText position;
            for (int i = 1; i <= colors; ++i) {
                position.clear();
                wif.color(colorTable, position.number(i).view(), "", palette.value().Item(i));
            }
        }

        WriteIniFile(std::move(document), strFName);
        host().ShowStatus("");
    });
}

}  // namespace korvane
