// Reads a WeavePoint .wpo draft; the layout is in wpo_layout.h. Every block
// is checked against the length of the file before it is read.
//
// The threading and the colour lists cover WeavePoint's whole canvas; the
// draft is recovered from them: its ends run to the last threaded end or the
// last end whose colour differs from the colour that fills the rest of the
// list, whichever is later (picks likewise).

#include "formats/wpo/wpo_reader.h"

#include <algorithm>
#include <vector>

#include "formats/format_guard.h"
#include "formats/read_limits.h"
#include "formats/wpo/wpo_layout.h"
#include "model/bit_helpers.h"
#include "model/cp1252.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/input_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace wpo {

std::string_view Cursor::take(size_t n, const char* block) {
    if (n > remaining())
        throw FormatFailure(errorText(translate("Format", "%1: the file ends inside the %2"),
                                      {label_, translateMarked("Format", block)}));
    const std::string_view bytes = data_.substr(pos_, n);
    pos_ += n;
    return bytes;
}

std::string_view Cursor::list(size_t size, const char* block, uint16_t* n) {
    *n = count(block);
    return take(size * *n, block);
}

}  // namespace wpo

namespace {

using namespace wpo;

// The blocks of the file, as a refusal names them.
constexpr const char* kHeaderBlock = KORVANE_TRANSLATE_NOOP("Format", "header");
constexpr const char* kThreadingBlock = KORVANE_TRANSLATE_NOOP("Format", "threading");
constexpr const char* kWarpColorsBlock = KORVANE_TRANSLATE_NOOP("Format", "warp colours");
constexpr const char* kWeftColorsBlock = KORVANE_TRANSLATE_NOOP("Format", "weft colours");
constexpr const char* kLiftPlanBlock = KORVANE_TRANSLATE_NOOP("Format", "lift plan");
constexpr const char* kTieUpBlock = KORVANE_TRANSLATE_NOOP("Format", "tie-up");
constexpr const char* kTreadlingBlock = KORVANE_TRANSLATE_NOOP("Format", "treadling");
constexpr const char* kGridsBlock = KORVANE_TRANSLATE_NOOP("Format", "translation grids");
constexpr const char* kPaletteBlock = KORVANE_TRANSLATE_NOOP("Format", "palette");
constexpr const char* kNotesBlock = KORVANE_TRANSLATE_NOOP("Format", "notes");

uint8_t at(std::string_view bytes, size_t i) {
    return static_cast<uint8_t>(bytes[i]);
}

// The little-endian mask of `size` bytes at bytes[offset]: bits below
// min(bits, 32) are kept; a set bit from 32 to `bits` sets *above32; bits
// from `bits` on (a damaged file) are ignored.
uint32_t maskAt(std::string_view bytes, size_t offset, size_t size, int bits, bool* above32) {
    uint32_t mask = 0;
    for (size_t k = 0; k < size; ++k) {
        const uint8_t b = at(bytes, offset + k);
        for (int bit = 0; bit < 8; ++bit) {
            const int index = static_cast<int>(8 * k) + bit;
            if (!(b & (1 << bit)) || index >= bits) continue;
            if (index < kRecordShafts)
                mask |= uint32_t{1} << index;
            else
                *above32 = true;
        }
    }
    return mask;
}

// How many threads of a canvas list are the draft: the used count, or the
// last thread whose colour differs from the colour filling the list's end.
size_t draftLength(size_t used, std::string_view colors) {
    size_t last = 0;
    for (size_t i = colors.size(); i > 0; --i) {
        if (colors[i - 1] != colors.back()) {
            last = i;
            break;
        }
    }
    return std::max(used, last);
}

// The colour of 0-based thread i: its byte, past the list the list's last.
uint8_t colorOf(std::string_view colors, size_t i, uint8_t none) {
    if (colors.empty()) return none;
    return at(colors, std::min(i, colors.size() - 1));
}

}  // namespace

bool loadWPO(WV_File& d, const std::string& strFName) {
    if (!FileExists(strFName)) {
        d.setError(kErrGeneral, couldNotOpenMessage(strFName));
        return false;
    }
    return guardFormat(d, Direction::Reading, [&] {
        const std::string name = GetFileName(strFName);
        const std::string label = toUpperAscii(name);
        // A refusal: the translated text with the arguments, the file's label first.
        const auto fail = [](const std::string& translated,
                             std::initializer_list<std::string> arguments) {
            throw FormatFailure(errorText(translated, arguments));
        };
        d.host().ShowStatus(translate("Status", "Reading Weaving Information") + " (" + name + ")");
        InputFile file(strFName);
        CheckDraftFileSize(file.length(), kMaxWpoBytes, label);
        const std::string data = file.readAll();
        Cursor in(data, label);

        if (data.empty() || at(data, 0) != kSignature)
            fail(translate("Format", "%1 is not a WeavePoint file"), {label});
        const std::string_view header = in.take(kHeaderSize, kHeaderBlock);
        const uint8_t version = at(header, kVersionOffset);
        const uint8_t type = at(header, kTypeOffset);
        const int shafts = at(header, kShaftsOffset);
        const int treadles = at(header, kTreadlesOffset);
        const bool sinking = at(header, kShedOffset) != 0;
        if (version == 0)
            fail(translate("Format", "%1: unknown WeavePoint file version 0"), {label});
        if (type < kTypeLiftPlan || type > kTypeTieUpSeveral)
            fail(translate("Format", "%1: unknown WeavePoint file type %2"),
                 {label, std::to_string(type)});
        if (version > kLastKnownVersion)
            d.losses.push_back(
                lossLine(translate("Format", "file version %1, newer than 7: read as version 7"),
                         {std::to_string(version)}));

        // Threading and the colours of the canvas.
        d.host().ShowStatus(translate("Status", "Reading Warp") + " (" + name + ")");
        uint16_t n = 0;
        const std::string_view threading = in.list(1, kThreadingBlock, &n);
        const std::string_view warpColors = in.list(1, kWarpColorsBlock, &n);
        const std::string_view weftColors = in.list(1, kWeftColorsBlock, &n);

        // The weaving: a lift plan, or a tie-up with a treadling.
        d.host().ShowStatus(translate("Status", "Reading Weft") + " (" + name + ")");
        const size_t shaftBytes = static_cast<size_t>((shafts + 7) / 8);
        const size_t treadleBytes = static_cast<size_t>((treadles + 7) / 8);
        bool above32 = false;
        std::vector<uint32_t> tieUp;
        std::vector<uint32_t> lifts;
        if (type == kTypeLiftPlan) {
            const std::string_view plan = in.list(shaftBytes, kLiftPlanBlock, &n);
            lifts.reserve(n);
            for (size_t p = 0; p < n; ++p)
                lifts.push_back(maskAt(plan, p * shaftBytes, shaftBytes, shafts, &above32));
        } else {
            const std::string_view tie = in.take(shaftBytes * treadles, kTieUpBlock);
            for (size_t t = 0; t < static_cast<size_t>(treadles); ++t)
                tieUp.push_back(maskAt(tie, t * shaftBytes, shaftBytes, shafts, &above32));
            const size_t pickBytes = type == kTypeTieUp ? 1 : treadleBytes;
            const std::string_view treadling = in.list(pickBytes, kTreadlingBlock, &n);
            lifts.reserve(n);
            for (size_t p = 0; p < n; ++p) {
                uint32_t lift = 0;
                for (size_t k = 0; k < 8 * pickBytes; ++k) {
                    // 101: the byte is a treadle number; 102: bit k is treadle k + 1.
                    const uint8_t b = at(treadling, p * pickBytes + k / 8);
                    const int treadle =
                        type == kTypeTieUp ? (k == 0 ? b : 0) : ((b >> (k % 8)) & 1) * (int(k) + 1);
                    if (treadle == 0) continue;
                    if (treadle > treadles)
                        fail(translate("Format",
                                       "%1: pick %2 presses treadle %3, above the %4 treadles of "
                                       "the draft"),
                             {label, std::to_string(p + 1), std::to_string(treadle),
                              std::to_string(treadles)});
                    lift |= tieUp[static_cast<size_t>(treadle - 1)];
                }
                lifts.push_back(lift);
            }
        }
        in.take(kGridBytes, kGridsBlock);

        // Palette: N, then N + 1 colours.
        d.host().ShowStatus(translate("Status", "Reading Color Palette") + " (" + name + ")");
        const size_t colors = size_t{in.byte(kPaletteBlock)} + 1;
        const std::string_view levels = in.take(3 * colors, kPaletteBlock);
        d.palette.emplace();
        d.hasColorPalette = true;
        // Levels of 0-63 before version 4; one above 63 (the FF FF FF after
        // the colours, in the newer files) is taken as 63.
        size_t firstOverLevel = 0;
        for (size_t c = 0; c < colors; ++c) {
            ColorData& color = d.palette->Item(static_cast<int64_t>(c) + 1);
            uint8_t* channels[] = {&color.red, &color.green, &color.blue};
            for (size_t i = 0; i < 3; ++i) {
                const uint8_t level = at(levels, 3 * c + i);
                if (version >= kFirst8BitPaletteVersion) {
                    *channels[i] = level;
                } else {
                    if (level > kMaxDacLevel && firstOverLevel == 0) firstOverLevel = c + 1;
                    *channels[i] = DacToByte(std::min<uint8_t>(level, kMaxDacLevel));
                }
            }
        }
        if (firstOverLevel != 0 && firstOverLevel < colors)
            d.losses.push_back(lossLine(
                translate("Format", "palette levels above 63 read as 63, the first in colour %1"),
                {std::to_string(firstOverLevel - 1)}));

        // The draft inside the canvas.
        const size_t ends = draftLength(threading.size(), warpColors);
        const size_t picks = draftLength(lifts.size(), weftColors);
        if (warpColors.size() > ends)
            d.losses.push_back(lossLine(translate("Format", "canvas of %1 ends, draft of %2"),
                                        {std::to_string(warpColors.size()), std::to_string(ends)}));
        if (weftColors.size() > picks)
            d.losses.push_back(
                lossLine(translate("Format", "canvas of %1 picks, draft of %2"),
                         {std::to_string(weftColors.size()), std::to_string(picks)}));
        // beyond: marked for the catalogues, "%1: end %2 has colour %3, ...".
        const auto checkColor = [&](uint8_t color, const char* beyond, size_t i) {
            if (color >= colors)
                fail(translateMarked("Format", beyond),
                     {label, std::to_string(i + 1), std::to_string(color), std::to_string(colors)});
            return color;
        };

        int highestShaft = shafts;
        LossTally dropped;
        d.numWarp = static_cast<int32_t>(ends);
        d.warp.emplace();
        d.warp->reserve(ends);
        for (size_t j = 0; j < ends; ++j) {
            uint8_t shaft = j < threading.size() ? at(threading, j) : 0;
            highestShaft = std::max<int>(highestShaft, shaft);
            if (shaft > kRecordShafts) {
                dropped.note(static_cast<int64_t>(j) + 1);
                shaft = 0;
            }
            d.warp->Add(shaft, checkColor(colorOf(warpColors, j, kDefaultEndColor),
                                          KORVANE_TRANSLATE_NOOP(
                                              "Format",
                                              "%1: end %2 has colour %3, beyond the palette of "
                                              "%4 colours"),
                                          j));
        }
        d.numHarness = static_cast<uint8_t>(std::min<int>(highestShaft, kRecordShafts));
        if (highestShaft > kRecordShafts)
            d.losses.push_back(lossLine(translate("Format", "%1 shafts: shafts above 32 dropped"),
                                        {std::to_string(highestShaft)}));
        if (dropped.any())
            d.losses.push_back(dropped.line(
                KORVANE_TRANSLATE_NOOP("Format", "a shaft above 32 dropped"), Counted::End));
        if (above32 && highestShaft <= kRecordShafts)
            d.losses.push_back(
                lossLine(translate("Format", "shafts above 32 dropped from the lifts")));

        d.numWeft = static_cast<int32_t>(picks);
        d.weft.emplace();
        d.weft->reserve(picks);
        for (size_t p = 0; p < picks; ++p) {
            uint32_t lift = p < lifts.size() ? lifts[p] : 0;
            if (sinking) lift = LiftOfSinking(lift, highestShaft);
            d.weft->Add(static_cast<int32_t>(lift),
                        checkColor(colorOf(weftColors, p, kDefaultPickColor),
                                   KORVANE_TRANSLATE_NOOP("Format",
                                                          "%1: pick %2 has colour %3, beyond the "
                                                          "palette of %4 colours"),
                                   p));
        }
        if (type != kTypeLiftPlan) StoreTieUp(d, tieUp, treadles, sinking, highestShaft);
        if (sinking) NoteSinkingShed(d);
        KeepTieUpOnlyIfItWeavesEveryPick(d);

        // No title is stored: the file name stands for it. Notes follow the
        // palette when their length fits the file.
        d.hasDescription = true;
        d.setDescription(FileNameText(GetBaseName(name)));
        if (in.remaining() >= 2) {
            const uint16_t length = in.count(kNotesBlock);
            if (length <= in.remaining()) {
                d.notes = std::string(in.take(length, kNotesBlock));
                d.hasNotes = !d.notes.empty();
            } else {
                d.losses.push_back(lossLine(translate(
                    "Format", "notes: their length runs past the end of the file; not read")));
            }
        }
        d.host().ShowStatus("");
    });
}

}  // namespace korvane
