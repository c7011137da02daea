/*
 * Holds the static tables of input and output formats and the lookups over them. Input types are
 * found by extension after upper-casing it. Those read with companion files carry no reader here.
 * Output codes 0 to 4 index both the display names and the lists of files each code writes, so
 * these two arrays and OutputFormatCode must keep one order.
 */
#include "formats/format_table.h"

#include <string_view>

#include "formats/dtx/dtx_reader.h"
#include "formats/plm/plm_reader.h"
#include "formats/twa/twa_reader.h"
#include "formats/wif/wif_reader.h"
#include "formats/wpo/wpo_reader.h"
#include "model/draft.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {
// Indexed by output code; FormatName and FormatCodeOfName read only entries 0 to 4.
const char* const kFormatNames[] = {
    "Fiberworks 3.x Files (*.DES)",
    "Patternland 5.x Warp and Weft (*.PWA;*.PWE)",
    "Patternland 5.x Weaving (*.PWV)",
    "Korvane 1.0 (*.WV)",
    "WIF 1.1 (*.WIF)",
};

// These adapters turn WV_File members and the flagged LoadWif call into the plain function
// pointers that InputFormat::read holds.
bool readWV(WV_File& draft, const std::string& path) {
    return draft.loadWV1(path);
}
bool readWIF(WV_File& draft, const std::string& path) {
    return draft.loadWIF11(path);
}
// A .WIFW file comes from another weaving program: read as such.
bool readWIFW(WV_File& draft, const std::string& path) {
    return LoadWif(draft, path, true);
}
bool readDES(WV_File& draft, const std::string& path) {
    return draft.loadPCW3(path);
}

// PWV, PWA and PWE have no reader; they are read with the files found beside them. WIFW shares
// WIF's picture key. Lookups return the first entry whose ext matches.
const std::vector<InputFormat> kInputFormats = {
    {"WV", "WV1", InputKind::WV, Companions::None, &readWV},
    {"WIF", "WIF", InputKind::WIF, Companions::None, &readWIF},
    {"WIFW", "WIF", InputKind::WIF, Companions::None, &readWIFW},
    {"PWV", "PWV", InputKind::PWV, Companions::Title, nullptr},
    {"PWA", "PWA", InputKind::PWA, Companions::Pat5, nullptr},
    {"PWE", "PWE", InputKind::PWE, Companions::Pat5, nullptr},
    {"DES", "DES", InputKind::DES, Companions::None, &readDES},
    {"DTX", "DTX", InputKind::DTX, Companions::None, &loadDTX},
    {"WPO", "WPO", InputKind::WPO, Companions::None, &loadWPO},
    {"PLM", "PLM", InputKind::PLM, Companions::None, &loadPLM},
    {"TWA", "TWA", InputKind::TWA, Companions::None, &loadTWA},
};

// Indexed by output format code.
const std::vector<FormatFile> kOutputFiles[] = {
    {{"DES", &WV_File::savePCW3}},
    {{"PWA", &WV_File::savePAT5_PWA},
     {"PWE", &WV_File::savePAT5_PWE},
     {"PCL", &WV_File::savePAT5_PCL}},
    {},
    {{"WV", &WV_File::saveWV1}},
    {{"WIF", &WV_File::saveWIF11}},
};
// Returned for a code outside 0..4, so OutputFiles can always hand back a reference; code 2 (PWV)
// has its own empty list.
const std::vector<FormatFile> kNoOutputFiles;
}  // namespace

// Pairs of dialog text and patterns, all separated by |. The text is marked for translation but
// kept untranslated here.
const char* const kAddFileFilter = KORVANE_TRANSLATE_NOOP(
    "Batch",
    "All Weaving Files|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO;*.PLM;*.TWA|Fiberworks "
    "3.x Files (*.DES)|*.DES|Patternland 5.x Files (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|"
    "Korvane 1.0 Files (*.WV)|*.WV|WIF 1.1 Files (*.WIF)|*.WIF|Fiberworks PCW 4.x Files "
    "(*.DTX)|*.DTX|WeavePoint Files (*.WPO)|*.WPO|PixeLoom Files (*.PLM)|*.PLM|TempoWeave "
    "Archives (*.TWA)|*.TWA|All Files (*.*)|*.*");
const char* const kAddFileDefaultExt = "WV";

std::string FormatName(int16_t code) {
    if (code < 0 || code > 4) return "";
    return kFormatNames[code];
}

std::optional<int16_t> FormatCodeOfName(const std::string& name) {
    for (int16_t code = 0; code <= 4; ++code)
        if (name == kFormatNames[code]) return code;
    return std::nullopt;
}

const std::vector<FormatFile>& OutputFiles(int16_t code) {
    if (code < 0 || code > 4) return kNoOutputFiles;
    return kOutputFiles[code];
}

std::vector<std::string> OutputExtensions(int16_t code) {
    std::vector<std::string> exts;
    for (const FormatFile& f : OutputFiles(code)) exts.emplace_back(f.ext);
    return exts;
}

// Searches the files of every code. The extensions are unique across codes, so "pcl" finds the PCL
// writer.
const FormatFile* FindOutputFile(const std::string& ext) {
    const std::string upper = toUpperAscii(ext);
    for (const auto& files : kOutputFiles)
        for (const FormatFile& f : files)
            if (upper == f.ext) return &f;
    return nullptr;
}

// PWV is left out because its code writes no file.
std::vector<int16_t> ChoosableFormatCodes() {
    return {kFormatDES, kFormatPatternland, kFormatWV, kFormatWIF};
}

const std::vector<InputFormat>& InputFormats() {
    return kInputFormats;
}

// Case-insensitive: "dtx" and "DTX" both find the DTX entry.
const InputFormat* FindInputFormat(const std::string& ext) {
    const std::string upper = toUpperAscii(ext);
    for (const InputFormat& t : kInputFormats)
        if (upper == t.ext) return &t;
    return nullptr;
}

const InputFormat* FindInputFormat(const std::string& ext, const Options& options) {
    const InputFormat* t = FindInputFormat(ext);
    // Only WIFW depends on the options; InputKindOfExtension and ImageKeyOfExtension ignore them.
    if (t && std::string_view(t->ext) == "WIFW" && !options.WifReadCompat) return nullptr;
    return t;
}

std::optional<InputKind> InputKindOfExtension(const std::string& ext) {
    const InputFormat* t = FindInputFormat(ext);
    if (!t) return std::nullopt;
    return t->kind;
}

// The suffix is translated at call time, unlike the filter text, which is only marked.
std::string UnsupportedFormatText(const std::string& path) {
    return toUpperAscii(GetFileName(path)) +
           translate("Format", " is not a supported file format.");
}

std::string ImageKeyOfExtension(const std::string& ext) {
    const InputFormat* t = FindInputFormat(ext);
    return t ? t->imageKey : "";
}

}  // namespace korvane
