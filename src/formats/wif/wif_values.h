#pragma once
// Taking WIF values apart: yes/no values, delimited fields and shaft lists.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// True for "TRUE", "ON", "YES" and "1" in any letter case; false for anything
// else, the empty text included.
bool IsWifTrue(std::string_view text);

// Field n (1-based) of text split at separator: field 2 of "12,34,56" is "34";
// a field past the last, a field of an empty text and any n below 1 are empty.
std::string GetField(std::string_view text, int16_t n, std::string_view separator);

// The leading number of a text when it is a plain whole number: blanks, then
// up to 9 digits not followed by another digit or a decimal point. Lets the
// usual values skip the general reading of LeadingNumber.
std::optional<uint32_t> PlainLeadingNumber(std::string_view text);

// A text that is nothing but 1 to 9 digits, as most values of a list are:
// its number, read in a tight loop.
inline std::optional<uint32_t> DigitsOnly(std::string_view text) {
    constexpr size_t kMaxDigits = 9;
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    uint32_t value = 0;
    for (const char c : text) {
        const auto digit = static_cast<uint32_t>(static_cast<unsigned char>(c) - '0');
        if (digit > 9) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// The leading number of a text rounded half to even and converted to a byte,
// a 16-bit or a 32-bit integer; std::overflow_error outside the range.
uint8_t LeadingByte(std::string_view text);
int16_t LeadingInt16(std::string_view text);
int32_t LeadingInt32(std::string_view text);

// A comma-separated list of shaft numbers as a shaft mask: each item's leading
// number, rounded half to even, sets bit number - 1; items that read as 0 or
// less add nothing and items above 32 set bit 31. Throws std::overflow_error
// for an item outside the 16-bit range.
int32_t ListToMask(std::string_view text);

}  // namespace korvane
