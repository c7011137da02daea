/*
 * Splits and normalizes "/"-separated path strings by plain text search; only AbsolutePath asks
 * for the current directory, and FileExists hands its checks to the directory-search helpers.
 */
#include "platform/path_helpers.h"

#include <filesystem>

#include "platform/dir_search.h"

namespace korvane {

std::string GetFilePath(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string GetFileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

// The search for "." does not stop at "/", so "a.b/c" gives "b/c".
std::string GetFileExt(const std::string& path) {
    const auto dot = path.find_last_of('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string GetBaseName(const std::string& fileName) {
    const auto dot = fileName.find_last_of('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty()) return path;
    std::string whole = path;
    if (path[0] != '/') {
        std::error_code ec;
        const std::string current = std::filesystem::current_path(ec).string();
        if (ec || current.empty()) return path;
        whole = current + "/" + path;
    }
    std::string result;
    size_t start = 0;
    // Running once more with start equal to the size takes the last component; for "/a//./b" the
    // parts are "", "a", "", ".", "b", and result becomes "/a/b".
    while (start <= whole.size()) {
        size_t end = whole.find('/', start);
        if (end == std::string::npos) end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (!part.empty() && part != ".") result += "/" + part;
        start = end + 1;
    }
    // A path ending in "/" or "/." keeps a trailing "/", and an empty result, as for "/", becomes
    // "/".
    const bool trailing =
        whole.back() == '/' || (whole.size() >= 2 && whole.compare(whole.size() - 2, 2, "/.") == 0);
    if (result.empty() || trailing) result += "/";
    return result;
}

bool FileExists(const std::string& path) {
    const std::string dir = GetFilePath(path);
    if (!directoryExists(dir)) return false;
    return isOrdinaryFile(path);
}

}  // namespace korvane
