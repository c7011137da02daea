#pragma once
// The text rules of profile (INI) files shared by the parts of IniDocument:
// blanks, letter case, line ends, numbered key names.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvane::ini {

inline constexpr std::string_view kLineEnd = "\r\n";

// A size within the 32-bit offsets of a document; std::length_error beyond.
uint32_t size32(size_t size);

// Blanks around names and values; 0x1A is the end-of-file mark of old DOS
// editors, which the Windows profile functions also skip.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view trim(std::string_view s);

// Names match in any ASCII letter case.
bool equalNoCase(std::string_view a, std::string_view b);
// Orders names as their small-letter forms: below 0, 0 or above 0.
int compareNoCase(std::string_view a, std::string_view b);

// A key name that is a plain decimal number: "0" or up to 9 digits without a
// leading zero.
bool plainNumber(std::string_view name, uint32_t& number);

// The number a line of plain "number=value" text starts with, at position at.
uint32_t leadingDigits(std::string_view text, size_t at);

// The text up to the first LF, without a CR right before it: a lone CR is
// part of the line, as when a file is read.
std::string_view firstLine(std::string_view s);

// A value as the profile reader hands it out: up to its first NUL byte.
std::string_view untilNul(std::string_view s);

}  // namespace korvane::ini
