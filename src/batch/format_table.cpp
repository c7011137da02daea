/*
 * Maps format codes to their display names and output extensions, and input extensions to an input
 * kind and an image key. A code is the position of its name in kFormatNames, and FormatCodeOfName
 * reverses FormatName by exact string match. Input lookups go through findInput, which upper-cases
 * the extension before searching kInputTypes. The kind and the image key therefore answer alike
 * for any letter case.
 */
#include "batch/format_table.h"

#include "batch/path_helpers.h"

#include "platform/dir_search.h"

namespace korvane {

namespace {
// Indexed by format code; FormatCodeOfName compares whole names, the extension list in brackets
// included.
const char* const kFormatNames[] = {
    "Fiberworks 3.x Files (*.DES)",
    "Patternland 5.x Warp and Weft (*.PWA;*.PWE)",
    "Patternland 5.x Weaving (*.PWV)",
    "Korvane 1.0 (*.WV)",
    "WIF 1.1 (*.WIF)",
};

struct InputType {
    const char* ext;
    const char* imageKey;
    InputKind kind;
};

// Only the WV entry has an image key that differs from its extension.
const InputType kInputTypes[] = {
    {"WV", "WV1", InputKind::WV},   {"WIF", "WIF", InputKind::WIF}, {"PWV", "PWV", InputKind::PWV},
    {"PWA", "PWA", InputKind::PWA}, {"PWE", "PWE", InputKind::PWE}, {"DES", "DES", InputKind::DES},
};

const InputType* findInput(const std::string& ext) {
    const std::string upper = toUpperAscii(ext);
    for (const InputType& t : kInputTypes)
        if (upper == t.ext) return &t;
    return nullptr;
}
}  // namespace

// Alternating description and pattern fields separated by '|', as file dialog filters take them.
const char* const kAddFileFilter =
    "All Weaving Files|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV|Fiberworks 3.x Files "
    "(*.DES)|*.DES|Patternland 5.x Files (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|Korvane 1.0 "
    "Files (*.WV)|*.WV|WIF 1.1 Files (*.WIF)|*.WIF|All Files (*.*)|*.*";
const char* const kAddFileDefaultExt = "WV";

std::string FormatName(int16_t code) {
    // Codes outside 0 to 4, such as -1 or 5, give an empty name.
    if (code < 0 || code > 4) return "";
    return kFormatNames[code];
}

std::optional<int16_t> FormatCodeOfName(const std::string& name) {
    // The comparison is exact and case-sensitive; any other name gives no code.
    for (int16_t code = 0; code <= 4; ++code)
        if (name == kFormatNames[code]) return code;
    return std::nullopt;
}

std::vector<std::string> OutputExtensions(int16_t code) {
    switch (code) {
        case kFormatDES:
            return {"DES"};
        case kFormatPatternland:
            // This one format writes a set of three files.
            return {"PWA", "PWE", "PCL"};
        case kFormatWV:
            return {"WV"};
        case kFormatWIF:
            return {"WIF"};
        // Other codes give no extensions.
        default:
            return {};
    }
}

std::vector<int16_t> ChoosableFormatCodes() {
    // Four of the codes, offered as output choices.
    return {kFormatDES, kFormatPatternland, kFormatWV, kFormatWIF};
}

std::optional<InputKind> InputKindOfExtension(const std::string& ext) {
    const InputType* t = findInput(ext);
    if (!t) return std::nullopt;
    return t->kind;
}

std::string UnsupportedFormatText(const std::string& path) {
    // The file name is upper-cased, so "draft.xyz" gives "DRAFT.XYZ is not a supported file
    // format."
    return toUpperAscii(GetFileName(path)) + " is not a supported file format.";
}

std::string ImageKeyOfExtension(const std::string& ext) {
    const InputType* t = findInput(ext);
    // An unknown extension gives an empty key.
    return t ? t->imageKey : "";
}

}  // namespace korvane
