#pragma once
// A binary output file that is written safely: the bytes collect in memory and
// go to a temporary file in the target's directory, which replaces the target
// only on commit(). A writer that fails (or is never committed) leaves no
// partial file and the earlier file, if any, untouched. Errors throw FileError.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/output_set.h"

namespace korvane {

class OutputFile {
  public:
    explicit OutputFile(std::string targetPath);
    ~OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const void* data, size_t count) {
        const auto pos = static_cast<size_t>(position_);
        if (pos > bytes_.size() || bytes_.size() - pos < count) grow(pos + count);
        std::memcpy(bytes_.data() + pos, data, count);
        position_ += static_cast<int64_t>(count);
        if (size_ < pos + count) size_ = pos + count;
    }
    void write(const std::string& bytes) { write(bytes.data(), bytes.size()); }
    // As write(bytes); into an empty file the bytes are taken over, not copied.
    void write(std::string&& bytes);
    void writeByte(uint8_t b) { write(&b, 1); }
    void writeU16(uint16_t v) {
        const uint8_t b[2] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
        write(b, 2);
    }
    void writeI16(int16_t v) { writeU16(static_cast<uint16_t>(v)); }
    void writeU32(uint32_t v) {
        const uint8_t b[4] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>((v >> 8) & 0xFF),
                              static_cast<uint8_t>((v >> 16) & 0xFF),
                              static_cast<uint8_t>((v >> 24) & 0xFF)};
        write(b, 4);
    }
    void writeI32(int32_t v) { writeU32(static_cast<uint32_t>(v)); }
    int64_t position() const { return position_; }
    // Moves the write position; writing past the end fills the gap with zeros.
    void seek(int64_t position) { position_ = position < 0 ? 0 : position; }

    // Writes everything to a temporary file beside the target and renames it
    // over the target (keeping the mode, owner and group of the file
    // replaced). Inside an OutputSet::Scope the complete file goes to that
    // set instead, to be placed with the others.
    void commit();
    // As commit() outside any set; with Placement::New the file takes its
    // name only if the name is still free (OutputExists otherwise).
    void commit(Placement placement);

    const std::string& path() const { return target_; }

  private:
    void grow(size_t size);

    std::string target_;
    // The file's bytes are bytes_[0, size_); bytes_ grows ahead, filled with
    // zeros, so that each small write costs a copy and no more.
    std::string bytes_;
    size_t size_ = 0;
    int64_t position_ = 0;
};

}  // namespace korvane
