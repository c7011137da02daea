#pragma once
// What an output name holds now. Any existing name is an existing output,
// a dangling symbolic link too; only some can be replaced by a file.

#include <string>

namespace korvane {

enum class TargetKind {
    Absent,   // nothing of that name
    File,     // a regular file
    Link,     // a symbolic link to a regular file or to nothing: the link is replaced
    Folder,   // a directory, or a link to one
    Special,  // a FIFO, device or socket, or a link to one: never written
};

TargetKind OutputTargetKind(const std::string& path);

// The message for a name that is never written (a special file), in the
// user's language; "" for the others. A folder is not refused here: writing
// over it fails as a write.
std::string TargetRefusalText(TargetKind kind);

}  // namespace korvane
