#pragma once
// Taking one file out of a ZIP archive within limits, through minizip (its
// directory and packed bytes) and zlib (unpacking and the CRC). The only
// place of the core that knows the ZIP library.

#include <cstdint>
#include <string>

namespace korvane {

enum class ZipEntryStatus {
    Ok,
    NotAnArchive,   // not a ZIP archive, or its directory is damaged
    Missing,        // the archive holds no entry of that name
    Encrypted,      // the entry needs a password
    TooLarge,       // the entry would unpack beyond the size allowed
    TooCompressed,  // the entry would unpack to more than the ratio allowed
    Damaged,        // the entry does not unpack to what the directory says
    Unsupported,    // the entry is packed by a method other than stored or deflated
};

struct ZipEntryLimits {
    uint64_t maxSize = 0;   // bytes unpacked
    uint64_t maxRatio = 0;  // bytes unpacked per byte packed, above ratioFloor
    uint64_t ratioFloor = 0;
};

struct ZipEntry {
    ZipEntryStatus status = ZipEntryStatus::Ok;
    std::string bytes;  // the entry unpacked, when Ok
    // What failed, in a few words: English, a text of the catalogues
    // (context "Format") that the reader shows in the user's language.
    std::string detail;
    uint64_t size = 0;        // unpacked, as the archive's directory gives it
    uint64_t packedSize = 0;  // packed, as the directory gives it
    int method = 0;           // ZIP's number of the packing method
};

// The entry `name` (letter case ignored) of the archive at path, unpacked
// into memory within limits. Never more than maxSize bytes are unpacked,
// whatever the directory claims. Throws FileError when the file cannot be
// read.
ZipEntry ReadZipEntry(const std::string& path, const std::string& name,
                      const ZipEntryLimits& limits);

}  // namespace korvane
