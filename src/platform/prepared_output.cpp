/*
 * Writes an output file's full content to a temporary in its target's directory, then puts it at
 * the target by rename or link. create() first tries an unnamed O_TMPFILE file, reachable later
 * through /proc/self/fd, and otherwise an exclusively created hidden name. It writes, sets the
 * mode, syncs and records the identity, size and change time. The place methods set placed_ only
 * once the target name holds the file, and the destructor unlinks a hidden name only while placed_
 * is false. prepareAgain() builds a fresh temporary from the kept bytes.
 */
#include "platform/prepared_output.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <utility>

#include "platform/file_error.h"
#include "platform/path_text.h"

namespace korvane {

namespace {

// The umask, read once: reading it means setting it for a moment, which
// another thread creating a file at that moment would see.
mode_t currentUmask() {
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return mask;
}

// write may take fewer bytes than asked, so the loop advances: 10000 bytes with a first write of
// 4096 leaves 5904 for the next call, and EINTR simply retries.
void writeAll(int fd, const std::string& bytes) {
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(fileErrorFromErrno(errno));
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
}

std::string directoryPrefix(const std::string& path) {
    const std::string dir = parentDirectory(path);
    // The root stays "/" rather than "//"; "a/b" gives "a/", and a bare name gives "./".
    return dir == "/" ? std::string("/") : dir + "/";
}

std::string procPath(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

}  // namespace

std::string HiddenNameBeside(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    // The pid keeps processes apart and the atomic counter keeps threads apart: "dir/out" in pid
    // 42 on the third call gives "dir/.korvane-42-3".
    return directoryPrefix(path) + ".korvane-" + std::to_string(::getpid()) + "-" +
           std::to_string(++counter);
}

PreparedOutput::PreparedOutput(std::string target, std::string bytes)
    : target_(std::move(target)), bytes_(std::move(bytes)) {
    create();
}

void PreparedOutput::prepareAgain() {
    // An unplaced object still holds its temporary, so there is nothing to rebuild.
    if (!placed_) return;
    closePlaced();
    name_.clear();
    placed_ = false;
    create();
}

void PreparedOutput::create() {
    const std::string dir = parentDirectory(target_);
    // An unnamed file can only be named later through /proc/self/fd, so O_TMPFILE is tried only
    // when that directory is searchable. EOPNOTSUPP, EISDIR or EINVAL mean no O_TMPFILE here and
    // fall through to hidden names.
    if (::access("/proc/self/fd", X_OK) == 0) {
        fd_ = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            throwFileError(errno, target_);
    }
    // EEXIST means the hidden name is taken, so the next counter value is tried, up to 1000 names.
    for (int attempt = 0; fd_ < 0 && attempt < 1000; ++attempt) {
        const std::string name = HiddenNameBeside(target_);
        fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ >= 0)
            name_ = name;
        else if (errno != EEXIST)
            throwFileError(errno, target_);
    }
    if (fd_ < 0) throw FileError(kPathFileAccessError);
    try {
        writeAll(fd_, bytes_);
        // The file was opened 0600, so the usual new-file mode is set here: umask 022 gives 0644.
        if (::fchmod(fd_, 0666 & ~currentUmask()) != 0) throw FileError(fileErrorFromErrno(errno));
        // EINVAL means the file cannot be synced at all and is not treated as a failure.
        if (::fsync(fd_) != 0 && errno != EINVAL) throw FileError(fileErrorFromErrno(errno));
        struct stat st {};
        if (::fstat(fd_, &st) != 0) throw FileError(fileErrorFromErrno(errno));
        device_ = st.st_dev;
        inode_ = st.st_ino;
        size_ = st.st_size;
        modified_ = st.st_mtim;
    } catch (...) {
        ::close(std::exchange(fd_, -1));
        if (!name_.empty()) ::unlink(name_.c_str());
        name_.clear();
        throw;
    }
}

PreparedOutput::PreparedOutput(PreparedOutput&& other) noexcept
    : target_(std::move(other.target_)),
      bytes_(std::move(other.bytes_)),
      name_(std::move(other.name_)),
      fd_(std::exchange(other.fd_, -1)),
      placed_(other.placed_),
      device_(other.device_),
      inode_(other.inode_),
      size_(other.size_),
      modified_(other.modified_) {
    other.name_.clear();
    // The moved-from object now has no descriptor and no name, so its destructor does nothing.
    other.placed_ = true;
}

PreparedOutput::~PreparedOutput() {
    if (fd_ >= 0) ::close(fd_);
    if (!placed_ && !name_.empty()) ::unlink(name_.c_str());
}

void PreparedOutput::keepAttributesOf(const struct stat& old) {
    // The owner first: changing it clears the set-user and set-group bits.
    // Where not permitted, the new file keeps what it has.
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0 &&
        ::fchown(fd_, static_cast<uid_t>(-1), old.st_gid) != 0) {
    }
    // Masking with 07777 drops the file-type bits of st_mode.
    if (::fchmod(fd_, old.st_mode & 07777) != 0) {
    }
}

void PreparedOutput::giveName() {
    if (!name_.empty()) return;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string name = HiddenNameBeside(target_);
        // AT_SYMLINK_FOLLOW links the open file itself, not the /proc symlink.
        if (::linkat(AT_FDCWD, procPath(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) ==
            0) {
            name_ = name;
            return;
        }
        if (errno != EEXIST) throwFileError(errno, target_);
    }
    throw FileError(kPathFileAccessError);
}

void PreparedOutput::closePlaced() {
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0) ::close(fd);
}

void PreparedOutput::placeReplacing() {
    giveName();
    // placed_ is set only after success, so after a failed rename the destructor still unlinks the
    // hidden name.
    if (::rename(name_.c_str(), target_.c_str()) != 0) throwFileError(errno, target_);
    placed_ = true;
    closePlaced();
}

bool PreparedOutput::placeNew() {
    if (name_.empty()) {
        // The unnamed file takes the name directly, or not at all.
        if (::linkat(AT_FDCWD, procPath(fd_).c_str(), AT_FDCWD, target_.c_str(),
                     AT_SYMLINK_FOLLOW) != 0) {
            // false leaves the file unplaced, so the caller may retarget it and try again.
            if (errno == EEXIST) return false;
            throwFileError(errno, target_);
        }
        placed_ = true;
        closePlaced();
        return true;
    }
    if (::renameat2(AT_FDCWD, name_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) return false;
        // EINVAL or ENOSYS means RENAME_NOREPLACE is unsupported, so a link followed by an unlink
        // of the hidden name is used instead.
        if (errno != EINVAL && errno != ENOSYS) throwFileError(errno, target_);
        // No exclusive rename here: a second link fails as well when the name exists.
        if (::link(name_.c_str(), target_.c_str()) != 0) {
            if (errno == EEXIST) return false;
            throwFileError(errno, target_);
        }
        ::unlink(name_.c_str());
    }
    placed_ = true;
    closePlaced();
    return true;
}

bool PreparedOutput::isAt(const std::string& path) const {
    struct stat st {};
    // lstat does not follow a symlink at path, so only the file itself matches the device and
    // inode.
    return ::lstat(path.c_str(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

}  // namespace korvane
