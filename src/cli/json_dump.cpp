/*
 * Writes a draft, or its error, as one JSON object for --dump. DraftToJson writes the header
 * fields in a fixed order, then the description and notes, converted from CP-1252 to UTF-8 and
 * escaped by JsonString. After them come the warp and the weft as [harness, colour] pairs, the
 * tie-up as a flat list of treadle numbers and the palette as [red, green, blue] triples; any list
 * that is absent is written as null. ErrorToJson writes only the error number and the error text.
 */
#include "cli/json_dump.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace korvane {

namespace {
const char* boolText(bool b) {
    return b ? "true" : "false";
}

// Appends "[a, b]" items of a list, ", " between them; each item is made
// whole and appended at once.
template <typename Items, typename Pair>
void appendPairs(std::string& j, const Items& items, Pair pair) {
    j += "[";
    bool first = true;
    for (const auto& item : items) {
        // Two int64 values take at most 20 characters each, so an item with its punctuation is at
        // most 46 bytes and fits this buffer.
        char text[64];
        char* p = text;
        if (!first) {
            *p++ = ',';
            *p++ = ' ';
        }
        *p++ = '[';
        const auto [a, b] = pair(item);
        p = std::to_chars(p, text + sizeof text, a).ptr;
        *p++ = ',';
        *p++ = ' ';
        p = std::to_chars(p, text + sizeof text, b).ptr;
        *p++ = ']';
        j.append(text, static_cast<size_t>(p - text));
        first = false;
    }
    j += "]";
}

// The bytes of "[shaft, colour]" at most (a lift of 11 characters).
constexpr size_t kThreadBytes = 20;
}  // namespace

std::string JsonString(const std::string& utf8) {
    std::string out = "\"";
    for (char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (b < 0x20) {
                    char buf[8];
                    // Six characters and the terminating NUL fit in buf.
                    std::snprintf(buf, sizeof buf, "\\u%04x", b);
                    out += buf;
                } else {
                    out.push_back(ch);
                }
        }
    }
    out += "\"";
    return out;
}

std::string DraftToJson(const WV_File& d) {
    std::string j = "{";
    j += "\"numWarp\": " + std::to_string(d.numWarp);
    j += ", \"numWeft\": " + std::to_string(d.numWeft);
    j += ", \"numHarness\": " + std::to_string(d.numHarness);
    j += ", \"numTieUp\": " + std::to_string(d.numTieUp);
    j += std::string(", \"hasColorPalette\": ") + boolText(d.hasColorPalette);
    j += std::string(", \"hasDescription\": ") + boolText(d.hasDescription);
    j += std::string(", \"hasNotes\": ") + boolText(d.hasNotes);
    j += std::string(", \"hasTieUp\": ") + boolText(d.hasTieUp);
    j += ", \"description\": " + JsonString(Cp1252ToUtf8(d.description));
    j += ", \"notes\": " + JsonString(Cp1252ToUtf8(d.notes));

    // Reserves kThreadBytes for each thread plus 4096 bytes of slack, so the appends below seldom
    // reallocate. For example, 1000 ends and 2000 picks reserve 60,000 + 4096 bytes beyond what is
    // already written.
    j.reserve(j.size() +
              kThreadBytes * static_cast<size_t>((d.warp ? d.warp->Count() : 0) +
                                                 (d.weft ? d.weft->Count() : 0)) +
              4096);
    j += ", \"warp\": ";
    if (d.warp)
        appendPairs(j, *d.warp, [](const WarpData& e) {
            // Both values are widened to int64_t so that appendPairs formats every item the same
            // way.
            return std::pair<int64_t, int64_t>(e.harness, e.color);
        });
    else
        j += "null";
    j += ", \"weft\": ";
    if (d.weft)
        appendPairs(j, *d.weft, [](const WeftData& p) {
            return std::pair<int64_t, int64_t>(p.harness, p.color);
        });
    else
        j += "null";
    j += ", \"tieUp\": ";
    if (d.tieUp) {
        j += "[";
        bool first = true;
        for (const TieUpData& t : *d.tieUp) {
            // One number is written for each TieUpData entry, in the order the list holds them.
            j += (first ? "" : ", ") + std::to_string(t.treadle);
            first = false;
        }
        j += "]";
    } else {
        j += "null";
    }
    j += ", \"palette\": ";
    if (d.palette) {
        j += "[";
        bool first = true;
        for (const ColorData& c : *d.palette) {
            j += (first ? "[" : ", [") + std::to_string(c.red) + ", " + std::to_string(c.green) +
                 ", " + std::to_string(c.blue) + "]";
            first = false;
        }
        j += "]";
    } else {
        j += "null";
    }
    j += "}";
    return j;
}

std::string ErrorToJson(const WV_File& d) {
    // Error texts carry file names, which on Linux are UTF-8 already.
    const std::string text =
        IsValidUtf8(d.errorString) ? d.errorString : Cp1252ToUtf8(d.errorString);
    // The result has exactly two keys, for example {"errorNumber": 3, "errorString": "..."}.
    return "{\"errorNumber\": " + std::to_string(d.errorNumber) +
           ", \"errorString\": " + JsonString(text) + "}";
}

}  // namespace korvane
