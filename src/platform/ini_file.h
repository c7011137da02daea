#pragma once
// Profile (INI) files on disk: a file is read whole into an IniDocument and
// written whole through safe output. Beside that, the one-value-at-a-time
// functions that read or change a single value of a file.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/ini_document.h"

namespace korvane {

// The largest profile file read: far beyond any draft (a draft of 65535 ends
// and picks with 32 shafts takes about 10 MiB), so that a hostile file cannot
// make us allocate without bound.
inline constexpr int64_t kMaxIniFileBytes = 64 * 1024 * 1024;

class IniFileTooLarge : public std::runtime_error {
  public:
    IniFileTooLarge() : std::runtime_error("profile file too large") {}
};

// Reads and parses a whole file. Throws FileError when it cannot be read and
// IniFileTooLarge when it is longer than kMaxIniFileBytes.
IniDocument ReadIniFile(const std::string& path);

// Writes the document as the file at path, replacing it only once all is
// written. Throws FileError.
void WriteIniFile(const IniDocument& document, const std::string& path);

// The value of key in section of the file, as IniDocument::get gives it; a
// missing or unreadable file reads as empty values.
std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& path);

// Stores key=value in section of the file, creating the file, the section and
// the key as needed. A failure goes unreported; a file that exists but cannot
// be read is left alone.
void WriteIniString(const std::string& value, const std::string& section, const std::string& key,
                    const std::string& path);

// Leaves section of the file with no keys, creating the file and the section
// as needed. Failures as for WriteIniString.
void EmptyIniSection(const std::string& section, const std::string& path);

}  // namespace korvane
