#include "platform/set_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/file_error.h"
#include "platform/folder_listing.h"
#include "platform/path_text.h"
#include "platform/stale_temporaries.h"

namespace korvane {

namespace {

// A record is five fields, each ended by a NUL: kind, target name, backup
// name ("" when none), the new file's device and inode in decimal. Names are
// the last components, the journal standing in their folder.
constexpr const char* kSuffix = "-journal";

struct Record {
    char kind = 0;
    std::string target, backup;
    unsigned long long device = 0, inode = 0;
};

std::string folderOf(const std::string& dir) {
    if (dir.empty()) return ".";
    if (dir.size() > 1 && dir.back() == '/') return dir.substr(0, dir.size() - 1);
    return dir;
}

void syncFolder(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

std::string journalNameIn(const std::string& dir) {
    static std::atomic<unsigned> counter{0};
    return (dir == "/" ? std::string("/") : dir + "/") + ".korvane-" + std::to_string(::getpid()) +
           "-" + std::to_string(++counter) + kSuffix;
}

bool readAll(int fd, std::string& text) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, static_cast<size_t>(n));
        if (text.size() > (1u << 20)) return false;  // no set is that large
    }
}

// The complete records of a journal; a record cut short was never acted on.
std::vector<Record> parse(const std::string& text) {
    std::vector<std::string> fields;
    size_t at = 0;
    for (size_t end; (end = text.find('\0', at)) != std::string::npos; at = end + 1)
        fields.push_back(text.substr(at, end - at));
    std::vector<Record> records;
    for (size_t i = 0; i + 5 <= fields.size(); i += 5) {
        Record r;
        if (fields[i].size() != 1) break;
        r.kind = fields[i][0];
        r.target = fields[i + 1];
        r.backup = fields[i + 2];
        r.device = std::strtoull(fields[i + 3].c_str(), nullptr, 10);
        r.inode = std::strtoull(fields[i + 4].c_str(), nullptr, 10);
        // Names of the journal's own folder only.
        if (r.target.empty() || r.target.find('/') != std::string::npos ||
            r.backup.find('/') != std::string::npos)
            break;
        records.push_back(std::move(r));
    }
    return records;
}

bool isNewFile(int dirFd, const Record& r, struct stat* found) {
    return ::fstatat(dirFd, r.target.c_str(), found, AT_SYMLINK_NOFOLLOW) == 0 &&
           static_cast<unsigned long long>(found->st_dev) == r.device &&
           static_cast<unsigned long long>(found->st_ino) == r.inode;
}

// Puts back what one record changed: the old file where the new one (or
// nothing) now stands. A name that holds neither has been written since and
// is left as it is.
void rollBack(int dirFd, const std::string& dir, const Record& r) {
    struct stat now {};
    const bool exists = ::fstatat(dirFd, r.target.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    const bool isNew = exists && isNewFile(dirFd, r, &now);
    const std::string path = (dir == "/" ? std::string("/") : dir + "/") + r.target;
    switch (r.kind) {
        case SetJournal::Restore:
            if (!r.backup.empty() && (!exists || isNew)) {
                if (::renameat(dirFd, r.backup.c_str(), dirFd, r.target.c_str()) == 0)
                    noteFileWritten(path);
            }
            break;
        case SetJournal::PutBack:
            if (!r.backup.empty() && !exists) {
                if (::linkat(dirFd, r.backup.c_str(), dirFd, r.target.c_str(), 0) == 0)
                    noteFileWritten(path);
            }
            break;
        case SetJournal::TakeBack:
            if (isNew && ::unlinkat(dirFd, r.target.c_str(), 0) == 0) noteFileRemoved(path);
            break;
        default:
            break;  // an old file not kept cannot come back
    }
    // A backup still there is the old file under its second name, or one no
    // longer wanted.
    if (!r.backup.empty() && ::unlinkat(dirFd, r.backup.c_str(), 0) == 0)
        noteFileRemoved((dir == "/" ? std::string("/") : dir + "/") + r.backup);
}

// The temporaries of process pid left in dir.
void removeTemporariesOf(DIR* handle, long pid) {
    std::vector<std::string> names;
    ::rewinddir(handle);
    while (const dirent* entry = ::readdir(handle)) {
        long owner = 0;
        if (IsKorvaneTemporaryName(entry->d_name, &owner) && owner == pid)
            names.emplace_back(entry->d_name);
    }
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(::dirfd(handle), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(handle), name.c_str(), 0);
    }
}

void rollBackJournal(int dirFd, const std::string& dir, const std::string& name) {
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    std::string text;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAll(fd, text);
    ::close(fd);
    if (!ok) return;
    const std::vector<Record> records = parse(text);
    for (auto r = records.rbegin(); r != records.rend(); ++r) rollBack(dirFd, dir, *r);
    (void)::fsync(dirFd);
    // Gone only once the folder holds the old set again.
    if (::unlinkat(dirFd, name.c_str(), 0) == 0)
        noteFileRemoved((dir == "/" ? std::string("/") : dir + "/") + name);
    (void)::fsync(dirFd);
}

// The journals of ended processes in dir, from a fresh read of it.
std::vector<std::string> endedJournals(DIR* handle) {
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(handle)) {
        long pid = 0;
        if (IsKorvaneJournalName(entry->d_name, &pid) && pid != ::getpid() &&
            KorvaneProcessEnded(pid))
            names.emplace_back(entry->d_name);
    }
    return names;
}

}  // namespace

bool IsKorvaneJournalName(const std::string& name, long* pid) {
    const std::string suffix = kSuffix;
    if (name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    return IsKorvaneTemporaryName(name.substr(0, name.size() - suffix.size()), pid);
}

void SetJournal::add(Kind kind, const std::string& target, const std::string& backup, dev_t device,
                     ino_t inode) {
    std::string& text = records_[parentDirectory(target)];
    text += kind;
    text += '\0';
    text += lastComponent(target) + '\0';
    text += (backup.empty() ? std::string() : lastComponent(backup)) + '\0';
    text += std::to_string(static_cast<unsigned long long>(device)) + '\0';
    text += std::to_string(static_cast<unsigned long long>(inode)) + '\0';
}

void SetJournal::write() {
    try {
        for (const auto& [dir, text] : records_) {
            std::string path;
            int fd = -1;
            for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
                path = journalNameIn(dir);
                fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            0600);
                if (fd < 0 && errno != EEXIST) throwFileError(errno, path);
            }
            if (fd < 0) throw FileError(kPathFileAccessError);
            written_.push_back(path);
            const char* data = text.data();
            size_t left = text.size();
            while (left > 0) {
                const ssize_t n = ::write(fd, data, left);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    const int err = errno;
                    ::close(fd);
                    throwFileError(err, path);
                }
                data += n;
                left -= static_cast<size_t>(n);
            }
            if (::fsync(fd) != 0 && errno != EINVAL) {
                const int err = errno;
                ::close(fd);
                throwFileError(err, path);
            }
            ::close(fd);
            syncFolder(dir);
        }
    } catch (...) {
        remove();
        throw;
    }
}

void SetJournal::remove() {
    for (const std::string& path : written_) {
        ::unlink(path.c_str());
        syncFolder(parentDirectory(path));
    }
    written_.clear();
}

void RollBackInterruptedSets(const std::string& dir) {
    const std::string folder = folderOf(dir);
    DIR* handle = ::opendir(folder.c_str());
    if (!handle) return;
    for (const std::string& name : endedJournals(handle)) {
        rollBackJournal(::dirfd(handle), folder, name);
        long pid = 0;
        IsKorvaneJournalName(name, &pid);
        removeTemporariesOf(handle, pid);
    }
    ::closedir(handle);
}

void RollBackInterruptedSetsBeforeReading(const std::string& dir) {
    const std::string folder = folderOf(dir);
    bool journal = false;
    withFolderListing(folder, [&](const FolderListing& listing) {
        for (const auto& [upper, names] : listing.byUpperName)
            for (const std::string& name : names) {
                long pid = 0;
                if (IsKorvaneJournalName(name, &pid) && pid != ::getpid() &&
                    KorvaneProcessEnded(pid))
                    journal = true;
            }
    });
    if (!journal) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    RollBackInterruptedSets(folder);
    ::close(fd);  // releases the lock
}

}  // namespace korvane
