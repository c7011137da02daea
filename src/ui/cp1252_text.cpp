#include "ui/cp1252_text.h"

#include <array>

namespace korvane::ui {

namespace {

// Bytes 0x80..0x9F; the unassigned ones keep their own number (a C1 control).
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};
constexpr unsigned kFirstHigh = 0x80;
constexpr unsigned kPastHigh = 0xA0;
constexpr unsigned kPastByte = 0x100;

// The byte of a character, or -1 when Windows-1252 has none.
int byteOf(QChar c) {
    const char16_t u = c.unicode();
    if (u < kFirstHigh || (u >= kPastHigh && u < kPastByte)) return u;
    for (unsigned i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == u) return static_cast<int>(kFirstHigh + i);
    return -1;
}

}  // namespace

QString fromCp1252(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= kFirstHigh && b < kPastHigh)
            text.append(QChar(kHighControls[b - kFirstHigh]));
        else
            text.append(QChar(static_cast<char16_t>(b)));
    }
    return text;
}

bool isCp1252(QChar c) {
    return byteOf(c) >= 0;
}

QString keepCp1252(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text)
        if (isCp1252(c)) kept.append(c);
    return kept;
}

std::string toCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const int b = byteOf(c);
        bytes.push_back(b >= 0 ? static_cast<char>(b) : '?');
    }
    return bytes;
}

}  // namespace korvane::ui
