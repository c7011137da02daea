/*
 * Answers case-blind questions about a folder's regular files from the listing that
 * withFolderListing gives, where names are grouped under their ASCII upper-case form, and adds
 * plain stat checks for single paths. sameNameFiles fetches one group, findFileNoCase and
 * filesNamedNoCase pick from it or reorder it, and listFilesWithExtension scans every group for a
 * suffix.
 */
#include "platform/dir_search.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/folder_listing.h"
#include "platform/path_text.h"

namespace korvane {

namespace {

std::string dirOrCurrent(const std::string& dir) {
    return dir.empty() ? "." : dir;
}

// stat follows links, so a link to a regular file counts as one.
bool isRegular(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isHidden(const std::string& name) {
    return !name.empty() && name[0] == '.';
}

// The stored names of dir's regular files equal to name in any letter case,
// sorted; hidden ones only when asked.
std::vector<std::string> sameNameFiles(const std::string& dir, const std::string& name,
                                       bool withHidden) {
    std::vector<std::string> names;
    // All spellings of a name share its first byte, so all are hidden or none.
    if (isHidden(name) && !withHidden) return names;
    withFolderListing(dir, [&](const FolderListing& listing) {
        // The key is upper-cased the same way as the listing's keys, so "Read.me" and "READ.ME"
        // fall into one group.
        const auto found = listing.byUpperName.find(toUpperAscii(name));
        if (found != listing.byUpperName.end()) names = found->second;
    });
    return names;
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
    const std::vector<std::string> found = sameNameFiles(dir, name, false);
    if (found.empty()) return std::nullopt;
    // With no exact match, the first name in byte order wins. For example "NOTES.TXT" comes before
    // "notes.txt", because upper-case letters sort first.
    if (std::find(found.begin(), found.end(), name) != found.end()) return name;
    return found.front();
}

std::vector<std::string> filesNamedNoCase(const std::string& dir, const std::string& name) {
    std::vector<std::string> found = sameNameFiles(dir, name, true);
    const auto exact = std::find(found.begin(), found.end(), name);
    // rotate moves the exact name to the front and keeps the rest in order. For "a.txt", the group
    // A.TXT, a.Txt, a.txt becomes a.txt, A.TXT, a.Txt.
    if (exact != found.end()) std::rotate(found.begin(), exact, exact + 1);
    return found;
}

std::vector<std::string> listFilesWithExtension(const std::string& dir, const std::string& ext) {
    std::vector<std::string> result;
    const std::string wanted = "." + toUpperAscii(ext);
    withFolderListing(dir, [&](const FolderListing& listing) {
        for (const auto& [upper, names] : listing.byUpperName) {
            // The ext "txt" becomes ".TXT" and matches "Plan.txt". A name must be longer than the
            // suffix, so a file named only ".txt" is left out.
            if (isHidden(upper) || upper.size() <= wanted.size() ||
                upper.compare(upper.size() - wanted.size(), wanted.size(), wanted) != 0)
                continue;
            result.insert(result.end(), names.begin(), names.end());
        }
    });
    // The groups come from an unordered map, so the names are only in order after this sort.
    std::sort(result.begin(), result.end());
    return result;
}

}  // namespace korvane
