#include "platform/replace_check.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/path_text.h"

namespace korvane {

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

std::function<int(const std::string&)>& testCheck() {
    static std::function<int(const std::string&)> check;
    return check;
}

// Immutable or append-only: neither the file nor a directory entry in such a
// directory can be replaced, not even by root. Where the file system keeps no
// such flags nothing is refused.
bool hasLockingFlags(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    int flags = 0;
    const bool locked =
        ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
    ::close(fd);
    return locked;
}

// Whether the caller holds CAP_FOWNER, which lifts the sticky-bit rule.
bool mayOverrideOwner() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) return ::geteuid() == 0;
    return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
}

int systemBlocker(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return errno;
    if ((file.st_mode & kAnyWrite) == 0) return EACCES;

    const std::string dir = parentDirectory(path);
    struct stat folder {};
    if (::stat(dir.c_str(), &folder) != 0) return errno;
    // Write and search rights on the directory; a read-only mount answers
    // EROFS here for root too.
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno;
    if (hasLockingFlags(path) || hasLockingFlags(dir)) return EPERM;

    const uid_t me = ::geteuid();
    if ((folder.st_mode & S_ISVTX) && file.st_uid != me && folder.st_uid != me &&
        !mayOverrideOwner())
        return EPERM;
    return 0;
}

}  // namespace

int replaceBlocker(const std::string& path) {
    if (testCheck()) return testCheck()(path);
    return systemBlocker(path);
}

void setReplaceBlockerForTesting(std::function<int(const std::string&)> check) {
    testCheck() = std::move(check);
}

}  // namespace korvane
