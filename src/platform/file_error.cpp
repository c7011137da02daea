/*
 * Maps errno values from failed file calls onto a fixed set of error numbers with their texts, and
 * throws them as FileError. Only ENOENT needs a look at the file's folder to choose between its
 * two numbers.
 */
#include "platform/file_error.h"

#include <sys/stat.h>

#include <cerrno>

#include "model/translate.h"
#include "platform/path_text.h"

namespace korvane {

// Each text is the literal given to KORVANE_TRANSLATE_NOOP under the context "FileError". Any
// other number yields an empty string, which then also becomes the what() text of such a
// FileError.
const char* fileErrorText(int32_t number) {
    switch (number) {
        case kFileNotFound:
            return KORVANE_TRANSLATE_NOOP("FileError", "File not found");
        case kDeviceIoError:
            return KORVANE_TRANSLATE_NOOP("FileError", "Device I/O error");
        case kDiskFull:
            return KORVANE_TRANSLATE_NOOP("FileError", "Disk full");
        case kDeviceUnavailable:
            return KORVANE_TRANSLATE_NOOP("FileError", "Device unavailable");
        case kPermissionDenied:
            return KORVANE_TRANSLATE_NOOP("FileError", "Permission denied");
        case kDiskNotReady:
            return KORVANE_TRANSLATE_NOOP("FileError", "Disk not ready");
        case kPathFileAccessError:
            return KORVANE_TRANSLATE_NOOP("FileError", "Path/File access error");
        case kPathNotFound:
            return KORVANE_TRANSLATE_NOOP("FileError", "Path not found");
        default:
            return "";
    }
}

int32_t fileErrorFromErrno(int err, bool parentMissing) {
    switch (err) {
        case ENOENT:
            return parentMissing ? kPathNotFound : kFileNotFound;
        case ENOTDIR:
            return kPathNotFound;
        case EIO:
            return kDeviceIoError;
        case ENOSPC:
        case EDQUOT:
        // A file grown past its size limit is reported as a full disk too.
        case EFBIG:
            return kDiskFull;
        case ENXIO:
        case ENODEV:
            return kDeviceUnavailable;
        case ENOMEDIUM:
            return kDiskNotReady;
        case EACCES:
        case EPERM:
        case EROFS:
            return kPermissionDenied;
        default:
            // Any errno not listed here falls back to the general access error.
            return kPathFileAccessError;
    }
}

void throwFileError(int err, const std::string& path) {
    bool parentMissing = false;
    // Only ENOENT costs a stat. A parent that is missing, or that is not a directory, reports the
    // path as not found instead of the file.
    if (err == ENOENT) {
        const std::string dir = parentDirectory(path);
        struct stat st {};
        parentMissing = ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
    }
    throw FileError(fileErrorFromErrno(err, parentMissing));
}

}  // namespace korvane
