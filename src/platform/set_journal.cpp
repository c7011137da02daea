#include "platform/set_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/file_error.h"
#include "platform/folder_listing.h"
#include "platform/path_text.h"
#include "platform/stale_temporaries.h"

namespace korvane {

namespace {

// A record is seven fields, each ended by a NUL: kind, target name, backup
// name ("" when none), and the new file's device, inode, size and last
// change (nanoseconds) in decimal. Names are the last components, the
// journal standing in their folder.
constexpr const char* kSuffix = "-journal";
constexpr size_t kFields = 7;

struct Record {
    char kind = 0;
    std::string target, backup;
    SetJournal::Stamp stamp;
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
    for (size_t i = 0; i + kFields <= fields.size(); i += kFields) {
        Record r;
        if (fields[i].size() != 1) break;
        r.kind = fields[i][0];
        r.target = fields[i + 1];
        r.backup = fields[i + 2];
        r.stamp.device = std::strtoull(fields[i + 3].c_str(), nullptr, 10);
        r.stamp.inode = std::strtoull(fields[i + 4].c_str(), nullptr, 10);
        r.stamp.size = std::strtoll(fields[i + 5].c_str(), nullptr, 10);
        r.stamp.modified = std::strtoll(fields[i + 6].c_str(), nullptr, 10);
        // Names of the journal's own folder only.
        if (r.target.empty() || r.target.find('/') != std::string::npos ||
            r.backup.find('/') != std::string::npos)
            break;
        records.push_back(std::move(r));
    }
    return records;
}

bool sameStamp(const struct stat& st, const SetJournal::Stamp& stamp) {
    const SetJournal::Stamp now = SetJournal::stampOf(st);
    return now.device == stamp.device && now.inode == stamp.inode && now.size == stamp.size &&
           now.modified == stamp.modified;
}

std::string pathIn(const std::string& dir, const std::string& name) {
    return (dir == "/" ? std::string("/") : dir + "/") + name;
}

// Gives the old file kept at backup its name again, never over a file.
bool putBack(int dirFd, const Record& r) {
    if (::renameat2(dirFd, r.backup.c_str(), dirFd, r.target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // No exclusive rename on this file system: a second name, then the
    // backup's goes.
    return ::linkat(dirFd, r.backup.c_str(), dirFd, r.target.c_str(), 0) == 0 &&
           ::unlinkat(dirFd, r.backup.c_str(), 0) == 0;
}

// Puts back what one record changed: the old file where the new one (or
// nothing) now stands. A name that holds neither has been written since and
// is left as it is, and its old file is no longer wanted. True when the
// record is done with; false keeps its backup for the next attempt.
bool rollBack(int dirFd, const std::string& dir, const Record& r) {
    struct stat now {};
    const bool exists = ::fstatat(dirFd, r.target.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    const bool isNew = exists && sameStamp(now, r.stamp);
    const std::string path = pathIn(dir, r.target);
    switch (r.kind) {
        case SetJournal::Restore:
            if (r.backup.empty()) return true;
            if (isNew && ::renameat(dirFd, r.backup.c_str(), dirFd, r.target.c_str()) != 0)
                return false;
            if (!exists && !putBack(dirFd, r)) return false;
            if (isNew || !exists) {
                noteFileWritten(path);
                return true;
            }
            break;
        case SetJournal::PutBack:
            if (r.backup.empty()) return true;
            if (!exists) {
                if (!putBack(dirFd, r)) return false;
                noteFileWritten(path);
                return true;
            }
            break;
        case SetJournal::TakeBack:
            if (isNew) {
                if (::unlinkat(dirFd, r.target.c_str(), 0) != 0) return false;
                noteFileRemoved(path);
            }
            return true;
        default:
            return true;  // an old file not kept cannot come back
    }
    // The name was written since: its old file is no longer wanted.
    if (::unlinkat(dirFd, r.backup.c_str(), 0) == 0) noteFileRemoved(pathIn(dir, r.backup));
    return true;
}

bool earlier(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The temporaries of the ended process pid left in dir. When a later process
// holds the number now (this one, say), only files last changed before it
// started are the ended one's.
void removeTemporariesOf(DIR* handle, long pid) {
    const bool numberInUse = !KorvaneProcessEnded(pid);
    struct timespec holderStart {};
    if (numberInUse && !ProcessStartTime(pid, &holderStart)) return;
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
            S_ISREG(st.st_mode) && (!numberInUse || earlier(st.st_ctim, holderStart)))
            ::unlinkat(::dirfd(handle), name.c_str(), 0);
    }
}

// Rolls back the set of one journal; true once the journal is gone. A
// journal that cannot be read, or a record that cannot be undone now, keeps
// the journal and every backup for a later attempt.
bool rollBackJournal(int dirFd, const std::string& dir, const std::string& name) {
    const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    std::string text;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readAll(fd, text);
    ::close(fd);
    if (!ok) return false;
    const std::vector<Record> records = parse(text);
    bool done = true;
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        done = rollBack(dirFd, dir, *r) && done;
    (void)::fsync(dirFd);
    if (!done) return false;
    // Gone only once the folder holds the old set again.
    if (::unlinkat(dirFd, name.c_str(), 0) != 0) return false;
    noteFileRemoved(pathIn(dir, name));
    (void)::fsync(dirFd);
    return true;
}

// Whether the journal name in dirFd is of a process that has ended (pid set).
bool endedJournal(int dirFd, const char* name, long* pid) {
    if (!IsKorvaneJournalName(name, pid)) return false;
    struct stat st {};
    return ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           KorvaneWriterEnded(*pid, st.st_mtim);
}

// The journals of ended processes in dir, from a fresh read of it.
std::vector<std::string> endedJournals(DIR* handle) {
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(handle)) {
        long pid = 0;
        if (endedJournal(::dirfd(handle), entry->d_name, &pid)) names.emplace_back(entry->d_name);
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

SetJournal::Stamp SetJournal::stampOf(const struct stat& st) {
    Stamp stamp;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

void SetJournal::add(Kind kind, const std::string& target, const std::string& backup,
                     const Stamp& stamp) {
    std::string& text = records_[parentDirectory(target)];
    text += kind;
    text += '\0';
    text += lastComponent(target) + '\0';
    text += (backup.empty() ? std::string() : lastComponent(backup)) + '\0';
    for (const unsigned long long number : {stamp.device, stamp.inode})
        text += std::to_string(number) + '\0';
    for (const long long number : {stamp.size, stamp.modified})
        text += std::to_string(number) + '\0';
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
        // The run's temporaries go with its journal, not before: among them
        // are the old files the roll-back puts back.
        if (!rollBackJournal(::dirfd(handle), folder, name)) continue;
        long pid = 0;
        IsKorvaneJournalName(name, &pid);
        removeTemporariesOf(handle, pid);
    }
    ::closedir(handle);
}

void RollBackInterruptedSetsBeforeReading(const std::string& dir) {
    const std::string folder = folderOf(dir);
    std::vector<std::string> journals;
    withFolderListing(folder, [&](const FolderListing& listing) {
        for (const auto& [upper, names] : listing.byUpperName)
            for (const std::string& name : names)
                if (IsKorvaneJournalName(name)) journals.push_back(name);
    });
    if (journals.empty()) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    long pid = 0;
    if (std::none_of(journals.begin(), journals.end(), [&](const std::string& name) {
            return endedJournal(fd, name.c_str(), &pid);
        })) {
        ::close(fd);
        return;
    }
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    RollBackInterruptedSets(folder);
    ::close(fd);  // releases the lock
}

}  // namespace korvane
