/*
 * Picks a reader or writer for a draft file from the format tables by file extension. ReadDraft
 * looks up the input format and calls its reader, gathering companion files for Pat5 formats when
 * asked. ReadsForOtherPrograms retries a strict WIF read on a throwaway draft with compatibility
 * reading on. WriteDraftFile calls the writer member that FindOutputFile gives for an extension.
 */
#include "formats/draft_io.h"

#include "formats/companion_files.h"
#include "formats/format_table.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

bool ReadDraft(WV_File& draft, const std::string& path, bool withCompanions) {
    const InputFormat* format = FindInputFormat(GetFileExt(path), draft.host().options);
    if (!format) {
        draft.setError(kErrGeneral, UnsupportedFormatText(path));
        return false;
    }
    switch (format->companions) {
        case Companions::None:
            return format->read(draft, path);
        case Companions::Title:
            // Title-companion formats get the title file found beside the input, or an empty path
            // when companions are not wanted.
            return draft.loadPWV(path, withCompanions ? FindTitleCompanion(path) : "");
        case Companions::Pat5: {
            Pat5Files files;
            // Without a companion search, only the input itself is passed: in the PWA slot when
            // the reader is of PWA kind, otherwise in the PWE slot.
            if (withCompanions) {
                files = FindPat5Companions(path);
            } else if (format->kind == InputKind::PWA) {
                files.pwa = path;
            } else {
                files.pwe = path;
            }
            return draft.loadPAT5(files.pwa, files.pwe, files.pcl, files.ptl);
        }
    }
    // Reached only if companions holds a value outside the listed cases.
    return false;
}

bool ReadsWifStrictly(const std::string& path, const Options& options) {
    if (options.WifReadCompat) return false;
    const InputFormat* format = FindInputFormat(GetFileExt(path), options);
    return format && format->kind == InputKind::WIF;
}

bool ReadsForOtherPrograms(const std::string& path, const Options& options) {
    if (!ReadsWifStrictly(path, options)) return false;
    // The silent questions and a copy of the options mean the retry asks nothing and leaves the
    // caller's options as they were. Only the result counts; the draft read is thrown away.
    SilentQuestions questions;
    Host host(questions, nullptr);
    host.options = options;
    host.options.WifReadCompat = true;
    WV_File draft(host);
    return ReadDraft(draft, path);
}

bool WriteDraftFile(WV_File& draft, const std::string& ext, const std::string& path) {
    const FormatFile* file = FindOutputFile(ext);
    if (!file) {
        draft.setError(kErrGeneral, translateMarked("Format", kTextUnknownWrite));
        return false;
    }
    // Calls the member-function pointer from the table entry on this draft.
    return (draft.*(file->write))(path);
}

}  // namespace korvane
