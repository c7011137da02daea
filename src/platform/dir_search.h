#pragma once
// Directory search for ordinary files: directories and hidden files (a name
// starting with ".") are never found. Name matching ignores letter case, the
// way the weaving programs that made these files matched names.

#include <optional>
#include <string>
#include <vector>

namespace korvane {

// True when path names an existing directory ("" means the current one).
bool directoryExists(const std::string& path);

// True when path names an existing ordinary, not hidden, file.
bool isOrdinaryFile(const std::string& path);

// The stored name of the ordinary file in dir whose name equals name in any
// letter case; an exact match wins over the others, else the first in sorted
// order. Nothing when there is none.
std::optional<std::string> findFileNoCase(const std::string& dir, const std::string& name);

// Stored names of the regular files in dir, hidden ones included, whose name
// equals name in any letter case: the exact match first, the others sorted.
// This is how an existing output file is found.
std::vector<std::string> filesNamedNoCase(const std::string& dir, const std::string& name);

// Stored names of the ordinary files in dir whose extension equals ext in any
// letter case, sorted.
std::vector<std::string> listFilesWithExtension(const std::string& dir, const std::string& ext);

// ASCII upper and lower case; other bytes are kept.
std::string toUpperAscii(std::string text);
bool equalsNoCase(const std::string& a, const std::string& b);

}  // namespace korvane
