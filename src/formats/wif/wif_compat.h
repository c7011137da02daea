#pragma once
// Reading WIF files as other weaving programs write them: values taken apart
// leniently, a problem named by its section, key and value, and what the
// draft cannot hold reported as a loss rather than a failure.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/read_limits.h"
#include "model/draft.h"

namespace korvane {

// Where a value came from, for messages: "[THREADING] 12=3,5".
struct WifPlace {
    std::string_view section;  // as the standard spells it: "THREADING"
    std::string_view key;      // a named key; empty for a key of a numbered list
    std::string_view value;
    int64_t number = 0;  // the key of a numbered list
    // The key as written; made only for a message, not for every entry read.
    std::string keyText() const;
    std::string text() const;
};

// Throws FormatFailure "[SECTION] key=value: what"; what is an error text in
// the user's language (UTF-8).
[[noreturn]] void failAt(const WifPlace& place, const std::string& what);
// Adds "[SECTION] key=value: what" to the draft's losses; what is a loss
// line in the user's language (lossLine()).
void lossAt(WV_File& draft, const WifPlace& place, const std::string& what);

// One loss line for a kind of thing dropped from a list, with the count and
// the first place: "[THREADING] ends on a second shaft dropped: 300 ends, the
// first end 1 (1=1,2)". what is a text marked for the catalogues (context
// "Format"), shown in the user's language.
class WifLossTally {
  public:
    WifLossTally(std::string_view section, const char* what, Counted counted)
        : section_(section), what_(what), counted_(counted) {}
    // A place of the list: key `number`, given as place.
    void note(int64_t number, const WifPlace& place);
    // Adds the line to the draft's losses when anything was noted.
    void report(WV_File& draft) const;

  private:
    std::string_view section_;
    const char* what_;
    Counted counted_;
    LossTally tally_;
    std::string first_;  // "key=value" of the first place
};

// Whether [WEAVING] Rising Shed says the shed sinks: "FALSE", "OFF", "NO" or
// "0" in any letter case. A missing or other value is a rising shed.
bool IsWifFalse(std::string_view text);

// A count read leniently: blanks around it, a fraction rounded; a named
// failure when it is missing, not a number, negative or beyond 16 bits.
int32_t compatCount(const WifPlace& place);

// True when the text, after blanks, starts as a number does.
bool startsWithNumber(std::string_view text);

// The text without blanks (spaces and tabs) around it.
std::string_view trimBlanks(std::string_view text);

// The non-empty comma-separated items of a list ("5=,3" holds one: 3).
std::vector<std::string_view> listItems(std::string_view text);
// The first item of a list that is not blank (empty when none is), and
// whether another such item follows; no list is made.
std::string_view firstListItem(std::string_view text, bool* more = nullptr);
// An item's leading number rounded half to even, as RoundHalfEven of
// LeadingNumber gives it.
double compatNumber(std::string_view item);

// The shafts of a list as a mask of shafts 1 to 32; shafts above 32 are
// dropped, noted in `above32` as key `number`; items of 0 or less and
// non-numbers add nothing. highest becomes at least the highest shaft kept.
int32_t compatShaftMask(const WifPlace& place, int64_t number, WifLossTally& above32, int& highest);

// A 1-based colour number of a list entry as a 0-based colour index: a named
// failure for no number or one below 1; above 256 the default colour, noted
// in `above256` as key `number`.
uint8_t compatColorIndex(const WifPlace& place, int64_t number, WifLossTally& above256,
                         uint8_t defaultColor);

// [WARP] Color or [WEFT] Color, the colour of every end or pick without an
// entry: a named failure for no number or a negative one. Writers put 0 for
// "no colour" or a number past their table: 0, a number above the file's
// `tableColors` (0: the file has no table) or above 256 gives the default
// colour, as a loss line of its own.
uint8_t compatMainColorIndex(WV_File& draft, const WifPlace& place, int tableColors,
                             uint8_t defaultColor);

// A colour level on the scale low..high as 0..255, rounded, clamped.
uint8_t scaleLevel(std::string_view field, double low, double high);

}  // namespace korvane
