/*
 * Keeps one listing per folder in a process-wide map while any FolderListingScope is open. The map
 * is guarded by one mutex and keyed by device and inode, so every spelling of a folder's path
 * shares the same listing. withFolderListing reads a folder at most once per scope and passes the
 * listing to a callback, while noteFileWritten and noteFileRemoved patch only listings already
 * read. The last scope to close empties the map, so later look-ups read folders again.
 */
#include "platform/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "platform/dir_search.h"
#include "platform/path_text.h"

namespace korvane {

namespace {

// A folder by its identity, so that every spelling of its path shares one
// listing.
using FolderKey = std::pair<dev_t, ino_t>;

// scopes counts the scopes open in all threads, and folders is filled only while that count is
// above zero.
struct Kept {
    std::mutex mutex;
    int scopes = 0;
    std::map<FolderKey, FolderListing> folders;
};

Kept& kept() {
    static Kept k;
    return k;
}

std::string dirOrCurrent(const std::string& dir) {
    return dir.empty() ? "." : dir;
}

bool folderKey(const std::string& dir, FolderKey& key) {
    struct stat st {};
    // stat follows links, so a link to a folder gets the folder's own key. A path that is not a
    // directory gets no key and is read without the cache.
    if (::stat(dirOrCurrent(dir).c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    key = {st.st_dev, st.st_ino};
    return true;
}

// The entry type from the directory itself; only a link, or an entry on a
// file system that does not give the type, costs a stat.
bool isRegularEntry(const dirent& entry, const std::string& prefix) {
    if (entry.d_type == DT_REG) return true;
    // Any other known entry type, such as a directory or a socket, is dropped without a stat.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat st {};
    return ::stat((prefix + entry.d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void addName(FolderListing& listing, const std::string& name) {
    std::vector<std::string>& names = listing.byUpperName[toUpperAscii(name)];
    const auto at = std::lower_bound(names.begin(), names.end(), name);
    // Names stay sorted and each appears once, so noting the same write twice changes nothing.
    if (at == names.end() || *at != name) names.insert(at, name);
}

FolderListing readFolder(const std::string& dir) {
    FolderListing listing;
    const std::string d = dirOrCurrent(dir);
    DIR* handle = ::opendir(d.c_str());
    if (!handle) return listing;
    // A "/" is added only when it is absent, so both "docs" and "docs/" give "docs/name".
    const std::string prefix = d.back() == '/' ? d : d + "/";
    while (const dirent* entry = ::readdir(handle)) {
        const std::string name = entry->d_name;
        if (name.empty() || name == "." || name == "..") continue;
        if (isRegularEntry(*entry, prefix)) addName(listing, name);
    }
    ::closedir(handle);
    return listing;
}

}  // namespace

FolderListingScope::FolderListingScope() {
    std::lock_guard lock(kept().mutex);
    ++kept().scopes;
}

FolderListingScope::~FolderListingScope() {
    std::lock_guard lock(kept().mutex);
    if (--kept().scopes == 0) kept().folders.clear();
}

void withFolderListing(const std::string& dir,
                       const std::function<void(const FolderListing&)>& use) {
    Kept& k = kept();
    FolderKey key;
    std::unique_lock lock(k.mutex);
    // Without an open scope, or for a path that is no folder, the lock is released before reading,
    // so these uncached reads can run in parallel.
    if (k.scopes == 0 || !folderKey(dir, key)) {
        lock.unlock();
        use(readFolder(dir));
        return;
    }
    auto found = k.folders.find(key);
    // The lock stays held through readFolder and use. This is why use must not call back into this
    // module: it would lock the same std::mutex a second time.
    if (found == k.folders.end()) found = k.folders.emplace(key, readFolder(dir)).first;
    use(found->second);
}

void noteFileWritten(const std::string& path) {
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    FolderKey key;
    if (k.scopes == 0 || !folderKey(parentDirectory(path), key)) return;
    const auto found = k.folders.find(key);
    // Only a folder already read is patched. A folder not yet read will show the file when it is
    // first read.
    if (found != k.folders.end()) addName(found->second, lastComponent(path));
}

void noteFileRemoved(const std::string& path) {
    Kept& k = kept();
    std::lock_guard lock(k.mutex);
    FolderKey key;
    if (k.scopes == 0 || !folderKey(parentDirectory(path), key)) return;
    const auto found = k.folders.find(key);
    if (found == k.folders.end()) return;
    const std::string name = lastComponent(path);
    const auto bucket = found->second.byUpperName.find(toUpperAscii(name));
    if (bucket == found->second.byUpperName.end()) return;
    std::vector<std::string>& names = bucket->second;
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    // An empty group is erased, so the name no longer appears present to any look-up.
    if (names.empty()) found->second.byUpperName.erase(bucket);
}

}  // namespace korvane
