#include "cli/png_output.h"

#include <png.h>

#include "platform/file_error.h"
#include "platform/output_file.h"

namespace korvane {

std::string EncodePng(const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const png_int_32 stride = image.width * 3;

    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), stride, nullptr)) {
        png_image_free(&png);
        return {};
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), stride,
                                   nullptr)) {
        png_image_free(&png);
        return {};
    }
    bytes.resize(size);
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
