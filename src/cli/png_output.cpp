#include "cli/png_output.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>

#include "platform/file_error.h"
#include "platform/output_file.h"

namespace korvane {

namespace {

// Draft pictures are flat cells between grid lines, or, for a draft larger
// than the picture, a fine weave of colours. The row above predicts most rows
// (the "up" filter, cheap to compute), and deflate at its fastest level packs
// both kinds well: against libpng's defaults (every filter tried per row,
// level 6) it takes a third to a quarter of the time for files two to four
// times as large; run-length deflate is no faster here and packs the fine
// weave far worse.
constexpr int kFilters = PNG_FILTER_UP;
constexpr int kStrategy = Z_DEFAULT_STRATEGY;
constexpr int kLevel = 1;

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<std::string*>(png_get_io_ptr(png));
    try {
        bytes->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        png_error(png, "out of memory");  // no exception may cross libpng
    }
}

void flushNothing(png_structp) {}

// libpng reports errors by longjmp; nothing with a destructor may live
// between setjmp and the calls that can fail, so this works on plain data.
bool encode(const RgbImage& image, std::string& bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilters);
    png_set_compression_level(png, kLevel);
    png_set_compression_strategy(png, kStrategy);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(image.width) * 3;
    auto* row = const_cast<png_bytep>(image.pixels.data());
    for (int y = 0; y < image.height; ++y, row += stride) png_write_row(png, row);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    if (image.pixels.size() < static_cast<size_t>(image.width) * 3 * image.height) return {};
    std::string bytes;
    // A rough first size: the runs of a draft picture pack well.
    bytes.reserve(static_cast<size_t>(image.width) * image.height / 4 + 1024);
    if (!encode(image, bytes)) return {};
    return bytes;
}

std::string WritePng(const RgbImage& image, const std::string& path, Placement placement) {
    std::string bytes = EncodePng(image);
    if (bytes.empty()) return "the picture could not be encoded as PNG";
    try {
        OutputFile out(path);
        out.write(std::move(bytes));
        out.commit(placement);
    } catch (const OutputExists&) {
        return kPictureExists;
    } catch (const FileError& e) {
        return e.what();
    }
    return {};
}

}  // namespace korvane
