#include "platform/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>

#include "platform/set_journal.h"

namespace korvane {

namespace {

constexpr const char* kPrefix = ".korvane-";

}  // namespace

bool KorvaneProcessEnded(long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool IsKorvaneTemporaryName(const std::string& name, long* pid) {
    const std::string prefix = kPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    size_t i = prefix.size();
    long value = 0;
    const size_t digits = i;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9' && i - digits < 10)
        value = value * 10 + (name[i++] - '0');
    if (i == digits || i + 1 >= name.size() || name[i] != '-') return false;
    for (size_t k = i + 1; k < name.size(); ++k)
        if (name[k] < '0' || name[k] > '9') return false;
    if (pid) *pid = value;
    return true;
}

void RemoveStaleTemporaries(const std::string& dir) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!seen.insert(dir).second) return;
    }
    // A set cut off half way is put back first: its old files wait under
    // such names.
    RollBackInterruptedSets(dir);
    DIR* handle = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!handle) return;
    const int dirFd = ::dirfd(handle);
    while (const dirent* entry = ::readdir(handle)) {
        long pid = 0;
        if (!IsKorvaneTemporaryName(entry->d_name, &pid) || pid == ::getpid()) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (KorvaneProcessEnded(pid)) ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(handle);
}

}  // namespace korvane
