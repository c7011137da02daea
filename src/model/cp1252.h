#pragma once
// Windows-1252, the code page of the texts in a draft, and UTF-8, that of
// file names and of the terminal.

#include <string>

namespace korvane {

// The character of a Windows-1252 byte; the five unassigned bytes give the
// C1 control of the same number, so every byte survives a round trip.
char16_t Cp1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a character, or -1 when the code page has none.
int UnicodeToCp1252(unsigned codePoint);

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& bytes);
// Windows-1252 bytes as UTF-8 (the five unassigned bytes map to the C1 controls).
std::string Cp1252ToUtf8(const std::string& bytes);
// UTF-8 text in Windows-1252: what the code page cannot hold becomes "?"; a
// text that is not UTF-8 is kept as it is.
std::string Utf8ToCp1252(const std::string& text);
// A file name (UTF-8 on Linux) as a draft text in Windows-1252, as
// Utf8ToCp1252 gives it.
std::string FileNameText(const std::string& name);

}  // namespace korvane
