// Reading TempoWeave archives (.twa). The file is a ZIP archive; the draft
// is the WIF file stored in it as twamain.waf (UTF-8 text, WIF 1.1 with
// private sections named [TW ...]). The archive's other files (section
// assemblies, a write-up in HTML, attachments, snapshots) are not read.
// twamain.waf is refused when it is missing, encrypted or damaged, when it
// would unpack beyond the largest WIF file Korvane reads, or when it packs
// far tighter than any text does.

#include "formats/twa/twa_reader.h"

#include <cstdint>
#include <string_view>

#include "formats/format_guard.h"
#include "formats/twa/twa_zip.h"
#include "formats/wif/wif_reader.h"
#include "model/cp1252.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/ini_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr const char* kDraftEntry = "twamain.waf";
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
// twamain.waf unpacks to at most what a .wif file on disk may hold.
constexpr uint64_t kMaxDraftBytes = kMaxIniFileBytes;
// WIF text packs to a tenth or a twentieth of its size, the long lists of a
// large draft to some fiftieth; beyond 200 to 1 an entry is damaged or made
// to exhaust memory. Small entries are not checked: they cost nothing.
constexpr uint64_t kMaxPackRatio = 200;
constexpr uint64_t kRatioCheckedAbove = 1024 * 1024;

std::string failureText(const ZipEntry& entry, const std::string& archive) {
    // The entry's detail, marked for the catalogues where it is set.
    const std::string detail = translateMarked("Format", entry.detail.c_str());
    switch (entry.status) {
        case ZipEntryStatus::Ok:
            break;
        case ZipEntryStatus::NotAnArchive:
            return errorText(translate("Format", "%1 is not a TempoWeave archive (%2)"),
                             {archive, detail});
        case ZipEntryStatus::Missing:
            return errorText(
                translate("Format", "%1 holds no %2, the draft of a TempoWeave archive"),
                {archive, kDraftEntry});
        case ZipEntryStatus::Encrypted:
            return errorText(translate("Format", "%1 in %2 is encrypted"), {kDraftEntry, archive});
        case ZipEntryStatus::TooLarge:
            return errorText(
                translate("Format",
                          "%1 in %2 would unpack to %3 bytes; a WIF file Korvane "
                          "reads has at most %4"),
                {kDraftEntry, archive, std::to_string(entry.size), std::to_string(kMaxDraftBytes)});
        case ZipEntryStatus::TooCompressed:
            return errorText(translate("Format",
                                       "%1 in %2 would unpack %3 bytes to %4, more than %5 times: "
                                       "the archive is damaged"),
                             {kDraftEntry, archive, std::to_string(entry.packedSize),
                              std::to_string(entry.size), std::to_string(kMaxPackRatio)});
        case ZipEntryStatus::Unsupported:
            return errorText(translate("Format",
                                       "%1 in %2 is packed by method %3, which Korvane does not "
                                       "unpack (only stored or deflated entries)"),
                             {kDraftEntry, archive, std::to_string(entry.method)});
        case ZipEntryStatus::Damaged:
            if (entry.detail.empty())
                return errorText(translate("Format", "%1 in %2 is damaged"),
                                 {kDraftEntry, archive});
            return errorText(translate("Format", "%1 in %2 is damaged (%3)"),
                             {kDraftEntry, archive, detail});
    }
    return errorText(translate("Format", "%1 in %2 cannot be read"), {kDraftEntry, archive});
}

}  // namespace

bool loadTWA(WV_File& d, const std::string& strFName) {
    if (!FileExists(strFName)) {
        d.setError(kErrGeneral, couldNotOpenMessage(strFName));
        return false;
    }
    const std::string name = GetFileName(strFName);
    ZipEntry entry;
    const bool unpacked = guardFormat(d, Direction::Reading, [&] {
        d.host().ShowStatus(translate("Status", "Reading TempoWeave archive") + " (" + name + ")");
        entry = ReadZipEntry(strFName, kDraftEntry,
                             ZipEntryLimits{kMaxDraftBytes, kMaxPackRatio, kRatioCheckedAbove});
        if (entry.status != ZipEntryStatus::Ok)
            throw FormatFailure(failureText(entry, toUpperAscii(name)));
    });
    if (!unpacked) return false;
    // Its text is UTF-8; a draft's texts are Windows-1252, what that cannot
    // hold a "?", as for a file name. A byte-order mark is dropped first.
    std::string_view text = entry.bytes;
    if (text.substr(0, sizeof kUtf8Bom - 1) == kUtf8Bom) text.remove_prefix(sizeof kUtf8Bom - 1);
    return LoadWifText(d, FileNameText(std::string(text)), name);
}

}  // namespace korvane
