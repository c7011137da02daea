#include "platform/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_error.h"

namespace korvane {

namespace {
constexpr size_t kBufferSize = 64 * 1024;
}

InputFile::InputFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd_ < 0) throwFileError(errno, path);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int err = errno;
        ::close(fd_);
        throwFileError(err, path);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd_);
        throw FileError(S_ISDIR(st.st_mode) ? kPathFileAccessError : kDeviceUnavailable);
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    length_ = st.st_size;
    buffer_.resize(kBufferSize);
}

InputFile::~InputFile() {
    if (fd_ >= 0) ::close(fd_);
}

void InputFile::fill(int64_t position) {
    bufferStart_ = position;
    bufferSize_ = 0;
    while (bufferSize_ < buffer_.size()) {
        const ssize_t n = ::pread(fd_, buffer_.data() + bufferSize_, buffer_.size() - bufferSize_,
                                  position + static_cast<int64_t>(bufferSize_));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(fileErrorFromErrno(errno));
        }
        if (n == 0) break;
        bufferSize_ += static_cast<size_t>(n);
    }
}

std::string InputFile::readAll() {
    std::string bytes(static_cast<size_t>(std::max<int64_t>(0, length_ - position_)), '\0');
    read(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
    return bytes;
}

// Reads count bytes straight into dest, not through the buffer, moving dest
// on; false when the file ended first (count then tells what is left).
bool InputFile::readDirect(uint8_t*& dest, size_t& count) {
    while (count > 0) {
        const ssize_t n = ::pread(fd_, dest, count, position_);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw FileError(fileErrorFromErrno(errno));
        }
        if (n == 0) return false;
        dest += n;
        count -= static_cast<size_t>(n);
        position_ += n;
    }
    return true;
}

void InputFile::read(uint8_t* dest, size_t count) {
    // A long read that the buffer does not hold the start of goes straight
    // into dest: its bytes are copied once, not twice.
    if (count >= buffer_.size() && position_ < length_ &&
        (position_ < bufferStart_ ||
         position_ >= bufferStart_ + static_cast<int64_t>(bufferSize_))) {
        const size_t inFile = std::min(count, static_cast<size_t>(length_ - position_));
        size_t left = inFile;
        // The file shrank while we read it: what is gone reads as zero.
        if (!readDirect(dest, left)) length_ = position_;
        count -= inFile - left;
    }
    while (count > 0) {
        if (position_ >= length_) {
            std::memset(dest, 0, count);
            position_ += static_cast<int64_t>(count);
            return;
        }
        if (position_ < bufferStart_ ||
            position_ >= bufferStart_ + static_cast<int64_t>(bufferSize_)) {
            fill(position_);
            if (bufferSize_ == 0) {
                // The file shrank while we read it: what is gone reads as zero.
                length_ = position_;
                continue;
            }
        }
        const size_t offset = static_cast<size_t>(position_ - bufferStart_);
        size_t n = bufferSize_ - offset;
        if (n > count) n = count;
        std::memcpy(dest, buffer_.data() + offset, n);
        dest += n;
        count -= n;
        position_ += static_cast<int64_t>(n);
    }
}

uint8_t InputFile::readByteSlow() {
    uint8_t b = 0;
    read(&b, 1);
    return b;
}

uint16_t InputFile::readU16() {
    uint8_t b[2];
    read(b, 2);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

uint32_t InputFile::readU32() {
    uint8_t b[4];
    read(b, 4);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

std::string InputFile::readZeroTerminated(size_t maxKeep) {
    std::string text;
    while (position_ < length_) {
        const uint8_t b = readByte();
        if (b == 0) return text;
        if (text.size() < maxKeep) text.push_back(static_cast<char>(b));
    }
    // Past the end every byte is zero: the text ends here, and the zero is read.
    ++position_;
    return text;
}

}  // namespace korvane
