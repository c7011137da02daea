#pragma once
// Windows-1252, the code page of the texts in a draft, and UTF-8, that of
// file names and of the terminal.

#include <string>

namespace korvane {

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(const std::string& bytes);
// Windows-1252 bytes as UTF-8 (the five unassigned bytes map to the C1 controls).
std::string Cp1252ToUtf8(const std::string& bytes);
// A file name (UTF-8 on Linux) as a draft text in Windows-1252: what the code
// page cannot hold becomes "?"; a name that is not UTF-8 is kept as it is.
std::string FileNameText(const std::string& name);

}  // namespace korvane
