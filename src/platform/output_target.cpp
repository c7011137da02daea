/*
 * Classifies an output name by lstat and, for a symbolic link, by what the link leads to; only a
 * special file gets a refusal message.
 */
#include "platform/output_target.h"

#include <sys/stat.h>

#include "model/translate.h"

namespace korvane {

namespace {

TargetKind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return TargetKind::File;
    if (S_ISDIR(mode)) return TargetKind::Folder;
    return TargetKind::Special;
}

}  // namespace

TargetKind OutputTargetKind(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return TargetKind::Absent;
    if (!S_ISLNK(st.st_mode)) return kindOfMode(st.st_mode);
    struct stat target {};
    // A dangling link counts as Link, so it is replaced just like a link to a regular file, which
    // also stays Link rather than File.
    if (::stat(path.c_str(), &target) != 0) return TargetKind::Link;
    const TargetKind kind = kindOfMode(target.st_mode);
    return kind == TargetKind::File ? TargetKind::Link : kind;
}

std::string TargetRefusalText(TargetKind kind) {
    switch (kind) {
        case TargetKind::Special:
            return translate("Batch",
                             "not a file but a device, FIFO or socket (or a link to one): nothing "
                             "written");
        default:
            return {};
    }
}

}  // namespace korvane
