/*
 * Parses WIF value text into yes/no flags, the nth field of a delimited line, leading numbers
 * narrowed to a byte or a 16- or 32-bit integer, and comma-separated shaft lists turned into
 * 32-bit masks. Numbers and lists are first tried by fast scanners that accept only plain digit
 * text and return nothing for anything else. Only then does the text fall to LeadingNumber with
 * its rounding and the To* conversions. ListToMask tries the strict one-or-two-digit scanner, then
 * the plain-item scanner, then reads each item with LeadingInt16.
 */
#include "formats/wif/wif_values.h"

#include <limits>
#include <stdexcept>

#include "model/bit_helpers.h"
#include "model/conversions.h"

namespace korvane {

namespace {
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only text is folded to upper case, so upperWord must already be upper case; texts of different
// lengths never match.
bool equalsUpper(std::string_view text, std::string_view upperWord) {
    if (text.size() != upperWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (upper(text[i]) != upperWord[i]) return false;
    return true;
}
}  // namespace

bool IsWifTrue(std::string_view text) {
    // Only "1" counts as a number; "01" and "1.0" are false.
    return equalsUpper(text, "TRUE") || equalsUpper(text, "ON") || equalsUpper(text, "YES") ||
           text == "1";
}

std::string GetField(std::string_view text, int16_t n, std::string_view separator) {
    if (n < 1) return std::string();
    // The text with one separator after it, cut field by field from the front.
    std::string rest(text);
    rest += separator;
    // With a separator appended, every field ends in one. For "12,34,56" and n=2, the first pass
    // erases "12," and the second returns "34".
    for (int16_t i = 1; i <= n; ++i) {
        const size_t at = rest.find(separator);
        if (at == std::string::npos) return rest;
        if (i == n) return rest.substr(0, at);
        // The separator found is the last character, so no fields are left. With "12,34,56" and
        // n=4, the third pass sees "56," and returns empty.
        if (at + 1 == rest.size()) return std::string();
        rest.erase(0, at + separator.size());
    }
    return std::string();
}

std::optional<uint32_t> PlainLeadingNumber(std::string_view text) {
    constexpr size_t kMaxDigits = 9;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t first = i;
    uint32_t value = 0;
    // At most nine digits keeps the value below 10^9, well inside uint32_t.
    while (i < text.size() && i - first < kMaxDigits && text[i] >= '0' && text[i] <= '9')
        value = value * 10 + static_cast<uint32_t>(text[i++] - '0');
    if (i == first) return std::nullopt;
    // A tenth digit or a decimal point makes the number not plain. Returning nothing sends the
    // caller to the general reading instead of giving a cut-off value.
    if (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.'))
        return std::nullopt;
    return value;
}

namespace {
template <typename T>
T leadingAs(std::string_view text, T (*convert)(double)) {
    if (const auto plain = PlainLeadingNumber(text)) {
        // A plain number too big for T throws here; for example, "300" read as a byte throws.
        if (*plain > static_cast<uint32_t>(std::numeric_limits<T>::max()))
            throw std::overflow_error("value out of range");
        return static_cast<T>(*plain);
    }
    return convert(LeadingNumber(text));
}
}  // namespace

uint8_t LeadingByte(std::string_view text) {
    return leadingAs<uint8_t>(text, ToByte);
}
int16_t LeadingInt16(std::string_view text) {
    return leadingAs<int16_t>(text, ToInt16);
}
int32_t LeadingInt32(std::string_view text) {
    return leadingAs<int32_t>(text, ToInt32);
}

namespace {
constexpr uint32_t kShaft32Bit = 0x80000000u;

// ListToMask of a list whose items are all plain whole numbers (as for
// PlainLeadingNumber), read in one pass; nothing when an item is not plain.
std::optional<int32_t> plainListMask(std::string_view text) {
    constexpr size_t kMaxDigits = 9;
    constexpr int kLowShafts = 31;
    uint32_t mask = 0;
    size_t i = 0;
    const size_t n = text.size();
    for (;;) {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
        uint32_t value = 0;
        size_t digits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            if (++digits > kMaxDigits) return std::nullopt;
            value = value * 10 + static_cast<uint32_t>(text[i++] - '0');
        }
        // A decimal point, or a sign before any digit, makes the item not plain. Returning nothing
        // hands the whole list to the general reading, which rounds values and handles signs.
        if (i < n && (text[i] == '.' || (digits == 0 && (text[i] == '+' || text[i] == '-'))))
            return std::nullopt;
        if (value > static_cast<uint32_t>(std::numeric_limits<int16_t>::max()))
            throw std::overflow_error("shaft number out of range");
        // Shafts 1 to 31 set bit value - 1, and 32 and above all share bit 31; "1, 3,40" gives
        // 0x80000005. Empty items and 0 add nothing.
        if (value > 0) mask |= value <= kLowShafts ? 1u << (value - 1) : kShaft32Bit;
        while (i < n && text[i] != ',') ++i;
        if (i == n) return static_cast<int32_t>(mask);
        ++i;
    }
}

// The usual list, shafts of one or two digits parted by commas and nothing
// else ("1,3,12"), read in a tight loop; nothing for any other list.
std::optional<int32_t> shortListMask(std::string_view text) {
    constexpr int kLowShafts = 31;
    const char* p = text.data();
    const char* const end = p + text.size();
    uint32_t mask = 0;
    while (p < end) {
        // Unsigned arithmetic wraps characters below '0' to large values, so one test rejects
        // every non-digit.
        unsigned digit = static_cast<unsigned char>(*p) - '0';
        if (digit > 9) return std::nullopt;
        unsigned value = digit;
        // A third digit fails the comma check below, so 100 goes to the slower readers.
        if (++p < end && (digit = static_cast<unsigned char>(*p) - '0') <= 9) {
            value = value * 10 + digit;
            ++p;
        }
        if (value > 0) mask |= value <= kLowShafts ? 1u << (value - 1) : kShaft32Bit;
        if (p == end) break;
        if (*p != ',') return std::nullopt;
        ++p;
    }
    // An empty text gives 0, and a trailing comma is accepted.
    return static_cast<int32_t>(mask);
}
}  // namespace

int32_t ListToMask(std::string_view text) {
    if (const auto mask = shortListMask(text)) return *mask;
    if (const auto mask = plainListMask(text)) return *mask;
    // Items from the last to the first.
    int32_t mask = 0;
    std::string_view rest = text;
    for (;;) {
        // rfind splits items off from the end until no comma is left; the last pass reads the
        // first item.
        const size_t comma = rest.rfind(',');
        const std::string_view item =
            comma == std::string_view::npos ? rest : rest.substr(comma + 1);
        const int16_t shaft = LeadingInt16(item);
        if (shaft > 0) mask = SetBit32(static_cast<int16_t>(shaft - 1), mask);
        if (comma == std::string_view::npos) return mask;
        rest = rest.substr(0, comma);
    }
}

}  // namespace korvane
