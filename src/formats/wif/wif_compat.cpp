/*
 * Reads WIF values leniently for drafts written by other programs: counts, shaft lists, colour
 * numbers and colour levels are taken apart item by item, with fractions rounded half to even. A
 * value that cannot be used throws FormatFailure through failAt, naming the section, key and
 * value. What the draft cannot hold becomes a loss line instead: either one of its own through
 * lossAt, or one per list gathered in a WifLossTally. A tally keeps a count and the first place
 * noted, and writes its line only when report is called after the list is read.
 */
#include "formats/wif/wif_compat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "formats/format_guard.h"
#include "formats/wif/wif_values.h"
#include "model/conversions.h"
#include "model/translate.h"
#include "platform/dir_search.h"

namespace korvane {

namespace {

// Shaft s is bit s-1 of a 32-bit mask, so shaft 32 is bit 31 and anything higher cannot be stored.
constexpr int kMaxShafts = 32;
// A uint8_t index holds 0..255, so colour 257 (index 256) and above go to the default colour.
constexpr double kMaxPosition = 256;

// An empty item counts as blank, since the loop never runs.
bool blankItem(std::string_view item) {
    for (const char c : item)
        if (c != ' ' && c != '\t') return false;
    return true;
}

}  // namespace

// A sign and then a point may come before the digit: " -.5" is true, while "+" and ".x" are false.
bool startsWithNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

std::string WifPlace::keyText() const {
    // A numbered-list key is written as its number, for example 12 gives "12".
    return key.empty() ? std::to_string(number) : std::string(key);
}

std::string WifPlace::text() const {
    std::string t = "[" + std::string(section) + "] " + keyText();
    // With an empty value the text is just "[SECTION] key", with no "=".
    if (!value.empty()) t += "=" + std::string(value);
    return t;
}

void failAt(const WifPlace& place, const std::string& what) {
    throw FormatFailure(errorValue(place.text(), what) + ": " + what);
}

void lossAt(WV_File& draft, const WifPlace& place, const std::string& what) {
    draft.losses.push_back(place.text() + ": " + what);
}

void WifLossTally::note(int64_t number, const WifPlace& place) {
    // first_ is set only on the first note, while nothing has been counted yet; later places only
    // add to the count.
    if (!tally_.any()) first_ = place.keyText() + "=" + std::string(place.value);
    tally_.note(number);
}

void WifLossTally::report(WV_File& draft) const {
    if (!tally_.any()) return;
    draft.losses.push_back("[" + std::string(section_) + "] " + tally_.line(what_, counted_) +
                           " (" + first_ + ")");
}

bool IsWifFalse(std::string_view text) {
    const std::string upper = toUpperAscii(std::string(text));
    return upper == "FALSE" || upper == "OFF" || upper == "NO" || upper == "0";
}

int32_t compatCount(const WifPlace& place) {
    if (place.value.empty()) failAt(place, translate("Format", "missing"));
    double n = 0;
    try {
        n = RoundHalfEven(WholeNumber(place.value));
    } catch (const std::invalid_argument&) {
        failAt(place, translate("Format", "not a number"));
    }
    // After rounding, "-0.4" becomes -0, which is not below 0, so it reads as 0.
    if (n < 0) failAt(place, translate("Format", "a count cannot be negative"));
    // The cap is 32767 even though the result is int32_t.
    if (n > INT16_MAX) failAt(place, translate("Format", "too large"));
    return static_cast<int32_t>(n);
}

std::string_view trimBlanks(std::string_view text) {
    const size_t b = text.find_first_not_of(" \t");
    // An all-blank or empty text gives an empty view, so find_last_not_of below always finds a
    // character.
    if (b == std::string_view::npos) return {};
    return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

std::vector<std::string_view> listItems(std::string_view text) {
    std::vector<std::string_view> items;
    for (;;) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // Items are kept untrimmed (" 3" stays " 3"); blank items and the empty item after a
        // trailing comma are skipped.
        if (item.find_first_not_of(" \t") != std::string_view::npos) items.push_back(item);
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

std::string_view firstListItem(std::string_view text, bool* more) {
    std::string_view first;
    for (;;) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        if (!blankItem(item)) {
            // A non-blank item is never empty, so an empty first means nothing has been found yet.
            // For ",,7, 8" the result is "7", with more set to true.
            if (first.empty()) {
                first = item;
                if (!more) return first;
            } else {
                *more = true;
                return first;
            }
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (more) *more = false;
    return first;
}

double compatNumber(std::string_view item) {
    // A plain whole number needs no rounding: most items are one.
    if (const auto plain = PlainLeadingNumber(item)) return *plain;
    return RoundHalfEven(LeadingNumber(item));
}

namespace {

// The usual list, shafts of one or two digits parted by commas and nothing
// else ("1,3,12"), read in a tight loop as compatShaftMask reads it; false,
// with nothing changed, for any other list.
bool shortShaftList(std::string_view text, uint32_t& mask, bool& dropped, int& highest) {
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end) return false;
    uint32_t bits = 0;
    bool above = false;
    int top = highest;
    while (p < end) {
        // The unsigned subtraction wraps for any byte below '0', so a single check against 9
        // rejects every non-digit.
        unsigned digit = static_cast<unsigned char>(*p) - '0';
        if (digit > 9) return false;
        unsigned value = digit;
        // At most two digits are taken; a third digit fails at the comma check below.
        if (++p < end && (digit = static_cast<unsigned char>(*p) - '0') <= 9) {
            value = value * 10 + digit;
            ++p;
        }
        // For "1,3,40", bits 0 and 2 are set and 40 is marked as above; "0" adds nothing.
        if (value > kMaxShafts) {
            above = true;
        } else if (value > 0) {
            bits |= 1u << (value - 1);
            top = std::max(top, static_cast<int>(value));
        }
        if (p == end) break;
        // A trailing comma, blanks or a sign send the list to the general loop instead.
        if (*p != ',' || p + 1 == end) return false;
        ++p;
    }
    // The outputs are written only on success, so the general loop starts from the caller's
    // unchanged mask, flag and highest.
    mask = bits;
    dropped = above;
    highest = top;
    return true;
}

}  // namespace

int32_t compatShaftMask(const WifPlace& place, int64_t number, WifLossTally& above32,
                        int& highest) {
    uint32_t mask = 0;
    bool dropped = false;
    if (shortShaftList(place.value, mask, dropped, highest)) {
        if (dropped) above32.note(number, place);
        return static_cast<int32_t>(mask);
    }
    // The items of the list, as listItems() gives them, without a list made.
    std::string_view rest = place.value;
    for (bool more = true; more;) {
        const size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        more = comma != std::string_view::npos;
        if (more) rest.remove_prefix(comma + 1);
        if (blankItem(item)) continue;
        const double shaft = compatNumber(item);
        // 0.4 rounds to 0 and is skipped, like 0 and negative numbers.
        if (shaft < 1) continue;
        if (shaft > kMaxShafts) {
            dropped = true;
            continue;
        }
        // After rounding the shaft is a whole number from 1 to 32, so the shift stays within the
        // mask.
        const int s = static_cast<int>(shaft);
        mask |= 1u << (s - 1);
        highest = std::max(highest, s);
    }
    if (dropped) above32.note(number, place);
    return static_cast<int32_t>(mask);
}

namespace {

// The 0-based colour index of a 1-based colour number; kMaxPosition and
// above when the number is above 256.
double colorIndexOf(const WifPlace& place) {
    // "0" misses this fast path and fails at the check below.
    if (const auto plain = DigitsOnly(place.value); plain && *plain >= 1) return *plain - 1.0;
    const std::string_view field = firstListItem(place.value);
    if (!startsWithNumber(field)) failAt(place, translate("Format", "not a colour number"));
    // A plain whole number less one needs no rounding.
    const auto plain = PlainLeadingNumber(field);
    // "2.5" gives RoundHalfEven(1.5), which is index 2.
    const double index =
        plain ? static_cast<double>(*plain) - 1 : RoundHalfEven(LeadingNumber(field) - 1);
    if (index < 0) failAt(place, translate("Format", "colour numbers start at 1"));
    return index;
}

}  // namespace

uint8_t compatMainColorIndex(WV_File& draft, const WifPlace& place, int tableColors,
                             uint8_t defaultColor) {
    const std::string_view field = firstListItem(place.value);
    if (!startsWithNumber(field)) failAt(place, translate("Format", "not a colour number"));
    const double number = compatNumber(field);
    if (number < 0) failAt(place, translate("Format", "colour numbers start at 1"));
    // The checks run in order: 0, then the table, then 256. With tableColors 16, "20" becomes a
    // loss and gets the default colour.
    if (number == 0) {
        lossAt(draft, place, lossLine(translate("Format", "no colour 0, the default colour used")));
        return defaultColor;
    }
    if (tableColors > 0 && number > tableColors) {
        lossAt(draft, place,
               lossLine(
                   translate("Format", "past the %1 colours of the table, the default colour used"),
                   {std::to_string(tableColors)}));
        return defaultColor;
    }
    if (number > kMaxPosition) {
        lossAt(draft, place,
               lossLine(translate("Format", "colours above 256 dropped, the default colour used")));
        return defaultColor;
    }
    // The number is whole and between 1 and 256, so the index falls between 0 and 255.
    return static_cast<uint8_t>(number - 1);
}

uint8_t compatColorIndex(const WifPlace& place, int64_t number, WifLossTally& above256,
                         uint8_t defaultColor) {
    const double index = colorIndexOf(place);
    if (index >= kMaxPosition) {
        above256.note(number, place);
        return defaultColor;
    }
    return static_cast<uint8_t>(index);
}

uint8_t scaleLevel(std::string_view field, double low, double high) {
    // On the scale 0..65535, a level of 32768 gives round(127.50…), which is 128.
    const double level = std::round((LeadingNumber(field) - low) * 255 / (high - low));
    if (!(level > 0)) return 0;  // NaN too
    // Values above 255 are clamped to 255.
    return static_cast<uint8_t>(std::min(level, 255.0));
}

}  // namespace korvane
