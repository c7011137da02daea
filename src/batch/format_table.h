#pragma once
// The formats Korvane knows: output format codes with their display names and
// files, input extensions with their job-list picture keys, and the filter of
// the "Add File" dialog.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

enum OutputFormatCode : int16_t {
    kFormatDES = 0,
    kFormatPatternland = 1,
    kFormatPWV = 2,
    kFormatWV = 3,
    kFormatWIF = 4,
};

// Display name of an output format code, "" outside 0..4.
std::string FormatName(int16_t code);

// The code whose display name is exactly name (case-sensitive).
std::optional<int16_t> FormatCodeOfName(const std::string& name);

// The output extensions written for a code, in writing order ("DES"; "PWA",
// "PWE", "PCL"; none for PWV).
std::vector<std::string> OutputExtensions(int16_t code);

// The codes the option lists offer, top to bottom: DES, PWA/PWE, WV, WIF.
std::vector<int16_t> ChoosableFormatCodes();

// Input types by extension (any letter case).
enum class InputKind { WV, WIF, PWV, PWA, PWE, DES };
std::optional<InputKind> InputKindOfExtension(const std::string& ext);
// The job list's picture key of an input extension ("WV1" for WV), "" if unsupported.
std::string ImageKeyOfExtension(const std::string& ext);

// "NAME is not a supported file format." for a path, NAME in capital letters.
std::string UnsupportedFormatText(const std::string& path);

// The "Add File" dialog: its filter and default extension.
extern const char* const kAddFileFilter;
extern const char* const kAddFileDefaultExt;

}  // namespace korvane
