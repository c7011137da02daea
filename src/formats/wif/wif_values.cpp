#include "formats/wif/wif_values.h"

#include "model/bit_helpers.h"
#include "model/conversions.h"

namespace korvane {

namespace {
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool equalsUpper(std::string_view text, std::string_view upperWord) {
    if (text.size() != upperWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (upper(text[i]) != upperWord[i]) return false;
    return true;
}
}  // namespace

bool IsWifTrue(std::string_view text) {
    return equalsUpper(text, "TRUE") || equalsUpper(text, "ON") || equalsUpper(text, "YES") ||
           text == "1";
}

std::string GetField(std::string_view text, int16_t n, std::string_view separator) {
    if (n < 1) return std::string();
    // The text with one separator after it, cut field by field from the front.
    std::string rest(text);
    rest += separator;
    for (int16_t i = 1; i <= n; ++i) {
        const size_t at = rest.find(separator);
        if (at == std::string::npos) return rest;
        if (i == n) return rest.substr(0, at);
        if (at + 1 == rest.size()) return std::string();
        rest.erase(0, at + separator.size());
    }
    return std::string();
}

int32_t ListToMask(std::string_view text) {
    // Items from the last to the first.
    int32_t mask = 0;
    std::string_view rest = text;
    for (;;) {
        const size_t comma = rest.rfind(',');
        const std::string_view item =
            comma == std::string_view::npos ? rest : rest.substr(comma + 1);
        const int16_t shaft = ToInt16(LeadingNumber(item));
        if (shaft > 0) mask = SetBit32(static_cast<int16_t>(shaft - 1), mask);
        if (comma == std::string_view::npos) return mask;
        rest = rest.substr(0, comma);
    }
}

}  // namespace korvane
