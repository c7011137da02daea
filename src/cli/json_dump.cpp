#include "cli/json_dump.h"

#include <cstdio>

namespace korvane {

namespace {
// Unicode code points of Windows-1252 bytes 0x80..0x9F.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

const char* boolText(bool b) {
    return b ? "true" : "false";
}
}  // namespace

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        appendUtf8(out, (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b);
    }
    return out;
}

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

    j += ", \"warp\": ";
    if (d.warp) {
        j += "[";
        bool first = true;
        for (const WarpData& e : *d.warp) {
            j += (first ? "[" : ", [") + std::to_string(e.harness) + ", " +
                 std::to_string(e.color) + "]";
            first = false;
        }
        j += "]";
    } else {
        j += "null";
    }
    j += ", \"weft\": ";
    if (d.weft) {
        j += "[";
        bool first = true;
        for (const WeftData& p : *d.weft) {
            j += (first ? "[" : ", [") + std::to_string(p.harness) + ", " +
                 std::to_string(p.color) + "]";
            first = false;
        }
        j += "]";
    } else {
        j += "null";
    }
    j += ", \"tieUp\": ";
    if (d.tieUp) {
        j += "[";
        bool first = true;
        for (const TieUpData& t : *d.tieUp) {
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
    return "{\"errorNumber\": " + std::to_string(d.errorNumber) +
           ", \"errorString\": " + JsonString(text) + "}";
}

}  // namespace korvane
