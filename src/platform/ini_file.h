#pragma once
// Profile (INI) files on disk: a file is read whole into an IniDocument and
// written whole through safe output. Beside that, the one-value-at-a-time
// functions that read or change a single value of a file.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/ini_builder.h"
#include "platform/ini_document.h"
#include "platform/ini_view.h"

namespace korvane {

// The largest profile file read. A WIF file of the largest draft Korvane
// reads (32,767 ends and picks, 32 shafts) takes about 3 MiB, or some 8 MiB
// with every optional section other programs add; the cap leaves room beyond
// that while bounding what a hostile file can make us allocate (together
// with the cap on sections, about 10 times its size for a file of nothing but
// short lines).
inline constexpr int64_t kMaxIniFileBytes = 12 * 1024 * 1024;

class IniFileTooLarge : public std::runtime_error {
  public:
    IniFileTooLarge() : std::runtime_error("profile file too large") {}
};

// Reads and parses a whole file. Throws FileError when it cannot be read and
// IniFileTooLarge when it is longer than kMaxIniFileBytes.
IniDocument ReadIniFile(const std::string& path);

// Reads and indexes a whole file for reading only, with the same errors.
IniView ReadIniView(const std::string& path);

// Writes the document as the file at path, replacing it only once all is
// written. Throws FileError.
void WriteIniFile(const IniDocument& document, const std::string& path);
// The same for a file made with a builder, which is left empty.
void WriteIniFile(IniBuilder&& builder, const std::string& path);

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
