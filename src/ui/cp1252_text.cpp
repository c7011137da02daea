/*
 * Converts between Windows-1252 bytes and QString one character at a time, through the
 * Cp1252ToUnicode and UnicodeToCp1252 tables.
 */
#include "ui/cp1252_text.h"

#include "model/cp1252.h"

namespace korvane::ui {

QString fromCp1252(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    // The cast to unsigned char keeps bytes 0x80 to 0xFF from going negative before the lookup.
    for (char ch : bytes) text.append(QChar(Cp1252ToUnicode(static_cast<unsigned char>(ch))));
    return text;
}

bool isCp1252(QChar c) {
    return UnicodeToCp1252(c.unicode()) >= 0;
}

QString keepCp1252(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    // A character is kept only when UnicodeToCp1252 gives a byte (>= 0).
    for (QChar c : text)
        if (isCp1252(c)) kept.append(c);
    return kept;
}

std::string toCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        const int b = UnicodeToCp1252(c.unicode());
        // Each character gives exactly one byte, so the byte count equals text.size().
        bytes.push_back(b >= 0 ? static_cast<char>(b) : '?');
    }
    return bytes;
}

}  // namespace korvane::ui
