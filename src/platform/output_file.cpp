#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/file_error.h"
#include "platform/folder_listing.h"
#include "platform/path_text.h"

namespace korvane {

OutputFile::OutputFile(std::string targetPath) : target_(std::move(targetPath)) {}

void OutputFile::write(const void* data, size_t count) {
    const size_t pos = static_cast<size_t>(position_);
    if (bytes_.size() < pos + count) bytes_.resize(pos + count, '\0');
    std::memcpy(bytes_.data() + pos, data, count);
    position_ += static_cast<int64_t>(count);
}

void OutputFile::write(std::string&& bytes) {
    if (bytes_.empty() && position_ == 0) {
        bytes_ = std::move(bytes);
        position_ = static_cast<int64_t>(bytes_.size());
        return;
    }
    write(bytes.data(), bytes.size());
}

void OutputFile::writeByte(uint8_t b) {
    write(&b, 1);
}

void OutputFile::writeU16(uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
    write(b, 2);
}

void OutputFile::writeU32(uint32_t v) {
    const uint8_t b[4] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF),
                          static_cast<uint8_t>((v >> 16) & 0xFF),
                          static_cast<uint8_t>((v >> 24) & 0xFF)};
    write(b, 4);
}

namespace {

// The temporary file beside the target. Where the system allows it the file
// has no name while it is written (O_TMPFILE), so a process killed in the
// middle leaves nothing behind; it gets a hidden name just before it is
// renamed over the target. Elsewhere it is a hidden named file from the start.
// The temporary is removed unless it was renamed.
class TempFile {
  public:
    explicit TempFile(const std::string& target) : target_(target) {
        const std::string dir = parentDirectory(target);
        // A short hidden name, so that any name the system allows can be a target.
        prefix_ = (dir == "/" ? std::string("/") : dir + "/") + ".korvane-";
        if (::access("/proc/self/fd", X_OK) == 0) {
            fd_ = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
            if (fd_ >= 0) return;
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                throwFileError(errno, target);
        }
        std::vector<char> templ(prefix_.begin(), prefix_.end());
        templ.insert(templ.end(), {'X', 'X', 'X', 'X', 'X', 'X', '\0'});
        fd_ = ::mkostemp(templ.data(), O_CLOEXEC);
        if (fd_ < 0) throwFileError(errno, target);
        name_ = templ.data();
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty() && !renamed_) ::unlink(name_.c_str());
    }
    int fd() const { return fd_; }

    // Gives an unnamed temporary its hidden name.
    void giveName() {
        if (!name_.empty()) return;
        const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
        static std::atomic<unsigned> counter{0};
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const std::string name =
                prefix_ + std::to_string(::getpid()) + "-" + std::to_string(++counter);
            if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                name_ = name;
                return;
            }
            if (errno != EEXIST) throwFileError(errno, target_);
        }
        throw FileError(kPathFileAccessError);
    }
    void closeFile() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) throw FileError(fileErrorFromErrno(errno));
    }
    // Renames the temporary over the target.
    void renameOver() {
        if (::rename(name_.c_str(), target_.c_str()) != 0) throwFileError(errno, target_);
        renamed_ = true;
    }

  private:
    std::string target_;
    std::string prefix_;
    std::string name_;
    int fd_ = -1;
    bool renamed_ = false;
};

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

// A target that exists and is not an ordinary file (a device such as
// /dev/full, a directory) is written in place: it cannot be replaced.
bool writeInPlace(const std::string& target, const std::string& bytes) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return false;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throwFileError(errno, target);
    try {
        writeAll(fd, bytes);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0 && errno != EINTR) throw FileError(fileErrorFromErrno(errno));
    return true;
}

}  // namespace

void OutputFile::commit() {
    if (writeInPlace(target_, bytes_)) return;
    TempFile temp(target_);
    writeAll(temp.fd(), bytes_);
    if (::fchmod(temp.fd(), 0666 & ~currentUmask()) != 0)
        throw FileError(fileErrorFromErrno(errno));
    if (::fsync(temp.fd()) != 0 && errno != EINVAL) throw FileError(fileErrorFromErrno(errno));
    temp.giveName();
    temp.closeFile();
    temp.renameOver();
    noteFileWritten(target_);
}

}  // namespace korvane
