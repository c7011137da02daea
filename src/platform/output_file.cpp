#include "platform/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_error.h"
#include "platform/output_set.h"
#include "platform/prepared_output.h"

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
    if (writeInPlace(target_, bytes_)) return;
    PreparedOutput file(target_, std::move(bytes_));
    bytes_.clear();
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
