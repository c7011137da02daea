/*
 * Splits .dtx text into sections and answers lookups on them. ParseDocument drops a leading
 * byte-order mark and walks the lines with forEachLine. It opens a Section at each "@@" header and
 * appends the trimmed lines that follow to the current section. Section and Document give
 * letter-case-blind lookups of markers and sections. When repeated headers are detected, the two
 * palette spellings count as one name, and the lines of a repeated section are dropped.
 */
#include "formats/dtx/dtx_document.h"

#include <algorithm>

namespace korvane::dtx {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kHeaderStart = "@@";
constexpr std::string_view kMarkerStart = "%%";
constexpr std::string_view kStartSection = "StartDTX";
// Fiberworks heads its palette "Color Palet" and lists it as "Color Palette"
// in Contents; a header spelt either way opens the same section.
constexpr std::string_view kPaletteHeader = "Color Palet";
constexpr std::string_view kPaletteOtherHeader = "Color Palette";

// Only space and tab are blanks, so trim keeps any other whitespace, such as form feeds.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Lowers only A to Z, whatever the locale, so bytes outside ASCII compare exactly.
char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Calls f(line) for each line; a line ends at CR LF, LF or a lone CR.
template <typename F>
void forEachLine(std::string_view text, F&& f) {
    size_t start = 0;
    const char* const all = text.data();
    const size_t size = text.size();
    while (start < size) {
        // Lines are short: a loop finds their end sooner than a search for
        // either of two bytes, which looks for each at every byte.
        size_t end = start;
        while (end < size && all[end] != '\r' && all[end] != '\n') ++end;
        // A last line without a terminator is still reported. A final line end reports no empty
        // line after it, so "a\n" gives the single line "a".
        if (end == size) {
            f(text.substr(start));
            return;
        }
        f(text.substr(start, end - start));
        start = end + 1;
        // A CR directly followed by LF ends one line, not two. A lone CR or LF ends a line by
        // itself.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
}

// Maps the other palette spelling to kPaletteHeader before comparing, so "Color Palette" after
// "Color Palet" counts as a repeat.
bool sameSection(std::string_view a, std::string_view b) {
    const auto canonical = [](std::string_view name) {
        return SameName(name, kPaletteOtherHeader) ? kPaletteHeader : name;
    };
    return SameName(canonical(a), canonical(b));
}

}  // namespace

bool IsMarker(std::string_view line) {
    return line.substr(0, kMarkerStart.size()) == kMarkerStart;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

std::vector<std::string> Section::dataLines() const {
    std::vector<std::string> data;
    for (const std::string& line : lines)
        if (!line.empty() && !IsMarker(line)) data.push_back(line);
    return data;
}

// The first matching marker wins. Its name ends at the first space or tab: "%%ends 12" gives "12",
// and a bare "%%ends" gives "".
std::optional<std::string> Section::marker(std::string_view key) const {
    for (const std::string& line : lines) {
        if (!IsMarker(line)) continue;
        const std::string_view body = std::string_view(line).substr(kMarkerStart.size());
        // When neither blank is found, both finds are npos, so the whole body is the name.
        const size_t blank = std::min(body.find(' '), body.find('\t'));
        const std::string_view name = body.substr(0, blank);
        if (SameName(name, key))
            return std::string(blank == std::string_view::npos ? "" : trim(body.substr(blank)));
    }
    return std::nullopt;
}

// Returns the earliest section matching either name. An empty otherName is skipped so that it
// never matches.
const Section* Document::find(std::string_view name, std::string_view otherName) const {
    for (const Section& s : sections)
        if (SameName(s.name, name) || (!otherName.empty() && SameName(s.name, otherName)))
            return &s;
    return nullptr;
}

Document ParseDocument(std::string_view text) {
    if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
    Document doc;
    // Only the first non-blank line decides startsWithStartDtx. A non-header first line sets
    // seenLine and leaves the flag false.
    bool seenLine = false;
    Section* current = nullptr;
    forEachLine(text, [&](std::string_view raw) {
        const std::string_view line = trim(raw);
        if (line.substr(0, kHeaderStart.size()) == kHeaderStart) {
            const std::string_view name = trim(line.substr(kHeaderStart.size()));
            if (!seenLine) doc.startsWithStartDtx = SameName(name, kStartSection);
            seenLine = true;
            const bool known =
                std::any_of(doc.sections.begin(), doc.sections.end(),
                            [&](const Section& s) { return sameSection(s.name, name); });
            // After a repeated header, current is null, so that section's lines are dropped until
            // the next header.
            if (known) {
                doc.duplicates.emplace_back(name);
                current = nullptr;
            } else {
                doc.sections.push_back(Section{std::string(name), {}});
                current = &doc.sections.back();
            }
            return;
        }
        if (!line.empty()) seenLine = true;
        // Lines before the first header are dropped, because current is still null there.
        if (current) current->lines.emplace_back(line);
    });
    return doc;
}

}  // namespace korvane::dtx
