#include "platform/stale_temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/set_journal.h"

namespace korvane {

namespace {

constexpr const char* kPrefix = ".korvane-";

}  // namespace

bool KorvaneProcessEnded(long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

namespace {

// The whole of a small file under /proc; "" when it cannot be read.
std::string procText(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < (1u << 16);)
        text.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    return text;
}

}  // namespace

bool ProcessStartTime(long pid, struct timespec* start) {
    // The start in clock ticks after boot is the 22nd field of the process's
    // stat line, counted after the name in parentheses (which may hold
    // spaces); the boot is "btime" in /proc/stat, in whole seconds.
    const std::string stat = procText("/proc/" + std::to_string(pid) + "/stat");
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) return false;
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    if (!fields) return false;
    const unsigned long long ticks = std::strtoull(field.c_str(), nullptr, 10);
    const std::string boot = procText("/proc/stat");
    const size_t at = boot.find("\nbtime ");
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (at == std::string::npos || hz <= 0) return false;
    const long long bootSeconds = std::strtoll(boot.c_str() + at + 7, nullptr, 10);
    const auto afterBoot = static_cast<long long>(ticks / static_cast<unsigned long long>(hz));
    start->tv_sec = static_cast<time_t>(bootSeconds + afterBoot);
    start->tv_nsec =
        static_cast<long>((ticks % static_cast<unsigned long long>(hz)) * (1000000000LL / hz));
    return true;
}

bool KorvaneWriterEnded(long pid, const struct timespec& written) {
    if (KorvaneProcessEnded(pid)) return true;
    // The boot time is whole seconds, cut short: the start found is never
    // later than the true one, so a writer still running is never taken for
    // ended.
    struct timespec start {};
    if (pid <= 0 || !ProcessStartTime(pid, &start)) return false;
    return start.tv_sec > written.tv_sec ||
           (start.tv_sec == written.tv_sec && start.tv_nsec > written.tv_nsec);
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
    // A journal still there (one that could not be rolled back yet) keeps
    // its run's temporaries: they hold the old files it is to put back.
    std::set<long> journaled;
    while (const dirent* entry = ::readdir(handle)) {
        long pid = 0;
        if (IsKorvaneJournalName(entry->d_name, &pid)) journaled.insert(pid);
    }
    ::rewinddir(handle);
    while (const dirent* entry = ::readdir(handle)) {
        long pid = 0;
        if (!IsKorvaneTemporaryName(entry->d_name, &pid) || journaled.count(pid)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A process that holds the number now (this one too) but started
        // after the file was last written is not the one that wrote it.
        if (KorvaneWriterEnded(pid, st.st_mtim)) ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(handle);
}

}  // namespace korvane
