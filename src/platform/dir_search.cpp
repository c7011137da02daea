#include "platform/dir_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/path_text.h"

namespace korvane {

namespace {

std::string dirOrCurrent(const std::string& dir) {
    return dir.empty() ? "." : dir;
}

bool isRegular(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Stored names of the regular files of dir, sorted; hidden ones only when asked.
std::vector<std::string> regularFiles(const std::string& dir, bool withHidden) {
    std::vector<std::string> names;
    const std::string d = dirOrCurrent(dir);
    DIR* handle = ::opendir(d.c_str());
    if (!handle) return names;
    const std::string prefix = d.back() == '/' ? d : d + "/";
    while (const dirent* entry = ::readdir(handle)) {
        const std::string name = entry->d_name;
        if (name.empty() || name == "." || name == "..") continue;
        if (name[0] == '.' && !withHidden) continue;
        if (isRegular(prefix + name)) names.push_back(name);
    }
    ::closedir(handle);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ordinaryFiles(const std::string& dir) {
    return regularFiles(dir, false);
}

}  // namespace

std::string toUpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool equalsNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && toUpperAscii(a) == toUpperAscii(b);
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(dirOrCurrent(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isOrdinaryFile(const std::string& path) {
    const std::string name = lastComponent(path);
    return !name.empty() && name[0] != '.' && isRegular(path);
}

std::optional<std::string> findFileNoCase(const std::string& dir, const std::string& name) {
    std::optional<std::string> found;
    for (const std::string& stored : ordinaryFiles(dir)) {
        if (stored == name) return stored;
        if (!found && equalsNoCase(stored, name)) found = stored;
    }
    return found;
}

std::vector<std::string> filesNamedNoCase(const std::string& dir, const std::string& name) {
    std::vector<std::string> found;
    for (const std::string& stored : regularFiles(dir, true)) {
        if (stored == name)
            found.insert(found.begin(), stored);
        else if (equalsNoCase(stored, name))
            found.push_back(stored);
    }
    return found;
}

std::vector<std::string> listFilesWithExtension(const std::string& dir, const std::string& ext) {
    std::vector<std::string> result;
    const std::string wanted = "." + toUpperAscii(ext);
    for (const std::string& stored : ordinaryFiles(dir)) {
        const std::string upper = toUpperAscii(stored);
        if (upper.size() > wanted.size() &&
            upper.compare(upper.size() - wanted.size(), wanted.size(), wanted) == 0)
            result.push_back(stored);
    }
    return result;
}

}  // namespace korvane
