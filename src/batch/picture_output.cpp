/*
 * Decides whether a picture may be written to a path and how. A missing file is written as new,
 * and a special target or a file the run reads is refused. An existing file follows the user's
 * choice and must also be replaceable.
 */
#include "batch/picture_output.h"

#include <sys/stat.h>

#include <cerrno>

#include "model/translate.h"
#include "platform/file_error.h"
#include "platform/output_target.h"
#include "platform/replace_check.h"

namespace korvane {

namespace {

// Whether path is one of files, under whatever name.
bool isAnyOf(const std::string& path, const std::vector<std::string>& files) {
    struct stat st {};
    // Files are matched by device and inode, so another spelling or a hard link of a read file
    // still matches; a path that cannot be stat'ed matches nothing.
    if (::stat(path.c_str(), &st) != 0) return false;
    for (const std::string& file : files) {
        struct stat other {};
        if (::stat(file.c_str(), &other) == 0 && other.st_dev == st.st_dev &&
            other.st_ino == st.st_ino)
            return true;
    }
    return false;
}

PictureCheck refused(std::string message) {
    return PictureCheck{PictureCheck::Refused, Placement::New, std::move(message)};
}

}  // namespace

PictureCheck CheckPictureOutput(const std::string& path, const std::vector<std::string>& reads,
                                ExistingPicture existing) {
    const TargetKind kind = OutputTargetKind(path);
    if (kind == TargetKind::Absent) return PictureCheck{};
    const std::string special = TargetRefusalText(kind);
    if (!special.empty()) return refused(special);
    // Tested before the user's choice, so --overwrite never replaces a file being read.
    if (isAnyOf(path, reads))
        return refused(translate("Batch", "is a draft this run reads: not replaced"));
    switch (existing) {
        case ExistingPicture::Refuse:
            return refused(
                translate("Batch", "already exists; not replaced (use --overwrite to replace it)"));
        case ExistingPicture::Keep:
            return PictureCheck{PictureCheck::Kept, Placement::New,
                                translate("Batch", "already exists; kept (--no-clobber)")};
        case ExistingPicture::Replace:
            break;
    }
    const int blocker = replaceBlocker(path);
    // ENOENT is not counted as a blocker; any other errno refuses, with its text or, when that is
    // empty, a generic one.
    if (blocker != 0 && blocker != ENOENT) {
        const char* text = fileErrorText(fileErrorFromErrno(blocker));
        return refused(withArgument(translate("Batch", "cannot be replaced: %1"),
                                    *text == '\0' ? translate("Batch", "Unknown error")
                                                  : translateMarked("FileError", text)));
    }
    // Reaching here means the file exists and the user chose to replace it.
    return PictureCheck{PictureCheck::Write, Placement::Replace, {}};
}

}  // namespace korvane
