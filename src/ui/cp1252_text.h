#pragma once
// Text of the draft record as the window shows it. Descriptions and title
// texts are kept as the bytes of the files (Windows-1252); the window decodes
// them to show them and encodes what the user typed back. The five bytes that
// Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the
// C1 controls of the same number, so every byte survives the round trip.

#include <QString>
#include <string>

namespace korvane::ui {

// The bytes as text, one character per byte.
QString fromCp1252(const std::string& bytes);

// True when Windows-1252 holds the character (one byte per character).
bool isCp1252(QChar c);

// The text without the characters Windows-1252 cannot hold.
QString keepCp1252(const QString& text);

// The text as bytes; a character Windows-1252 cannot hold becomes "?" (call
// keepCp1252 first where that must not happen).
std::string toCp1252(const QString& text);

}  // namespace korvane::ui
