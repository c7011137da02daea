#include "formats/twa/twa_zip.h"

#include <unzip.h>
#include <zlib.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>

#include "model/translate.h"
#include "platform/file_error.h"
#include "platform/input_file.h"

namespace korvane {

namespace {

// ZIP's compression methods that Korvane unpacks.
constexpr int kStored = 0;
constexpr int kDeflated = Z_DEFLATED;
// Bit 0 of an entry's flags: the entry is encrypted (any kind).
constexpr uLong kEncryptedFlag = 0x1;
// Packed bytes taken from the archive at a time.
constexpr size_t kChunk = 64 * 1024;

// The archive as minizip reads it: the file opened and checked by
// InputFile, read at the positions minizip asks for. A failure to read
// is kept (minizip is C: nothing may be thrown through it) and thrown once
// minizip has returned.
struct ArchiveFile {
    InputFile file;
    std::exception_ptr failure;

    explicit ArchiveFile(const std::string& path) : file(path) {}
};

voidpf openArchive(voidpf opaque, const void*, int) {
    return opaque;
}

uLong readArchive(voidpf, voidpf stream, void* buffer, uLong size) {
    auto* archive = static_cast<ArchiveFile*>(stream);
    if (archive->failure) return 0;
    try {
        InputFile& file = archive->file;
        // Bytes past the end are no part of the archive: a short read.
        const int64_t left = std::max<int64_t>(0, file.length() - file.position());
        const uLong count = static_cast<uLong>(std::min<int64_t>(left, size));
        file.read(static_cast<uint8_t*>(buffer), count);
        return count;
    } catch (...) {
        archive->failure = std::current_exception();
        return 0;
    }
}

uLong writeArchive(voidpf, voidpf, const void*, uLong) {
    return 0;
}

ZPOS64_T tellArchive(voidpf, voidpf stream) {
    return static_cast<ZPOS64_T>(static_cast<ArchiveFile*>(stream)->file.position());
}

long seekArchive(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    InputFile& file = static_cast<ArchiveFile*>(stream)->file;
    int64_t base = 0;
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        base = file.position();
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        base = file.length();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET)
        return -1;
    const int64_t to = base + static_cast<int64_t>(offset);
    if (to < 0 || to > file.length()) return -1;
    file.seek(to);
    return 0;
}

int closeArchive(voidpf, voidpf) {
    return 0;
}

int archiveError(voidpf, voidpf stream) {
    return static_cast<ArchiveFile*>(stream)->failure ? 1 : 0;
}

struct ArchiveCloser {
    void operator()(void* archive) const { unzClose(archive); }
};
using Archive = std::unique_ptr<void, ArchiveCloser>;

struct EntryCloser {
    void operator()(void* archive) const { unzCloseCurrentFile(archive); }
};
using OpenEntry = std::unique_ptr<void, EntryCloser>;

ZipEntry failure(ZipEntryStatus status, std::string detail = {}) {
    ZipEntry entry;
    entry.status = status;
    entry.detail = std::move(detail);
    return entry;
}

// The entry's packed bytes in order, a chunk at a time; an empty chunk at
// the end. nullopt when they cannot be read.
class PackedReader {
  public:
    PackedReader(unzFile archive, ArchiveFile& file) : archive_(archive), file_(file) {}

    std::optional<std::string_view> next() {
        const int got = unzReadCurrentFile(archive_, buffer_.get(), kChunk);
        if (file_.failure) std::rethrow_exception(file_.failure);
        if (got < 0) return std::nullopt;
        return std::string_view(buffer_.get(), static_cast<size_t>(got));
    }

  private:
    unzFile archive_;
    ArchiveFile& file_;
    std::unique_ptr<char[]> buffer_ = std::make_unique<char[]>(kChunk);
};

// The details of a failure, marked for the catalogues: the reader shows them
// in the user's language.
constexpr const char* kCrcError = KORVANE_TRANSLATE_NOOP("Format", "CRC error");
constexpr const char* kDataError = KORVANE_TRANSLATE_NOOP("Format", "Compressed data invalid");
constexpr const char* kReadError = KORVANE_TRANSLATE_NOOP("Format", "Read error");
constexpr const char* kNotAnArchive = KORVANE_TRANSLATE_NOOP("Format", "Not a zip archive");
constexpr const char* kInconsistent = KORVANE_TRANSLATE_NOOP("Format", "Zip archive inconsistent");

// Unpacks a deflated entry into bytes, which has room for one byte more
// than the directory claims: filling it shows an entry that lies about its
// size. False with detail on damaged data.
bool inflateEntry(PackedReader& packed, std::string& bytes, size_t& filled, std::string& detail) {
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        detail = kDataError;
        return false;
    }
    struct End {
        z_stream& s;
        ~End() { inflateEnd(&s); }
    } end{stream};
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    for (;;) {
        const std::optional<std::string_view> chunk = packed.next();
        if (!chunk) {
            detail = kReadError;
            return false;
        }
        // The packed bytes end before the deflate stream does.
        if (chunk->empty()) {
            detail = kDataError;
            return false;
        }
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(chunk->data()));
        stream.avail_in = static_cast<uInt>(chunk->size());
        while (stream.avail_in > 0) {
            const int result = inflate(&stream, Z_NO_FLUSH);
            filled = bytes.size() - stream.avail_out;
            if (result == Z_STREAM_END) return true;
            // Unpacked beyond the size claimed: the caller sees it.
            if (stream.avail_out == 0) return true;
            if (result != Z_OK) {
                detail = kDataError;
                return false;
            }
        }
    }
}

// A stored entry's bytes, into the same room as above.
bool copyEntry(PackedReader& packed, std::string& bytes, size_t& filled, std::string& detail) {
    for (;;) {
        const std::optional<std::string_view> chunk = packed.next();
        if (!chunk) {
            detail = kReadError;
            return false;
        }
        if (chunk->empty()) return true;
        const size_t n = std::min(chunk->size(), bytes.size() - filled);
        std::copy_n(chunk->data(), n, bytes.data() + filled);
        filled += n;
        if (filled == bytes.size()) return true;
    }
}

}  // namespace

ZipEntry ReadZipEntry(const std::string& path, const std::string& name,
                      const ZipEntryLimits& limits) {
    // Throws the file's own error when it cannot be opened or is no file.
    ArchiveFile file(path);
    zlib_filefunc64_def io{};
    io.zopen64_file = openArchive;
    io.zread_file = readArchive;
    io.zwrite_file = writeArchive;
    io.ztell64_file = tellArchive;
    io.zseek64_file = seekArchive;
    io.zclose_file = closeArchive;
    io.zerror_file = archiveError;
    io.opaque = &file;
    Archive archive(unzOpen2_64(path.c_str(), &io));
    if (file.failure) std::rethrow_exception(file.failure);
    // No end record, or a directory that does not hold together.
    if (!archive) return failure(ZipEntryStatus::NotAnArchive, kNotAnArchive);

    // Letter case ignored (2); the first entry of that name.
    const int located = unzLocateFile(archive.get(), name.c_str(), 2);
    if (file.failure) std::rethrow_exception(file.failure);
    if (located == UNZ_END_OF_LIST_OF_FILE) return failure(ZipEntryStatus::Missing);
    unz_file_info64 info{};
    if (located != UNZ_OK || unzGetCurrentFileInfo64(archive.get(), &info, nullptr, 0, nullptr, 0,
                                                     nullptr, 0) != UNZ_OK) {
        if (file.failure) std::rethrow_exception(file.failure);
        return failure(ZipEntryStatus::NotAnArchive, kNotAnArchive);
    }
    ZipEntry entry;
    entry.size = info.uncompressed_size;
    entry.packedSize = info.compressed_size;
    const auto withSizes = [&entry](ZipEntry result) {
        result.size = entry.size;
        result.packedSize = entry.packedSize;
        return result;
    };
    if (info.flag & kEncryptedFlag) return withSizes(failure(ZipEntryStatus::Encrypted));
    if (entry.size > limits.maxSize) return withSizes(failure(ZipEntryStatus::TooLarge));
    if (entry.size > limits.ratioFloor &&
        (entry.packedSize == 0 || entry.size / entry.packedSize > limits.maxRatio))
        return withSizes(failure(ZipEntryStatus::TooCompressed));
    const int method = static_cast<int>(info.compression_method);
    if (method != kStored && method != kDeflated) {
        ZipEntry unsupported = withSizes(failure(ZipEntryStatus::Unsupported));
        unsupported.method = method;
        return unsupported;
    }

    // The packed bytes as they are stored (raw), unpacked here: so the
    // entry cannot unpack beyond what it claims unseen, and its CRC is
    // checked on every byte.
    int storedMethod = 0;
    const int opened = unzOpenCurrentFile2(archive.get(), &storedMethod, nullptr, 1);
    if (file.failure) std::rethrow_exception(file.failure);
    if (opened != UNZ_OK) return withSizes(failure(ZipEntryStatus::Damaged, kInconsistent));
    OpenEntry open(archive.get());
    PackedReader packed(archive.get(), file);
    entry.bytes.resize(static_cast<size_t>(entry.size) + 1);
    size_t filled = 0;
    std::string detail;
    const bool read = method == kDeflated ? inflateEntry(packed, entry.bytes, filled, detail)
                                          : copyEntry(packed, entry.bytes, filled, detail);
    if (!read) return withSizes(failure(ZipEntryStatus::Damaged, detail));
    if (filled != entry.size) return withSizes(failure(ZipEntryStatus::Damaged));
    entry.bytes.resize(filled);
    const uLong crc =
        crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(entry.bytes.data()), filled);
    if (crc != info.crc) return withSizes(failure(ZipEntryStatus::Damaged, kCrcError));
    return entry;
}

}  // namespace korvane
