#pragma once
// Number conversions with the rules the file formats rely on: round to the
// nearest integer with halves to the even neighbour, then check the target's
// range. A value that does not fit throws std::overflow_error, which a reader
// or writer reports as its "Unknown error" failure.

#include <cstdint>
#include <string_view>

namespace korvane {

// Rounds half to even.
double RoundHalfEven(double v);
uint8_t ToByte(double v);
int16_t ToInt16(double v);
int32_t ToInt32(double v);

// The leading number of a text: blanks skipped, then the longest beginning that
// reads as an optional sign, digits and an optional decimal part; 0 if none.
double LeadingNumber(std::string_view text);

// The whole text as a number (blanks around it allowed); throws
// std::invalid_argument when it is empty or not a number.
double WholeNumber(std::string_view text);

}  // namespace korvane
