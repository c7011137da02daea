/*
 * Maps between Windows-1252 bytes and Unicode through kHigh, which covers 0x80..0x9F; every other
 * byte is its own code point. On the UTF-8 side, Utf8ToCp1252 validates with IsValidUtf8 before
 * decoding, so decodeUtf8 may assume well-formed input. appendUtf8 writes at most three bytes,
 * which is enough because every code point it receives comes from Cp1252ToUnicode and lies below
 * 0x10000.
 */
#include "model/cp1252.h"

namespace korvane {

namespace {

// Unicode code points of Windows-1252 bytes 0x80..0x9F; the unassigned ones
// keep their own number (a C1 control).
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

// The code point of the UTF-8 sequence at bytes[i], which is valid; i moves
// past it.
unsigned decodeUtf8(const std::string& bytes, size_t& i) {
    const auto b = static_cast<unsigned char>(bytes[i++]);
    if (b < 0x80) return b;
    const size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    // The lead byte keeps 5, 4 or 3 payload bits for 1, 2 or 3 continuation bytes. Example: C3 A9
    // gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    unsigned cp = b & (0x3F >> extra);
    for (size_t k = 0; k < extra; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
    return cp;
}

}  // namespace

char16_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : byte;
}

int UnicodeToCp1252(unsigned codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    // The five C1 controls stand in the table as themselves, so they map back to their own byte.
    // U+20AC gives 0x80.
    for (unsigned k = 0; k < 32; ++k)
        if (kHigh[k] == codePoint) return static_cast<int>(0x80 + k);
    return -1;
}

bool IsValidUtf8(const std::string& bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        // The range of the byte after the lead byte: no overlong forms, no
        // surrogates, nothing beyond U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b < 0x80) {
            extra = 0;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            // Rejected lead bytes are continuation bytes 0x80..0xBF, C0 and C1 (always overlong),
            // and F5..FF.
            return false;
        }
        // Refuses a sequence cut off by the end of the text: at least extra bytes must follow the
        // lead byte.
        if (extra >= bytes.size() - i) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(bytes[i + k]);
            if (k == 1 ? (c < low || c > high) : (c & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) appendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    // A text that is not UTF-8 is taken to be Windows-1252 already.
    if (!IsValidUtf8(text)) return text;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const int byte = UnicodeToCp1252(decodeUtf8(text, i));
        // A character beyond U+FFFF decodes above every table entry and becomes a single "?".
        out.push_back(byte >= 0 ? static_cast<char>(byte) : '?');
    }
    return out;
}

std::string FileNameText(const std::string& name) {
    return Utf8ToCp1252(name);
}

}  // namespace korvane
