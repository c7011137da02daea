/*
 * Holds the text rules that profile parsing shares: ASCII case folding for names, trimming of
 * blanks, decimal key names and cutting of lines. The functions keep no state and return
 * string_views into the caller's text, so a result stays valid only while that text does.
 */
#include "platform/ini_text.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace korvane::ini {

namespace {

unsigned char fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Setting bit 0x20 turns only 'A' to 'Z' into small letters, e.g. 'Q' (0x51) into 'q' (0x71);
    // every other byte stays as it is.
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u | 0x20) : u;
}

}  // namespace

uint32_t size32(size_t size) {
    if (size > std::numeric_limits<uint32_t>::max())
        throw std::length_error("profile text too long");
    return static_cast<uint32_t>(size);
}

std::string_view trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && fold(a[i]) != fold(b[i])) return false;
    return true;
}

int compareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(a[i]);
        const unsigned char y = fold(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // When one name is a prefix of the other, the shorter one sorts first.
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

bool plainNumber(std::string_view name, uint32_t& number) {
    constexpr size_t kMaxDigits = 9;
    // Nine digits keep n at most 999,999,999, below the 32-bit limit; "07" is refused and "0"
    // accepted.
    if (name.empty() || name.size() > kMaxDigits || (name[0] == '0' && name.size() > 1))
        return false;
    uint32_t n = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint32_t>(c - '0');
    }
    number = n;
    return true;
}

std::string_view firstLine(std::string_view s) {
    const size_t lf = s.find('\n');
    if (lf == std::string_view::npos) return s;
    // For "ab\r\n" this gives "ab"; for "a\rb" with no LF it gives the whole text.
    return s.substr(0, lf > 0 && s[lf - 1] == '\r' ? lf - 1 : lf);
}

std::string_view untilNul(std::string_view s) {
    return s.substr(0, s.find('\0'));
}

uint32_t leadingDigits(std::string_view text, size_t at) {
    uint32_t number = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        number = number * 10 + static_cast<uint32_t>(text[at++] - '0');
    return number;
}

}  // namespace korvane::ini
