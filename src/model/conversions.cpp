/*
 * Converts numbers for the draft formats. RoundHalfEven feeds toRange, which backs ToByte, ToInt16
 * and ToInt32: it rounds first, then range-checks the rounded value, throwing std::overflow_error
 * for a non-finite input or a result outside the target. LeadingNumber and WholeNumber read text
 * and pass their decimal work to strtodC, so the process locale never changes the decimal point.
 */
#include "model/conversions.h"

#include <locale.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace korvane {

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) throw std::overflow_error("not a finite number");
    const double r = std::round(v);  // halves away from zero
    // Example: 2.5 gives 2 * round(1.25) = 2, 3.5 gives 2 * round(1.75) = 4, and -2.5 gives -2.
    // Any other fraction keeps std::round's answer.
    if (std::fabs(v - std::trunc(v)) == 0.5) {
        // Exactly half: pick the even neighbour.
        return 2.0 * std::round(v / 2.0);
    }
    return r;
}

namespace {
template <typename T>
T toRange(double v, double lo, double hi) {
    const double r = RoundHalfEven(v);
    // The check comes after rounding, so ToByte(255.4) gives 255, ToByte(254.5) gives 254, and
    // ToByte(255.5) rounds to 256 and throws.
    if (r < lo || r > hi) throw std::overflow_error("value out of range");
    return static_cast<T>(r);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// strtod with "." as the decimal point whatever locale the program runs in
// (a window toolkit sets the user's locale, where "," may be the point).
double strtodC(const char* text, char** end) {
    // The locale is created once, on the first call. If newlocale fails, the plain strtod of the
    // current locale is used.
    static const locale_t c = ::newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? ::strtod_l(text, end, c) : std::strtod(text, end);
}
}  // namespace

uint8_t ToByte(double v) {
    return toRange<uint8_t>(v, 0, 255);
}
int16_t ToInt16(double v) {
    return toRange<int16_t>(v, -32768, 32767);
}
int32_t ToInt32(double v) {
    return toRange<int32_t>(v, -2147483648.0, 2147483647.0);
}

double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    size_t intDigits = i - digitsStart;
    size_t end = i;
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        if (j - (i + 1) > 0 || intDigits > 0) end = j;
        if (j - (i + 1) > 0) intDigits += j - (i + 1);
    }
    // intDigits now counts every digit read, whole and fractional. So "-.5" passes here, while
    // "+", "." or "abc" give 0.
    if (intDigits == 0) return 0.0;
    // A whole number of up to 15 digits is exact as a double: no need to
    // ask the C library.
    constexpr size_t kExactDigits = 15;
    // end == i only when no decimal part was taken. No exponent is ever read, so "1e5" gives 1 and
    // "  +7x" gives 7.
    if (end == i && intDigits <= kExactDigits) {
        uint64_t n = 0;
        for (size_t k = digitsStart; k < end; ++k)
            n = n * 10 + static_cast<uint64_t>(text[k] - '0');
        const auto value = static_cast<double>(n);
        return text[start] == '-' ? -value : value;
    }
    const std::string number(text.substr(start, end - start));
    return strtodC(number.c_str(), nullptr);
}

double WholeNumber(std::string_view text) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    const std::string number(text.substr(b, e - b));
    if (number.empty()) throw std::invalid_argument("empty number");
    const char first = number[0];
    // These checks refuse texts strtod would accept, such as "inf", "nan" and "0x1A", and any
    // blank inside the number.
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '+' || first == '-' ||
          first == '.'))
        throw std::invalid_argument("not a number");
    for (char c : number) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' ||
              c == 'e' || c == 'E'))
            throw std::invalid_argument("not a number");
    }
    char* endp = nullptr;
    const double v = strtodC(number.c_str(), &endp);
    // strtod must consume every byte: "1.2.3" passes the character checks but stops after "1.2"
    // and is refused.
    if (endp != number.c_str() + number.size()) throw std::invalid_argument("not a number");
    return v;
}

}  // namespace korvane
