// Reading WIF 1.1, the Weaving Information File of April 20, 1997: an INI text
// file. The sections and keys used:
//   [WIF]            Version=1.1, Date=April 20, 1997
//   [CONTENTS]       yes/no flags naming the sections that hold data
//   [WEAVING]        Shafts, Treadles
//   [WARP], [WEFT]   Threads
//   [COLOR PALETTE]  Range=lowest,highest level; Entries=number of colours
//   [COLOR TABLE]    colour=red,green,blue
//   [TIEUP]          treadle=shaft,shaft,...
//   [THREADING]      end=shaft (further shafts of an end are ignored)
//   [WARP COLORS]    end=colour (1-based palette position)
//   [LIFTPLAN]       pick=shaft,shaft,...
//   [TREADLING]      pick=treadle (one only)
//   [WEFT COLORS]    pick=colour (1-based palette position)
//   [TEXT]           Title
//   [NOTES]          1 to 100: lines of notes
// Everything else in the file is ignored.
//
// Read for other programs (Options::WifReadCompat, and every .WIFW file): any
// version 1.x and any date; a palette on any scale; [WARP] Color and [WEFT]
// Color as the colour of ends and picks without an entry; several treadles a
// pick; the shaft and treadle counts raised to the highest shaft and treadle
// used; a sinking shed ([WEAVING] Rising Shed=False) turned into lifts; a
// draft whose picks are not each one treadle's tie-up kept as a lift plan
// without the tie-up; what the draft cannot hold (a second shaft on an end,
// shafts above 32, treadles above 64) read as far as it goes and listed in
// losses, one line a kind; every failure named by its section, key and value.
// Other programs write 0 in a treadling list for "no treadle" (skipped, as a
// 0 in a lift plan is), and a [WARP] or [WEFT] Color of 0 or past their
// colour table (the default colour, as a loss).

#include "formats/wif/wif_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "formats/format_guard.h"
#include "formats/read_limits.h"
#include "formats/wif/wif_compat.h"
#include "formats/wif/wif_values.h"
#include "model/bit_helpers.h"
#include "model/conversions.h"
#include "model/draft.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/file_error.h"
#include "platform/ini_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr std::string_view kVersion = "1.1";
constexpr std::string_view kDateUpper = "APRIL 20, 1997";
constexpr int16_t kMaxShafts = 32;
constexpr int16_t kMaxTreadles = 64;
constexpr int32_t kMaxThreads = 65535;
// Ends and picks are counted with a 16-bit number.
constexpr int32_t kMaxEnds = 32767;
constexpr int16_t kMaxColors = 256;
constexpr int kNoteKeys = 100;
// Colour scales, as the difference of the two ends of the range.
constexpr int64_t kScale6Bit = 63;
constexpr int64_t kScale8Bit = 255;
constexpr int64_t kScale16Bit = 65535;
constexpr int kPaletteHelpContext = 1010;
constexpr const char* kAppTitle = "Korvane";

constexpr const char* kBadVersion = KORVANE_TRANSLATE_NOOP("Format", "Incorrect WIF Version");
constexpr const char* kNoWeaving = KORVANE_TRANSLATE_NOOP(
    "Format", "Korvane cannot convert a WIF file that does not contain a valid [WEAVING] Section");
constexpr const char* kTooManyShafts = KORVANE_TRANSLATE_NOOP(
    "Format", "Korvane cannot convert a WIF file that contains more that 32 Shafts (Harnesses)");
constexpr const char* kTooManyTreadles = KORVANE_TRANSLATE_NOOP(
    "Format", "Korvane cannot convert a WIF file that contains more that 64 Treadles");
constexpr const char* kMultipleTreadles = KORVANE_TRANSLATE_NOOP(
    "Format",
    "Korvane cannot convert a WIF file that has multiple treadles pressed for a weft thread");

// The values of one WIF file, read as the profile reader gives them.
class WifValues {
  public:
    explicit WifValues(const IniView& document) : document_(document) {}

    std::string_view get(std::string_view section, std::string_view key) const {
        return document_.get(section, key);
    }
    IniView::SectionRef section(std::string_view name) const { return document_.findSection(name); }
    std::string_view get(IniView::SectionRef section, int32_t key) const {
        return document_.get(section, int64_t{key});
    }
    bool flag(std::string_view key) const { return IsWifTrue(get("CONTENTS", key)); }

  private:
    const IniView& document_;
};

// The profile reader reads a file it cannot open as empty values.
IniView loadDocument(const std::string& path) {
    try {
        return ReadIniView(path);
    } catch (const FileError&) {
        return IniView();
    }
}

// A count: the whole text as a number, rounded.
int16_t count16(std::string_view text) {
    return ToInt16(WholeNumber(text));
}

// Threads of [WARP] or [WEFT], lowered to 65535. A negative count would leave
// the draft's counts out of step with its ends and picks: it is refused.
int32_t threads(std::string_view text) {
    const int32_t n = ToInt32(WholeNumber(text));
    if (n < 0) throw std::out_of_range("negative thread count");
    return n > kMaxThreads ? kMaxThreads : n;
}

// The shaft of an end: the first number of its list, 0 when there is none.
uint8_t shaftOf(std::string_view text) {
    if (text.empty()) return 0;
    // The usual entry: one shaft.
    if (const auto plain = DigitsOnly(text); plain && *plain <= UINT8_MAX)
        return static_cast<uint8_t>(*plain);
    return LeadingByte(text.substr(0, text.find(',')));
}

// A 1-based palette position as a 0-based colour index; a position above 256
// gives the default colour.
uint8_t colorIndexOf(std::string_view text, uint8_t defaultColor) {
    constexpr uint32_t kPositions = 256;
    // Its first comma-separated field (GetField 1); mostly the whole value.
    const auto digits = DigitsOnly(text);
    const std::string_view field = digits ? text : text.substr(0, text.find(','));
    if (const auto position = digits ? digits : PlainLeadingNumber(field)) {
        if (*position == 0) throw std::overflow_error("palette position 0");
        return *position > kPositions ? defaultColor : static_cast<uint8_t>(*position - 1);
    }
    const double index = RoundHalfEven(LeadingNumber(field) - 1);
    if (index > 255) return defaultColor;
    return ToByte(index);
}

// Ends and picks are numbered with 16 bits: end 32768 cannot be reached.
void checkEndNumber(int32_t number) {
    if (number > kMaxEnds) throw std::overflow_error("more than 32767 ends or picks");
}

uint8_t scaledLevel(std::string_view field, int64_t scale) {
    if (scale == kScale6Bit) return DacToByte(LeadingByte(field));
    if (scale == kScale8Bit) return LeadingByte(field);
    return WordToByte(LeadingInt32(field));
}

// The flags of [CONTENTS] this reader uses (THREADING and TREADLING change
// nothing: threading is looked for whenever there are ends, treadling
// whenever the lift plan is not marked).
struct Contents {
    explicit Contents(const WifValues& wif)
        : weaving(wif.flag("WEAVING")),
          warp(wif.flag("WARP")),
          warpColors(wif.flag("WARP COLORS")),
          weft(wif.flag("WEFT")),
          weftColors(wif.flag("WEFT COLORS")),
          liftplan(wif.flag("LIFTPLAN")),
          tieUp(wif.flag("TIEUP")),
          palette(wif.flag("COLOR PALETTE")),
          colorTable(wif.flag("COLOR TABLE")),
          text(wif.flag("TEXT")),
          notes(wif.flag("NOTES")) {}
    bool weaving, warp, warpColors, weft, weftColors, liftplan, tieUp, palette, colorTable, text,
        notes;
};

void paletteMessage(WV_File& d, const std::string& text, MsgIcon icon) {
    d.host().questions().messageBox(
        MessageBox{text, kAppTitle, icon, MsgButtons::Ok, kPaletteHelpContext, {}, {}});
}

// [COLOR PALETTE] and [COLOR TABLE]: colours on a scale of 0 to 63, 255 or
// 65535 (only the difference of the two ends of Range counts); other scales
// are not read. The number of colours read, 0 when the palette is not read.
int16_t readPalette(WV_File& d, const WifValues& wif, const std::string& upperName, bool compat) {
    const std::string range(wif.get("COLOR PALETTE", "Range"));
    // Other programs: any scale low..high with high above low.
    const double compatLow = LeadingNumber(GetField(range, 1, ","));
    const double compatHigh = LeadingNumber(GetField(range, 2, ","));
    const bool compatScale =
        compat && std::isfinite(compatLow) && std::isfinite(compatHigh) && compatHigh > compatLow;
    int64_t scale = 0;
    if (!compat) {
        const int64_t low = LeadingInt32(GetField(range, 1, ","));
        scale = ToInt32(static_cast<double>(LeadingInt32(GetField(range, 2, ",")) - low));
    }
    if (!compatScale && scale != kScale6Bit && scale != kScale8Bit && scale != kScale16Bit) {
        paletteMessage(d,
                       withArgument(translate("Format",
                                              "%1 contains a custom color palette in a format not "
                                              "supported by Korvane.\rThe color Palette witll not "
                                              "be converted."),
                                    upperName),
                       MsgIcon::Warning);
        return 0;
    }
    const std::string_view entries = wif.get("COLOR PALETTE", "Entries");
    int16_t colors = 0;
    if (!compat) {
        colors = LeadingInt16(entries);
    } else {
        const double n = RoundHalfEven(LeadingNumber(entries));
        colors = n < 0 ? 0 : n > kMaxColors ? kMaxColors + 1 : static_cast<int16_t>(n);
    }
    if (colors > kMaxColors) {
        paletteMessage(d,
                       withArgument(translate("Format",
                                              "%1 contains a custom color palette with more than "
                                              "256 colors.\rKorvane will only convert the first "
                                              "256 colors"),
                                    upperName),
                       MsgIcon::Information);
        colors = kMaxColors;
    }
    d.hasColorPalette = true;
    d.palette.emplace();
    const auto table = wif.section("COLOR TABLE");
    for (int16_t i = 1; i <= colors; ++i) {
        const std::string_view rgb = wif.get(table, i);
        ColorData& color = d.palette->Item(i);
        if (compatScale) {
            color.red = scaleLevel(GetField(rgb, 1, ","), compatLow, compatHigh);
            color.green = scaleLevel(GetField(rgb, 2, ","), compatLow, compatHigh);
            color.blue = scaleLevel(GetField(rgb, 3, ","), compatLow, compatHigh);
            continue;
        }
        color.red = scaledLevel(GetField(rgb, 1, ","), scale);
        color.green = scaledLevel(GetField(rgb, 2, ","), scale);
        color.blue = scaledLevel(GetField(rgb, 3, ","), scale);
    }
    return colors;
}

// What a file read for other programs loses, one line a kind, in the order
// the sections are read.
constexpr const char* kShaftsAbove32 = KORVANE_TRANSLATE_NOOP("Format", "shafts above 32 dropped");
constexpr const char* kTreadlesAbove64 =
    KORVANE_TRANSLATE_NOOP("Format", "treadles above 64 dropped");
constexpr const char* kColorsAbove256 =
    KORVANE_TRANSLATE_NOOP("Format", "colours above 256 dropped, the default colour used");

struct CompatLosses {
    WifLossTally tieUpShafts{"TIEUP", kShaftsAbove32, Counted::Treadle};
    WifLossTally tieUpTreadles{"TIEUP", kTreadlesAbove64, Counted::Treadle};
    WifLossTally secondShafts{"THREADING",
                              KORVANE_TRANSLATE_NOOP("Format", "ends on a second shaft dropped"),
                              Counted::End};
    WifLossTally threadingShafts{"THREADING", kShaftsAbove32, Counted::End};
    WifLossTally warpColors{"WARP COLORS", kColorsAbove256, Counted::End};
    WifLossTally liftplanShafts{"LIFTPLAN", kShaftsAbove32, Counted::Pick};
    WifLossTally treadlingTreadles{"TREADLING", kTreadlesAbove64, Counted::Pick};
    WifLossTally weftColors{"WEFT COLORS", kColorsAbove256, Counted::Pick};

    void report(WV_File& d) const {
        for (const WifLossTally* t :
             {&tieUpShafts, &tieUpTreadles, &secondShafts, &threadingShafts, &warpColors,
              &liftplanShafts, &treadlingTreadles, &weftColors})
            t->report(d);
    }
};

// How one file is read: as the standard says, or as other programs write it.
struct Reading {
    const WifValues& wif;
    bool compat = false;
    // Colours of ends and picks without an entry of their own.
    uint8_t endColor = kDefaultEndColor;
    uint8_t pickColor = kDefaultPickColor;
    // The highest shaft an end, a treadle or a pick uses.
    int highestShaft = 0;
    // The highest treadle (up to 64) the tie-up or the treadling uses.
    int highestTreadle = 0;
    // [WEAVING] Treadles as the file gives it, above 64 too.
    int32_t treadlesInFile = 0;
    // The colours of the file's [COLOR TABLE] read, 0 when none is.
    int16_t tableColors = 0;
    CompatLosses losses;
};

WifPlace placeOf(std::string_view section, int32_t key, std::string_view value) {
    return WifPlace{section, {}, value, key};
}

// The shaft of an end read for other programs: its first item; further
// shafts and shafts above 32 are losses.
uint8_t compatShaftOf(Reading& r, int32_t end, std::string_view text) {
    bool more = false;
    const auto plain = DigitsOnly(text);  // the usual entry: one shaft
    const std::string_view first = plain ? text : firstListItem(text, &more);
    if (first.empty()) return 0;
    const WifPlace place = placeOf("THREADING", end, text);
    const double shaft = plain ? *plain : compatNumber(first);
    if (shaft < 0) failAt(place, translate("Format", "shaft numbers start at 1"));
    if (more) r.losses.secondShafts.note(end, place);
    if (shaft > kMaxShafts) {
        r.losses.threadingShafts.note(end, place);
        return 0;
    }
    r.highestShaft = std::max(r.highestShaft, static_cast<int>(shaft));
    return static_cast<uint8_t>(shaft);
}

uint8_t colorOf(Reading& r, std::string_view section, int32_t i, std::string_view text,
                uint8_t defaultColor) {
    if (text.empty()) return defaultColor;
    if (r.compat) {
        WifLossTally& above256 =
            section == "WARP COLORS" ? r.losses.warpColors : r.losses.weftColors;
        return compatColorIndex(placeOf(section, i, text), i, above256, defaultColor);
    }
    return colorIndexOf(text, defaultColor);
}

// [THREADING] and [WARP COLORS], one entry an end.
void readWarp(WV_File& d, Reading& r, bool withColors) {
    const WifValues& wif = r.wif;
    d.warp->reserve(static_cast<size_t>(std::min(d.numWarp, kMaxEnds)));
    const auto threading = wif.section("THREADING");
    const auto colors = wif.section("WARP COLORS");
    for (int32_t i = 1; i <= d.numWarp; ++i) {
        checkEndNumber(i);
        const std::string_view shaftText = wif.get(threading, i);
        const uint8_t shaft = r.compat ? compatShaftOf(r, i, shaftText) : shaftOf(shaftText);
        const uint8_t color =
            withColors ? colorOf(r, "WARP COLORS", i, wif.get(colors, i), r.endColor) : r.endColor;
        d.warp->Add(shaft, color);
    }
}

// The lift of a pick read for other programs: the union of the tie-ups of
// its treadles.
int32_t compatTreadlesLift(WV_File& d, Reading& r, int32_t pick, std::string_view text) {
    const WifPlace place = placeOf("TREADLING", pick, text);
    int32_t lift = 0;
    bool dropped = false;
    for (const std::string_view item : listItems(text)) {
        const double treadle = compatNumber(item);
        // 0 is no treadle (written so by converters of lists that hold it).
        if (treadle == 0 && startsWithNumber(item)) continue;
        if (treadle < 1) failAt(place, translate("Format", "treadle numbers start at 1"));
        if (!d.tieUp)
            failAt(place, translate("Format", "treadles need a tie-up, and [CONTENTS] marks none"));
        if (treadle > TieUpCol::kTreadles) {
            dropped = true;
            continue;
        }
        const auto t = static_cast<int16_t>(treadle);
        lift |= d.tieUp->Item(t).treadle;
        r.highestTreadle = std::max<int>(r.highestTreadle, t);
    }
    if (dropped) r.losses.treadlingTreadles.note(pick, place);
    return lift;
}

// [LIFTPLAN] or, when it is not marked, [TREADLING] through the tie-up; and
// [WEFT COLORS]; one entry a pick.
void readWeft(WV_File& d, Reading& r, bool withLiftplan, bool withColors) {
    const WifValues& wif = r.wif;
    d.weft->reserve(static_cast<size_t>(std::min(d.numWeft, kMaxEnds)));
    const auto liftplan = wif.section("LIFTPLAN");
    const auto treadling = wif.section("TREADLING");
    const auto colors = wif.section("WEFT COLORS");
    for (int32_t i = 1; i <= d.numWeft; ++i) {
        checkEndNumber(i);
        int32_t lift = 0;
        if (withLiftplan) {
            const std::string_view shafts = wif.get(liftplan, i);
            if (r.compat)
                lift = compatShaftMask(placeOf("LIFTPLAN", i, shafts), i, r.losses.liftplanShafts,
                                       r.highestShaft);
            else if (!shafts.empty())
                lift = ListToMask(shafts);
        } else if (const std::string_view treadle = wif.get(treadling, i); !treadle.empty()) {
            if (r.compat) {
                lift = compatTreadlesLift(d, r, i, treadle);
            } else {
                if (treadle.find(',') != std::string_view::npos)
                    throw FormatFailure(kMultipleTreadles);
                lift = d.tieUp.value().Item(LeadingInt16(treadle)).treadle;
            }
        }
        const uint8_t color = withColors
                                  ? colorOf(r, "WEFT COLORS", i, wif.get(colors, i), r.pickColor)
                                  : r.pickColor;
        d.weft->Add(lift, color);
    }
}

// [NOTES] 1 to 100, each line followed by CR LF.
void readNotes(WV_File& d, const WifValues& wif) {
    d.hasNotes = true;
    d.notes.clear();
    const auto lines = wif.section("NOTES");
    for (int16_t i = 1; i <= kNoteKeys; ++i) {
        const std::string_view line = wif.get(lines, i);
        if (!line.empty()) {
            d.notes += line;
            d.notes += "\r\n";
        }
    }
    if (d.notes.empty()) d.hasNotes = false;
}

// Version 1.x: "1." and digits.
bool isVersion1(std::string_view version) {
    return version.size() > 2 && version.substr(0, 2) == "1." &&
           version.find_first_not_of("0123456789", 2) == std::string_view::npos;
}

// [WEAVING] Shafts or Treadles: above the limit the draft keeps the limit
// when read for other programs (what lies above it is a loss only when an
// end, a treadle or a pick uses it); inFile is the count as the file gives it.
uint8_t readLimitedCount(const Reading& r, std::string_view key, int16_t limit, const char* tooMany,
                         int32_t* inFile = nullptr) {
    const std::string_view text = r.wif.get("WEAVING", key);
    if (!r.compat) {
        const int16_t n = count16(text);
        if (n > limit) throw FormatFailure(tooMany);
        return ToByte(n);
    }
    const int32_t n = compatCount(WifPlace{"WEAVING", key, text});
    if (inFile) *inFile = n;
    return static_cast<uint8_t>(std::min<int32_t>(n, limit));
}

// [TIEUP] read for other programs: every treadle up to 64, so that a treadle
// above [WEAVING] Treadles lifts its shafts (the treadle count is raised to
// it); a treadle above 64 given in the file is a loss.
void readCompatTieUp(WV_File& d, Reading& r) {
    const auto section = r.wif.section("TIEUP");
    for (int16_t i = 1; i <= TieUpCol::kTreadles; ++i) {
        const std::string_view shafts = r.wif.get(section, i);
        if (firstListItem(shafts).empty()) continue;
        d.tieUp->Item(i).treadle =
            compatShaftMask(placeOf("TIEUP", i, shafts), i, r.losses.tieUpShafts, r.highestShaft);
        r.highestTreadle = i;
    }
    for (int32_t i = TieUpCol::kTreadles + 1; i <= r.treadlesInFile; ++i)
        if (const std::string_view shafts = r.wif.get(section, i); !firstListItem(shafts).empty())
            r.losses.tieUpTreadles.note(i, placeOf("TIEUP", i, shafts));
}

// A sinking shed read for other programs: the tie-up and the picks name the
// shafts that sink; the draft holds the shafts lifted.
void liftSinkingShed(WV_File& d) {
    if (d.tieUp)
        for (int16_t t = 1; t <= d.numTieUp; ++t)
            d.tieUp->Item(t).treadle = static_cast<int32_t>(
                LiftOfSinking(static_cast<uint32_t>(d.tieUp->Item(t).treadle), d.numHarness));
    if (d.weft)
        for (WeftData& pick : *d.weft)
            pick.harness = static_cast<int32_t>(
                LiftOfSinking(static_cast<uint32_t>(pick.harness), d.numHarness));
    NoteSinkingShed(d);
}

// tooMany: marked for the catalogues, "Korvane reads at most 32767 ends".
int32_t readThreads(const Reading& r, std::string_view section, const char* tooMany) {
    const std::string_view text = r.wif.get(section, "Threads");
    if (!r.compat) return threads(text);
    const WifPlace place{section, "Threads", text};
    if (text.empty()) failAt(place, translate("Format", "missing"));
    double n = 0;
    try {
        n = RoundHalfEven(WholeNumber(text));
    } catch (const std::invalid_argument&) {
        failAt(place, translate("Format", "not a number"));
    }
    if (n < 0) failAt(place, translate("Format", "a count cannot be negative"));
    if (n > kMaxEnds) failAt(place, translateMarked("Format", tooMany));
    return static_cast<int32_t>(n);
}

// [WARP] Color or [WEFT] Color: the colour of ends or picks without an entry.
uint8_t defaultColorOf(WV_File& d, const Reading& r, std::string_view section,
                       uint8_t defaultColor) {
    const std::string_view text = r.wif.get(section, "Color");
    if (text.empty()) return defaultColor;
    return compatMainColorIndex(d, WifPlace{section, "Color", text}, r.tableColors, defaultColor);
}

}  // namespace

namespace {

// Reads the WIF document that load gives; name is the file's name for the
// status line and messages.
bool readWif(WV_File& d, const std::string& name, bool compat,
             const std::function<IniView()>& load) {
    Host& host = d.host();
    return guardFormat(d, Direction::Reading, [&] {
        host.ShowStatus(translate("Status", "Reading Weaving Information") + " (" + name + ")");
        const IniView document = load();
        const WifValues wif(document);
        Reading r{wif, compat, kDefaultEndColor, kDefaultPickColor, 0, 0, 0, 0, {}};
        d.losses.clear();

        const std::string_view version = wif.get("WIF", "Version");
        if (compat) {
            if (!isVersion1(version))
                failAt(WifPlace{"WIF", "Version", version},
                       translate("Format", "Korvane reads WIF 1.x only"));
        } else if (version != kVersion ||
                   toUpperAscii(std::string(wif.get("WIF", "Date"))) != kDateUpper) {
            throw FormatFailure(kBadVersion);
        }

        const Contents contents(wif);
        if (!contents.weaving) {
            if (compat)
                failAt(WifPlace{"CONTENTS", "Weaving", wif.get("CONTENTS", "Weaving")},
                       translate("Format", "not marked true: the file holds no weaving"));
            throw FormatFailure(kNoWeaving);
        }

        d.numHarness = readLimitedCount(r, "Shafts", kMaxShafts, kTooManyShafts);
        d.numTieUp =
            readLimitedCount(r, "Treadles", kMaxTreadles, kTooManyTreadles, &r.treadlesInFile);

        d.warp.reset();
        d.numWarp = 0;
        if (contents.warp) {
            d.warp.emplace();
            d.numWarp = readThreads(
                r, "WARP", KORVANE_TRANSLATE_NOOP("Format", "Korvane reads at most 32767 ends"));
        }
        d.weft.reset();
        d.numWeft = 0;
        if (contents.weft) {
            d.weft.emplace();
            d.numWeft = readThreads(
                r, "WEFT", KORVANE_TRANSLATE_NOOP("Format", "Korvane reads at most 32767 picks"));
        }
        // Ends and picks are counted with 16 bits: a larger count is refused
        // before any entry is read.
        checkEndNumber(d.numWarp);
        checkEndNumber(d.numWeft);
        d.tieUp.reset();
        d.hasTieUp = contents.tieUp;
        if (d.hasTieUp) d.tieUp.emplace();

        d.hasColorPalette = false;
        d.palette.reset();
        if (contents.palette && contents.colorTable) {
            host.ShowStatus(translate("Status", "Reading Color Palette") + " (" + name + ")");
            r.tableColors = readPalette(d, wif, toUpperAscii(name), compat);
        }
        host.ShowStatus("");
        if (compat) {
            r.endColor = defaultColorOf(d, r, "WARP", kDefaultEndColor);
            r.pickColor = defaultColorOf(d, r, "WEFT", kDefaultPickColor);
        }

        if (d.hasTieUp) {
            host.ShowStatus(translate("Status", "Reading Tie Up") + " (" + name + ")");
            if (compat) {
                readCompatTieUp(d, r);
            } else {
                const auto tieUpSection = wif.section("TIEUP");
                for (int16_t i = 1; i <= d.numTieUp; ++i) {
                    const std::string_view shaftList = wif.get(tieUpSection, i);
                    d.tieUp->Item(i).treadle = shaftList.empty() ? 0 : ListToMask(shaftList);
                }
            }
        }
        if (d.numWarp != 0) {
            host.ShowStatus(translate("Status", "Reading Warp") + " (" + name + ")");
            readWarp(d, r, contents.warpColors);
        }
        if (d.numWeft != 0) {
            host.ShowStatus(translate("Status", "Reading Weft") + " (" + name + ")");
            readWeft(d, r, contents.liftplan, contents.weftColors);
        }
        if (compat) {
            // Nothing is dropped later for lying above the shaft or treadle count.
            d.numHarness = static_cast<uint8_t>(std::max<int>(d.numHarness, r.highestShaft));
            d.numTieUp = static_cast<uint8_t>(std::max<int>(d.numTieUp, r.highestTreadle));
            r.losses.report(d);
            if (IsWifFalse(wif.get("WEAVING", "Rising Shed"))) liftSinkingShed(d);
            KeepTieUpOnlyIfItWeavesEveryPick(d);
        }
        if (contents.text) {
            host.ShowStatus(translate("Status", "Reading weaving description") + " (" + name + ")");
            const std::string_view title = wif.get("TEXT", "TITLE");
            if (!title.empty()) {
                d.hasDescription = true;
                d.description = std::string(title.substr(0, IniDocument::kMaxValueLength));
            }
        }
        if (contents.notes) {
            host.ShowStatus(translate("Status", "Reading weaving description") + " (" + name + ")");
            readNotes(d, wif);
        }
        host.ShowStatus("");
    });
}

}  // namespace

bool LoadWif(WV_File& d, const std::string& strFName, bool compat) {
    if (!FileExists(strFName)) {
        d.setError(kErrGeneral, couldNotOpenMessage(strFName));
        return false;
    }
    return readWif(d, GetFileName(strFName), compat, [&] { return loadDocument(strFName); });
}

bool LoadWifText(WV_File& d, std::string text, const std::string& name) {
    return readWif(d, name, true, [&] { return IniView(std::string_view(text)); });
}

bool WV_File::loadWIF11(const std::string& strFName) {
    return LoadWif(*this, strFName, host().options.WifReadCompat);
}

}  // namespace korvane
