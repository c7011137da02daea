/*
 * Reads a draft from a path, choosing the reader by the file's extension, and writes a draft with
 * the writer for a given extension. An unknown extension becomes the draft's error and the call
 * answers false. When withCompanions is set, ReadDraft finds the input's companion files.
 * Otherwise it reads the input alone.
 */
#include "batch/draft_io.h"

#include "batch/companion_files.h"
#include "batch/format_table.h"
#include "batch/path_helpers.h"
#include "model/error_codes.h"
#include "platform/dir_search.h"

namespace korvane {

bool ReadDraft(WV_File& draft, const std::string& path, bool withCompanions) {
    const auto kind = InputKindOfExtension(GetFileExt(path));
    if (!kind) {
        draft.setError(kErrGeneral, UnsupportedFormatText(path));
        return false;
    }
    switch (*kind) {
        case InputKind::WV:
            return draft.loadWV1(path);
        case InputKind::WIF:
            return draft.loadWIF11(path);
        case InputKind::DES:
            return draft.loadPCW3(path);
        case InputKind::PWV:
            // Without companions the title name passed is empty.
            return draft.loadPWV(path, withCompanions ? FindTitleCompanion(path) : "");
        case InputKind::PWA:
        case InputKind::PWE: {
            Pat5Files files;
            // Only the input's own slot is filled when companions are off; the other names keep
            // their defaults.
            if (withCompanions) {
                files = FindPat5Companions(path);
            } else if (*kind == InputKind::PWA) {
                files.pwa = path;
            } else {
                files.pwe = path;
            }
            return draft.loadPAT5(files.pwa, files.pwe, files.pcl, files.ptl);
        }
    }
    // Reached only for a kind the switch does not name.
    return false;
}

bool WriteDraftFile(WV_File& draft, const std::string& ext, const std::string& path) {
    // The match ignores ASCII letter case, so "wif" selects the WIF writer.
    const std::string upper = toUpperAscii(ext);
    if (upper == "WV") return draft.saveWV1(path);
    if (upper == "WIF") return draft.saveWIF11(path);
    if (upper == "DES") return draft.savePCW3(path);
    if (upper == "PWA") return draft.savePAT5_PWA(path);
    if (upper == "PWE") return draft.savePAT5_PWE(path);
    if (upper == "PCL") return draft.savePAT5_PCL(path);
    // Any other extension, PWV and PTL included, ends here with the error.
    draft.setError(kErrGeneral, kTextUnknownWrite);
    return false;
}

}  // namespace korvane
