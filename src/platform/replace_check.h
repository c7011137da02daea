#pragma once
// Whether an existing file could be replaced by a new one renamed over it.
// Asked before anything is written, so that an old file that must stay is
// reported as such and the new file is not written at all.

#include <functional>
#include <string>

namespace korvane {

// The errno that keeps the existing file at path from being replaced, or 0
// when it can be. Refused are: a file whose permission bits grant no one the
// right to write it (EACCES, for every user alike), an immutable or
// append-only file or directory (EPERM), a directory that is read-only
// (EROFS) or closed to the caller (EACCES), and another user's file in a
// sticky directory of a third user (EPERM) unless the caller may override it.
int replaceBlocker(const std::string& path);

// For tests: answers replaceBlocker in place of the system while set; an
// empty function restores the system's answer.
void setReplaceBlockerForTesting(std::function<int(const std::string&)> check);

}  // namespace korvane
