#pragma once
// The eight file-error numbers that readers and writers pass on, their texts,
// and the mapping from errno.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace korvane {

enum FileErrorNumber : int32_t {
    kFileNotFound = 53,
    kDeviceIoError = 57,
    kDiskFull = 61,
    kDeviceUnavailable = 68,
    kPermissionDenied = 70,
    kDiskNotReady = 71,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

// The text of one of the eight numbers, "" for any other number.
const char* fileErrorText(int32_t number);

// The number for an errno value. For ENOENT, parentMissing tells whether the
// directory of the file is missing too (76) or only the file (53).
int32_t fileErrorFromErrno(int err, bool parentMissing = false);

// Thrown by the file layer; a reader or writer turns it into its error fields.
class FileError : public std::runtime_error {
  public:
    explicit FileError(int32_t number)
        : std::runtime_error(fileErrorText(number)), number_(number) {}
    int32_t number() const { return number_; }

  private:
    int32_t number_;
};

// Throws FileError for errno err on path (ENOENT decides between 53 and 76).
[[noreturn]] void throwFileError(int err, const std::string& path);

}  // namespace korvane
