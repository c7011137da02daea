#include "cli/png_output.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <csetjmp>
#include <functional>
#include <limits>
#include <system_error>
#include <thread>

#include "model/translate.h"
#include "platform/file_error.h"
#include "platform/output_file.h"
#include "render/draft_renderer.h"

namespace korvane {

namespace {

// Draft pictures are of two kinds. Cells drawn whole are flat areas between
// grid lines: most pixels repeat the one before them and most rows the row
// above. The cloth of a draft larger than the picture is a fine weave of
// mixed colours that hardly ever repeats. The row above predicts both well
// (the "up" filter, cheap to compute). Deflate at its fastest level packs
// flat pictures best and fastest, finding whole rows of cells again; on a
// fine weave it finds few matches, and run-length deflate takes two thirds
// of its time for files half as large again. Measured on 2048 x 2048
// pictures against libpng's defaults (every filter tried per row, level 6)
// and every filter, strategy, window and memory size of zlib.
constexpr int kFilters = PNG_FILTER_UP;
constexpr int kLevel = 1;

// Rows looked at to tell the kinds apart, and the share of pixels repeating
// the one before them that makes a picture flat.
constexpr int kSampledRows = 32;
constexpr double kFlatShare = 0.5;

bool mostlyFlat(const RgbImage& image) {
    const size_t stride = static_cast<size_t>(image.width) * 3;
    const int step = std::max(1, image.height / kSampledRows);
    size_t same = 0;
    size_t seen = 0;
    for (int y = 0; y < image.height; y += step) {
        const uint8_t* row = &image.pixels[static_cast<size_t>(y) * stride];
        for (size_t i = 3; i < stride; i += 3, ++seen) {
            same += row[i] == row[i - 3] && row[i + 1] == row[i - 2] && row[i + 2] == row[i - 1];
        }
    }
    return seen == 0 || static_cast<double>(same) >= kFlatShare * static_cast<double>(seen);
}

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
// When drawn is given, each row is packed only once drawn(rows) has returned
// for the rows up to it.
bool encode(const RgbImage& image, int strategy, const std::function<void(int rows)>* drawn,
            std::string& bytes) {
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
    png_set_compression_strategy(png, strategy);
    png_write_info(png, info);
    const size_t stride = static_cast<size_t>(image.width) * 3;
    auto* row = const_cast<png_bytep>(image.pixels.data());
    for (int y = 0; y < image.height; ++y, row += stride) {
        if (drawn) (*drawn)(y + 1);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Room for the file at its largest (the rows as they are, a filter byte
// each, with deflate's and the chunks' overhead), so that the bytes are
// never moved; the pages left unwritten cost nothing.
std::string pngBuffer(const RgbImage& image) {
    const uLong raw = static_cast<uLong>(image.height) * (static_cast<uLong>(image.width) * 3 + 1);
    std::string bytes;
    bytes.reserve(compressBound(raw) + raw / 4096 + 4096);
    return bytes;
}

bool encodable(const RgbImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.pixels.size() >= static_cast<size_t>(image.width) * 3 * image.height;
}

std::string writeBytes(std::string bytes, const std::string& path, Placement placement) {
    if (bytes.empty()) return translate("Cli", "the picture could not be encoded as PNG");
    try {
        OutputFile out(path);
        out.write(std::move(bytes));
        out.commit(placement);
    } catch (const OutputExists&) {
        return translateMarked("Cli", kPictureExists);
    } catch (const FileError& e) {
        return translateMarked("FileError", e.what());
    }
    return {};
}

}  // namespace

std::string EncodePng(const RgbImage& image) {
    if (!encodable(image)) return {};
    std::string bytes = pngBuffer(image);
    if (!encode(image, mostlyFlat(image) ? Z_DEFAULT_STRATEGY : Z_RLE, nullptr, bytes)) return {};
    return bytes;
}

std::string WritePng(const RgbImage& image, const std::string& path, Placement placement) {
    return writeBytes(EncodePng(image), path, placement);
}

std::string DrawPng(const WV_File& draft, const RenderOptions& options) {
    const DraftView view(draft);
    const DraftLayout layout = LayoutDraft(MeasureDraft(view), options);
    RgbImage image(layout.width, layout.height, palette_of_picture::kBackground);
    if (!encodable(image)) return {};
    // A reduced cloth is a fine weave, cells drawn whole are flat.
    const int strategy = layout.reduced ? Z_RLE : Z_DEFAULT_STRATEGY;
    std::string bytes = pngBuffer(image);

    // The rows final so far; all of them once the drawing has ended, drawn
    // or not.
    std::atomic<int> ready{0};
    auto publish = [&ready](int rows) {
        ready.store(rows, std::memory_order_release);
        ready.notify_one();
    };
    bool failed = false;
    auto draw = [&] {
        try {
            DrawDraft(image, 0, view, layout, options.heavyEvery, publish);
        } catch (...) {
            failed = true;  // read once the thread has been joined
        }
        publish(std::numeric_limits<int>::max());
    };
    std::thread painter;
    try {
        painter = std::thread(draw);
    } catch (const std::system_error&) {
        draw();  // no thread to be had: draw first, then pack
    }
    const std::function<void(int)> drawn = [&ready](int rows) {
        for (int now = ready.load(std::memory_order_acquire); now < rows;
             now = ready.load(std::memory_order_acquire))
            ready.wait(now, std::memory_order_acquire);
    };
    const bool packed = encode(image, strategy, &drawn, bytes);
    if (painter.joinable()) painter.join();
    if (!packed || failed) return {};
    return bytes;
}

std::string WriteDraftPng(const WV_File& draft, const RenderOptions& options,
                          const std::string& path, Placement placement) {
    return writeBytes(DrawPng(draft, options), path, placement);
}

}  // namespace korvane
