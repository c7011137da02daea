#include "formats/twa/twa_zip.h"

#include <zip.h>

#include <cerrno>
#include <memory>

#include "platform/file_error.h"

namespace korvane {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryFile = std::unique_ptr<zip_file_t, FileCloser>;

std::string errorText(zip_error_t* error) {
    return zip_error_strerror(error);
}

ZipEntry failure(ZipEntryStatus status, std::string detail = {}) {
    ZipEntry entry;
    entry.status = status;
    entry.detail = std::move(detail);
    return entry;
}

}  // namespace

ZipEntry ReadZipEntry(const std::string& path, const std::string& name,
                      const ZipEntryLimits& limits) {
    zip_error_t error;
    zip_error_init(&error);
    // Through a file source, so that a failure to read the file keeps its errno.
    zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    if (!archive) {
        if (source) zip_source_free(source);
        const int code = zip_error_code_zip(&error);
        const int system = zip_error_code_system(&error);
        const bool fileFailed = zip_error_system_type(&error) == ZIP_ET_SYS && system != 0 &&
                                (code == ZIP_ER_OPEN || code == ZIP_ER_READ);
        const std::string text = errorText(&error);
        zip_error_fini(&error);
        if (code == ZIP_ER_NOENT) throwFileError(ENOENT, path);
        if (fileFailed) throwFileError(system, path);
        return failure(ZipEntryStatus::NotAnArchive, text);
    }
    zip_error_fini(&error);

    const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return failure(ZipEntryStatus::Missing);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0)
        return failure(ZipEntryStatus::Damaged, errorText(zip_get_error(archive.get())));
    ZipEntry entry;
    if (stat.valid & ZIP_STAT_SIZE) entry.size = stat.size;
    if (stat.valid & ZIP_STAT_COMP_SIZE) entry.packedSize = stat.comp_size;
    const auto withSizes = [&entry](ZipEntry result) {
        result.size = entry.size;
        result.packedSize = entry.packedSize;
        return result;
    };
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return withSizes(failure(ZipEntryStatus::Encrypted));
    if (!(stat.valid & ZIP_STAT_SIZE) || entry.size > limits.maxSize)
        return withSizes(failure(ZipEntryStatus::TooLarge));
    if (entry.size > limits.ratioFloor &&
        (entry.packedSize == 0 || entry.size / entry.packedSize > limits.maxRatio))
        return withSizes(failure(ZipEntryStatus::TooCompressed));

    EntryFile file(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
    if (!file)
        return withSizes(failure(ZipEntryStatus::Damaged, errorText(zip_get_error(archive.get()))));
    // One byte more than the directory claims shows an entry that lies
    // about its size; the library checks the CRC at its end.
    entry.bytes.resize(static_cast<size_t>(entry.size) + 1);
    size_t filled = 0;
    for (;;) {
        const zip_int64_t got =
            zip_fread(file.get(), entry.bytes.data() + filled, entry.bytes.size() - filled);
        if (got < 0)
            return withSizes(
                failure(ZipEntryStatus::Damaged, errorText(zip_file_get_error(file.get()))));
        if (got == 0) break;
        filled += static_cast<size_t>(got);
        if (filled == entry.bytes.size()) break;
    }
    if (filled != entry.size) return withSizes(failure(ZipEntryStatus::Damaged));
    entry.bytes.resize(filled);
    return entry;
}

}  // namespace korvane
