#pragma once
// The registry of the formats Korvane knows: the input types by extension
// with their job-list picture keys and readers, the output format codes with
// their display names and the files each writes, and the filter of the "Add
// File" dialog. The batch, korvane-convert and the window ask it; adding a
// format means adding its entries here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

class WV_File;
struct Options;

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

// One file an output format writes: its extension and writer.
struct FormatFile {
    const char* ext;
    bool (WV_File::*write)(const std::string& path);
};

// The files written for a code, in writing order (DES; PWA, PWE, PCL; none for PWV).
const std::vector<FormatFile>& OutputFiles(int16_t code);
// Their extensions alone ("DES"; "PWA", "PWE", "PCL").
std::vector<std::string> OutputExtensions(int16_t code);
// The writer of an output extension in any letter case, or nothing.
const FormatFile* FindOutputFile(const std::string& ext);

// The codes the option lists offer, top to bottom: DES, PWA/PWE, WV, WIF.
std::vector<int16_t> ChoosableFormatCodes();

// Input types. A type with companions is read with the files found beside it
// (asked for first by the batch); the others are read from the path alone.
enum class InputKind { WV, WIF, PWV, PWA, PWE, DES, DTX, WPO, PLM, TWA };
enum class Companions { None, Pat5, Title };

struct InputFormat {
    const char* ext;       // upper case, without the dot
    const char* imageKey;  // picture of the type in the job list
    InputKind kind;
    Companions companions;
    // The reader of a type without companions.
    bool (*read)(WV_File& draft, const std::string& path);
};

// Every input type, in the order of the job list's pictures.
const std::vector<InputFormat>& InputFormats();
// The input type of an extension in any letter case, or nothing.
const InputFormat* FindInputFormat(const std::string& ext);
// The same among the types the options let in: a .WIFW file only with
// WifReadCompat (reading WIF from other programs) on.
const InputFormat* FindInputFormat(const std::string& ext, const Options& options);
std::optional<InputKind> InputKindOfExtension(const std::string& ext);
// The job list's picture key of an input extension ("WV1" for WV), "" if unsupported.
std::string ImageKeyOfExtension(const std::string& ext);

// "NAME is not a supported file format." for a path, NAME in capital letters.
std::string UnsupportedFormatText(const std::string& path);

// The "Add File" dialog: its filter and default extension.
extern const char* const kAddFileFilter;
extern const char* const kAddFileDefaultExt;

}  // namespace korvane
