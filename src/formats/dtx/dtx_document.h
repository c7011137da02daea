#pragma once
// A .dtx file split into its sections. The file is text: lines end in CR LF,
// LF or CR; a line starting "@@" opens a section named by the rest of the
// line; inside a section a line starting "%%" is a marker ("%%ends 12",
// "%%%%sinking") and any other line is data. Every line is trimmed of blanks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::dtx {

// A trimmed line starting "%%": a marker, never data or note text.
bool IsMarker(std::string_view line);

struct Section {
    std::string name;                // as written after "@@", trimmed
    std::vector<std::string> lines;  // every line up to the next header, trimmed

    // Lines that are neither blank nor markers.
    std::vector<std::string> dataLines() const;
    // The value of marker "%%key value" (key in any letter case), "" for a
    // bare "%%key", nothing when the marker is absent.
    std::optional<std::string> marker(std::string_view key) const;
};

struct Document {
    // True when the first non-blank line opens the section "StartDTX".
    bool startsWithStartDtx = false;
    // The first section of each name, in file order ("Color Palet" and
    // "Color Palette" name one section).
    std::vector<Section> sections;
    // Names of sections met a second time (and ignored).
    std::vector<std::string> duplicates;

    // The section with one of the names (any letter case), or nullptr.
    const Section* find(std::string_view name, std::string_view otherName = {}) const;
};

// Splits the bytes of a file; a UTF-8 byte-order mark is skipped.
Document ParseDocument(std::string_view text);

// The tokens of a list section: its data lines joined by a blank, blanks after
// a comma removed, split on blanks. "1, 6  5" gives "1,6" and "5". Each is
// handed to visit in turn (valid during the call); no list of them is made.
template <typename Visit>
void ForEachListToken(const Section& section, Visit&& visit) {
    // A token that a blank after a comma or a line end split; any other is
    // handed over where it lies in its line.
    std::string joined;
    for (const std::string& line : section.lines) {
        if (line.empty() || IsMarker(line)) continue;
        const char* p = line.data();
        const char* const end = p + line.size();
        while (p < end) {
            if (*p == ' ' || *p == '\t') {
                ++p;
                continue;
            }
            const char* const begin = p;
            while (p < end && *p != ' ' && *p != '\t') ++p;
            const std::string_view run(begin, static_cast<size_t>(p - begin));
            if (run.back() == ',') {
                joined += run;
            } else if (joined.empty()) {
                visit(run);
            } else {
                joined += run;
                visit(std::string_view(joined));
                joined.clear();
            }
        }
    }
    if (!joined.empty()) visit(std::string_view(joined));
}

// A whole number with an optional sign; far too large values saturate.
inline std::optional<int64_t> ParseInteger(std::string_view text) {
    constexpr int64_t kSaturated = int64_t{1} << 40;  // far above any count
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kSaturated) value = kSaturated;
    }
    return negative ? -value : value;
}

// Letter-case-blind comparison of ASCII names.
bool SameName(std::string_view a, std::string_view b);

}  // namespace korvane::dtx
