#pragma once
// Path strings on "/": the directory part (with its trailing "/"), the file
// name and the extension, as every part of the program splits them.

#include <string>

namespace korvane {

// Directory part including its trailing "/", or "".
std::string GetFilePath(const std::string& path);
// File-name part after the last "/", or "" when there is no "/".
std::string GetFileName(const std::string& path);
// Text after the last "." (the scan does not stop at "/"), or "".
std::string GetFileExt(const std::string& path);
// The file name without its last "." and extension (the whole name when it has no ".").
std::string GetBaseName(const std::string& fileName);
// The path made absolute against the current directory and otherwise kept as
// given: "." components and repeated "/" are dropped, ".." stays (after a
// symbolic link it does not lead where the text suggests), letter case and a
// trailing "/" are kept. The path as it is when the current directory is unknown.
std::string AbsolutePath(const std::string& path);
// True for an existing ordinary, not hidden, file in an existing directory;
// never shows anything.
bool FileExists(const std::string& path);

}  // namespace korvane
