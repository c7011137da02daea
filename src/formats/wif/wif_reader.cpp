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

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "formats/format_guard.h"
#include "formats/wif/wif_values.h"
#include "model/bit_helpers.h"
#include "model/conversions.h"
#include "model/draft.h"
#include "model/error_codes.h"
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

constexpr const char* kBadVersion = "Incorrect WIF Version";
constexpr const char* kNoWeaving =
    "Korvane cannot convert a WIF file that does not contain a valid [WEAVING] Section";
constexpr const char* kTooManyShafts =
    "Korvane cannot convert a WIF file that contains more that 32 Shafts (Harnesses)";
constexpr const char* kTooManyTreadles =
    "Korvane cannot convert a WIF file that contains more that 64 Treadles";
constexpr const char* kMultipleTreadles =
    "Korvane cannot convert a WIF file that has multiple treadles pressed for a weft thread";

// The values of one WIF file, read as the profile reader gives them.
class WifValues {
  public:
    explicit WifValues(const IniDocument& document) : document_(document) {}

    std::string_view get(std::string_view section, std::string_view key) const {
        return document_.get(section, key);
    }
    IniDocument::SectionRef section(std::string_view name) const {
        return document_.findSection(name);
    }
    std::string_view get(IniDocument::SectionRef section, int32_t key) const {
        char text[16];
        const auto end = std::to_chars(text, text + sizeof text, key).ptr;
        return document_.get(section, std::string_view(text, static_cast<size_t>(end - text)));
    }
    bool flag(std::string_view key) const { return IsWifTrue(get("CONTENTS", key)); }

  private:
    const IniDocument& document_;
};

// The profile reader reads a file it cannot open as empty values.
IniDocument loadDocument(const std::string& path) {
    try {
        return ReadIniFile(path);
    } catch (const FileError&) {
        return IniDocument();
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
    return LeadingByte(text.substr(0, text.find(',')));
}

// A 1-based palette position as a 0-based colour index; a position above 256
// gives the default colour.
uint8_t colorIndexOf(std::string_view text, uint8_t defaultColor) {
    constexpr uint32_t kPositions = 256;
    // Its first comma-separated field (GetField 1).
    const std::string_view field = text.substr(0, text.find(','));
    if (const auto position = PlainLeadingNumber(field)) {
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
// are not read.
void readPalette(WV_File& d, const WifValues& wif, const std::string& upperName) {
    const std::string range(wif.get("COLOR PALETTE", "Range"));
    const int64_t low = LeadingInt32(GetField(range, 1, ","));
    const int64_t scale = ToInt32(static_cast<double>(LeadingInt32(GetField(range, 2, ",")) - low));
    if (scale != kScale6Bit && scale != kScale8Bit && scale != kScale16Bit) {
        paletteMessage(
            d,
            upperName + " contains a custom color palette in a format not supported by Korvane." +
                "\rThe color Palette witll not be converted.",
            MsgIcon::Warning);
        return;
    }
    int16_t colors = LeadingInt16(wif.get("COLOR PALETTE", "Entries"));
    if (colors > kMaxColors) {
        paletteMessage(d,
                       upperName + " contains a custom color palette with more than 256 colors." +
                           "\rKorvane will only convert the first 256 colors",
                       MsgIcon::Information);
        colors = kMaxColors;
    }
    d.hasColorPalette = true;
    d.palette.emplace();
    const auto table = wif.section("COLOR TABLE");
    for (int16_t i = 1; i <= colors; ++i) {
        const std::string_view rgb = wif.get(table, i);
        ColorData& color = d.palette->Item(i);
        color.red = scaledLevel(GetField(rgb, 1, ","), scale);
        color.green = scaledLevel(GetField(rgb, 2, ","), scale);
        color.blue = scaledLevel(GetField(rgb, 3, ","), scale);
    }
}

// [THREADING] and [WARP COLORS], one entry an end.
void readWarp(WV_File& d, const WifValues& wif, bool withColors) {
    d.warp->reserve(static_cast<size_t>(std::min(d.numWarp, kMaxEnds)));
    const auto threading = wif.section("THREADING");
    const auto colors = wif.section("WARP COLORS");
    for (int32_t i = 1; i <= d.numWarp; ++i) {
        checkEndNumber(i);
        const uint8_t shaft = shaftOf(wif.get(threading, i));
        uint8_t color = kDefaultEndColor;
        if (withColors) {
            const std::string_view index = wif.get(colors, i);
            if (!index.empty()) color = colorIndexOf(index, kDefaultEndColor);
        }
        d.warp->Add(shaft, color);
    }
}

// [LIFTPLAN] or, when it is not marked, [TREADLING] through the tie-up; and
// [WEFT COLORS]; one entry a pick.
void readWeft(WV_File& d, const WifValues& wif, bool withLiftplan, bool withColors) {
    d.weft->reserve(static_cast<size_t>(std::min(d.numWeft, kMaxEnds)));
    const auto liftplan = wif.section("LIFTPLAN");
    const auto treadling = wif.section("TREADLING");
    const auto colors = wif.section("WEFT COLORS");
    for (int32_t i = 1; i <= d.numWeft; ++i) {
        checkEndNumber(i);
        int32_t lift = 0;
        if (withLiftplan) {
            const std::string_view shafts = wif.get(liftplan, i);
            if (!shafts.empty()) lift = ListToMask(shafts);
        } else if (const std::string_view treadle = wif.get(treadling, i); !treadle.empty()) {
            if (treadle.find(',') != std::string_view::npos) throw FormatFailure(kMultipleTreadles);
            lift = d.tieUp.value().Item(LeadingInt16(treadle)).treadle;
        }
        uint8_t color = kDefaultPickColor;
        if (withColors) {
            const std::string_view index = wif.get(colors, i);
            if (!index.empty()) color = colorIndexOf(index, kDefaultPickColor);
        }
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

}  // namespace

bool WV_File::loadWIF11(const std::string& strFName) {
    if (!FileExists(strFName)) {
        setError(kErrGeneral, couldNotOpenMessage(strFName));
        return false;
    }
    return guardFormat(*this, Direction::Reading, [&] {
        const std::string name = GetFileName(strFName);
        host().ShowStatus("Reading Weaving Information (" + name + ")");
        const IniDocument document = loadDocument(strFName);
        const WifValues wif(document);

        if (wif.get("WIF", "Version") != kVersion ||
            toUpperAscii(std::string(wif.get("WIF", "Date"))) != kDateUpper)
            throw FormatFailure(kBadVersion);

        const Contents contents(wif);
        if (!contents.weaving) throw FormatFailure(kNoWeaving);

        const int16_t shafts = count16(wif.get("WEAVING", "SHAFTS"));
        if (shafts > kMaxShafts) throw FormatFailure(kTooManyShafts);
        numHarness = ToByte(shafts);
        const int16_t treadles = count16(wif.get("WEAVING", "TREADLES"));
        if (treadles > kMaxTreadles) throw FormatFailure(kTooManyTreadles);
        numTieUp = ToByte(treadles);

        warp.reset();
        numWarp = 0;
        if (contents.warp) {
            warp.emplace();
            numWarp = threads(wif.get("WARP", "THREADS"));
        }
        weft.reset();
        numWeft = 0;
        if (contents.weft) {
            weft.emplace();
            numWeft = threads(wif.get("WEFT", "THREADS"));
        }
        tieUp.reset();
        hasTieUp = contents.tieUp;
        if (hasTieUp) tieUp.emplace();

        hasColorPalette = false;
        palette.reset();
        if (contents.palette && contents.colorTable) {
            host().ShowStatus("Reading Color Palette (" + name + ")");
            readPalette(*this, wif, toUpperAscii(name));
        }
        host().ShowStatus("");

        if (hasTieUp) {
            host().ShowStatus("Reading Tie Up (" + name + ")");
            const auto tieUpSection = wif.section("TIEUP");
            for (int16_t i = 1; i <= numTieUp; ++i) {
                const std::string_view shaftList = wif.get(tieUpSection, i);
                tieUp->Item(i).treadle = shaftList.empty() ? 0 : ListToMask(shaftList);
            }
        }
        if (numWarp != 0) {
            host().ShowStatus("Reading Warp (" + name + ")");
            readWarp(*this, wif, contents.warpColors);
        }
        if (numWeft != 0) {
            host().ShowStatus("Reading Weft (" + name + ")");
            readWeft(*this, wif, contents.liftplan, contents.weftColors);
        }
        if (contents.text) {
            host().ShowStatus("Reading weaving description (" + name + ")");
            const std::string_view title = wif.get("TEXT", "TITLE");
            if (!title.empty()) {
                hasDescription = true;
                description = std::string(title.substr(0, IniDocument::kMaxValueLength));
            }
        }
        if (contents.notes) {
            host().ShowStatus("Reading weaving description (" + name + ")");
            readNotes(*this, wif);
        }
        host().ShowStatus("");
    });
}

}  // namespace korvane
