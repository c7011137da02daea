#pragma once
// A binary input file read at a position. Bytes past the end read as zero, so
// a reader never reads outside the file. Errors throw FileError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

class InputFile {
  public:
    // Opens an ordinary file for reading; anything else (a directory, a device,
    // a pipe) is a path/file access error.
    explicit InputFile(const std::string& path);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int64_t length() const { return length_; }
    int64_t position() const { return position_; }
    void seek(int64_t position) { position_ = position < 0 ? 0 : position; }
    void skip(int64_t count) { seek(position_ + count); }
    bool atEnd() const { return position_ >= length_; }

    void read(uint8_t* dest, size_t count);
    // The bytes from the position to the end of the file.
    std::string readAll();
    uint8_t readByte() {
        // Fast path: the byte is in the buffer.
        const int64_t offset = position_ - bufferStart_;
        if (offset >= 0 && offset < static_cast<int64_t>(bufferSize_)) {
            ++position_;
            return buffer_[static_cast<size_t>(offset)];
        }
        if (position_ >= length_) {
            ++position_;
            return 0;
        }
        return readByteSlow();
    }
    uint16_t readU16();
    int16_t readI16() { return static_cast<int16_t>(readU16()); }
    uint32_t readU32();
    int32_t readI32() { return static_cast<int32_t>(readU32()); }
    // Bytes up to the next zero byte (which is consumed) or the end of the file;
    // at most maxKeep of them are kept, the rest are passed over.
    std::string readZeroTerminated(size_t maxKeep = SIZE_MAX);

  private:
    void fill(int64_t position);
    bool readDirect(uint8_t*& dest, size_t& count);
    uint8_t readByteSlow();

    int fd_ = -1;
    int64_t length_ = 0;
    int64_t position_ = 0;
    std::vector<uint8_t> buffer_;
    int64_t bufferStart_ = 0;
    size_t bufferSize_ = 0;
};

}  // namespace korvane
