/*
 * Splits slash-separated paths at their last "/" or ".", and tests for an ordinary file whose
 * folder exists.
 */
#include "batch/path_helpers.h"

#include "platform/dir_search.h"

namespace korvane {

std::string GetFilePath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // The folder keeps its trailing slash: "/out/rug.wif" gives "/out/", and a path without "/"
    // gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string GetFileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // Without a "/" the name is empty as well, not the whole path.
    return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

std::string GetFileExt(const std::string& path) {
    const auto dot = path.find_last_of('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string GetBaseName(const std::string& fileName) {
    const auto dot = fileName.find_last_of('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

bool FileExists(const std::string& path) {
    const std::string dir = GetFilePath(path);
    if (!directoryExists(dir)) return false;
    return isOrdinaryFile(path);
}

}  // namespace korvane
