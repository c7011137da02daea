#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_error.h"
#include "platform/output_set.h"
#include "platform/prepared_output.h"

namespace korvane {

OutputFile::OutputFile(std::string targetPath) : target_(std::move(targetPath)) {}

// Room for size bytes at least, twice as much as before at least.
void OutputFile::grow(size_t size) {
    bytes_.resize(std::max(size, 2 * bytes_.size()), '\0');
}

void OutputFile::write(std::string&& bytes) {
    if (size_ == 0 && position_ == 0) {
        bytes_ = std::move(bytes);
        size_ = bytes_.size();
        position_ = static_cast<int64_t>(size_);
        return;
    }
    write(bytes.data(), bytes.size());
}

namespace {

// A character device named as the target (such as /dev/full) is written in
// place: it cannot be replaced. Nothing is written through a symbolic link,
// and no other kind of special file is written at all.
bool writeInPlace(const std::string& target, const std::string& bytes) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) throwFileError(errno, target);
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            throw FileError(fileErrorFromErrno(err));
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd) != 0 && errno != EINTR) throw FileError(fileErrorFromErrno(errno));
    return true;
}

}  // namespace

void OutputFile::commit() {
    bytes_.resize(size_);
    if (writeInPlace(target_, bytes_)) return;
    PreparedOutput file(target_, std::move(bytes_));
    bytes_.clear();
    size_ = 0;
    position_ = 0;
    if (OutputSet* set = OutputSet::current()) {
        set->stage(std::move(file));
        return;
    }
    OutputSet single;
    single.stage(std::move(file));
    single.commit();
}

void OutputFile::commit(Placement placement) {
    OutputSet single;
    single.expect(target_, placement);
    {
        OutputSet::Scope scope(single);
        commit();
    }
    single.commit();
}

}  // namespace korvane
