/*
 * Reads the colour sections of a .dtx document into a draft. ReadColors parses each palette line
 * as r,g,b and copies at most kRecordColors of them into the draft's 1-based palette. It then
 * reads the warp and weft index lists, bounded by the full palette size, and gives every end and
 * pick a colour. A malformed line or an out-of-range index is reported to the Failer, and a
 * palette longer than the record adds a loss line.
 */
#include "formats/dtx/dtx_colors.h"

#include <algorithm>

#include "formats/read_limits.h"
#include "model/translate.h"

namespace korvane::dtx {

namespace {

// With a palette but no list, ends take index 0 and picks index 1. Without any palette, the 15 and
// 12 below are used.
constexpr uint8_t kEndColorWithoutList = 0;
constexpr uint8_t kPickColorWithoutList = 1;
constexpr uint8_t kEndColorWithoutPalette = 15;   // white in the default palette
constexpr uint8_t kPickColorWithoutPalette = 12;  // blue in the default palette
constexpr int64_t kMaxLevel = 255;

// Accepts exactly three comma-separated whole numbers, each 0 to kMaxLevel, with blanks allowed
// around each number.
std::optional<ColorData> parseColor(const std::string& line) {
    int64_t levels[3];
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t comma = line.find(',', start);
        // The first two parts must end at a comma and the third must not, so both "1,2" and
        // "1,2,3,4" fail.
        if ((i < 2) != (comma != std::string::npos)) return std::nullopt;
        if (comma == std::string::npos) comma = line.size();
        std::string part = line.substr(start, comma - start);
        // An all-blank part is cleared to empty, and ParseInteger then refuses it.
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t") + 1);
        const auto level = ParseInteger(part);
        if (!level || *level < 0 || *level > kMaxLevel) return std::nullopt;
        levels[i] = *level;
        start = comma + 1;
    }
    return ColorData{static_cast<uint8_t>(levels[0]), static_cast<uint8_t>(levels[1]),
                     static_cast<uint8_t>(levels[2])};
}

// The palette indexes of one colour list, checked against the palette size;
// notANumber, marked for the catalogues, refuses an entry that is no number
// ("end %1: \"%2\" is not a colour number").
std::vector<uint8_t> readIndexes(const Section& section, const char* name, const char* notANumber,
                                 int64_t paletteSize, const Failer& fail) {
    // The 1-based position in a refusal message is the count of indexes already kept, plus one.
    std::vector<uint8_t> indexes;
    ForEachListToken(section, [&](std::string_view token) {
        const auto index = ParseInteger(token);
        if (!index)
            fail.in(name, translateMarked("Format", notANumber),
                    {std::to_string(indexes.size() + 1), std::string(token)});
        if (*index < 0 || *index >= paletteSize)
            fail.in(name, translate("Format", "colour %1 is not in the palette of %2 colours"),
                    {std::to_string(*index), std::to_string(paletteSize)});
        // Indexes are clamped to kRecordColors - 1 so the byte cast cannot wrap. A thread naming a
        // palette colour past the record takes the last record colour instead.
        indexes.push_back(static_cast<uint8_t>(std::min<int64_t>(*index, kRecordColors - 1)));
    });
    return indexes;
}

template <typename Threads>
void colorThreads(Threads& threads, const std::vector<uint8_t>& list, uint8_t withoutList) {
    // Threads past a short list repeat the list's first entry, not its last. For example, list
    // {3,5} over four threads gives 3,5,3,3. With an empty list, every thread takes withoutList.
    const uint8_t pastList = list.empty() ? withoutList : list.front();
    size_t i = 0;
    for (auto& thread : threads) {
        thread.color = i < list.size() ? list[i] : pastList;
        ++i;
    }
}

}  // namespace

void ReadColors(const Document& doc, WV_File& d, const Failer& fail) {
    std::vector<ColorData> colors;
    // The palette section is found under either spelling of its name.
    if (const Section* palette = doc.find("Color Palet", "Color Palette")) {
        const std::vector<std::string> lines = palette->dataLines();
        colors.reserve(lines.size());
        // The message number is i, 0-based, so it matches the index that thread lists use for this
        // colour.
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto color = parseColor(lines[i]);
            if (!color)
                fail.in(
                    "Color Palet",
                    translate("Format", "colour %1: \"%2\" is not r,g,b with each from 0 to 255"),
                    {std::to_string(i), lines[i]});
            colors.push_back(*color);
        }
    }
    const Section* warpColors = doc.find("Warp Colors");
    const Section* weftColors = doc.find("Weft Colors");
    // The draft is always given a palette marked present, even when the file has no palette lines.
    d.palette.emplace();
    d.hasColorPalette = true;

    // With no palette lines, any colour list is reported and every thread takes the fallback
    // colours.
    if (colors.empty()) {
        const std::string noPalette =
            translate("Format", "colours given but the file has no palette");
        if (warpColors) fail.in("Warp Colors", noPalette);
        if (weftColors) fail.in("Weft Colors", noPalette);
        colorThreads(*d.warp, {}, kEndColorWithoutPalette);
        colorThreads(*d.weft, {}, kPickColorWithoutPalette);
        return;
    }
    const auto paletteSize = static_cast<int64_t>(colors.size());
    // Palette slots are 1-based, so colour c of the file goes to Item(c + 1).
    for (int64_t c = 0; c < std::min(paletteSize, kRecordColors); ++c)
        d.palette->Item(c + 1) = colors[static_cast<size_t>(c)];
    if (paletteSize > kRecordColors)
        d.losses.push_back(lossLine(translate("Format",
                                              "%1 palette colours: those after 256 dropped "
                                              "(threads of theirs take colour 256)"),
                                    {std::to_string(paletteSize)}));

    // The lists are read only after the palette, because its full size bounds their indexes.
    std::vector<uint8_t> ends, picks;
    if (warpColors)
        ends =
            readIndexes(*warpColors, "Warp Colors",
                        KORVANE_TRANSLATE_NOOP("Format", "end %1: \"%2\" is not a colour number"),
                        paletteSize, fail);
    if (weftColors)
        picks =
            readIndexes(*weftColors, "Weft Colors",
                        KORVANE_TRANSLATE_NOOP("Format", "pick %1: \"%2\" is not a colour number"),
                        paletteSize, fail);
    colorThreads(*d.warp, ends, kEndColorWithoutList);
    colorThreads(*d.weft, picks, kPickColorWithoutList);
}

}  // namespace korvane::dtx
