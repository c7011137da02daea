/*
 * Reads a draft at kPaperCell pixels a cell into a PaperDraft and puts that picture on pages or
 * into files. pagesOf works out, for one paint device and font, how many device pixels stand for a
 * picture pixel and how the picture is cut into page-sized tiles. paintPages then walks those
 * tiles row by row, from the right edge leftward, and heads each page. ExportPicture picks PNG,
 * SVG or PDF by the extension. A PDF is painted into memory by the same page code, and the bytes
 * of every format reach the disk through writeBytes.
 */
#include "ui/preview/draft_paper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "platform/file_error.h"
#include "platform/output_file.h"
#include "render/svg_picture.h"
#include "ui/preview/preview_loader.h"
#include "ui/qt_path.h"

namespace korvane::ui {

namespace {

// An eighth of an inch a cell.
constexpr double kCellInches = 0.125;

// The context is the namespace's: lupdate files a tr() outside a class under
// the namespace it stands in.
QString tr(const char* text) {
    return QCoreApplication::translate("korvane::ui", text);
}

// Where the picture's pixels fall on a page: device pixels a picture pixel,
// the header's height and the part of the picture each page holds.
struct Pages {
    double scale = 1;
    int header = 0;
    int tileWidth = 1;  // picture pixels a page, across and down
    int tileHeight = 1;
    int across = 1;
    int down = 1;
    int count() const { return across * down; }
};

Pages pagesOf(const PaperDraft& draft, const QPaintDevice& device, const QFont& font) {
    Pages p;
    const double dpi = std::max(1, device.logicalDpiX());
    // Device pixels a picture pixel, so that a cell spans an eighth of an inch: at 600 dpi, 600 ×
    // 0.125 / 10 = 7.5, and a 10-pixel cell covers 75 device pixels.
    p.scale = dpi * kCellInches / kPaperCell;
    const QFontMetrics metrics(font, &device);
    p.header = metrics.height() * 2;
    const int width = std::max(1, device.width());
    // The max keeps the tile at least one pixel high even when the header fills the page.
    const int height = std::max(1, device.height() - p.header);
    p.tileWidth = std::max(1, static_cast<int>(width / p.scale));
    p.tileHeight = std::max(1, static_cast<int>(height / p.scale));
    // An empty image still counts as one page, which gets a header and no picture.
    const int w = std::max(1, draft.image.width());
    const int h = std::max(1, draft.image.height());
    // Rounds up: a 1000-pixel-wide picture with 600-pixel tiles needs 2 pages across.
    p.across = (w + p.tileWidth - 1) / p.tileWidth;
    p.down = (h + p.tileHeight - 1) / p.tileHeight;
    return p;
}

QString headerOf(const PaperDraft& draft, int page, int pages) {
    return tr("%1: %2 ends \u00d7 %3 picks \u2014 page %4 of %5")
        .arg(draft.name)
        .arg(draft.ends)
        .arg(draft.picks)
        .arg(page)
        .arg(pages);
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const PaperDraft& draft) {
    const Pages p = pagesOf(draft, device, painter.font());
    // Smoothing off keeps cell edges sharp when the picture is scaled up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    int page = 0;
    for (int row = 0; row < p.down; ++row) {
        for (int column = 0; column < p.across; ++column) {
            // The device starts with one page open, so a new page is asked for only between pages.
            if (page > 0) device.newPage();
            ++page;
            painter.drawText(QRect(0, 0, device.width(), p.header), Qt::AlignLeft | Qt::AlignTop,
                             headerOf(draft, page, p.count()));
            // The first page holds the top right corner: end 1, the tie-up
            // and pick 1, where a weaver starts reading.
            const int right = draft.image.width() - column * p.tileWidth;
            // Columns are counted from the right edge. For a picture 1000 wide with tiles 600
            // wide, column 0 takes x 400 to 1000, and column 1 takes x 0 to 400, only 400 wide.
            const QRect source(std::max(0, right - p.tileWidth), row * p.tileHeight,
                               std::min(p.tileWidth, right),
                               std::min(p.tileHeight, draft.image.height() - row * p.tileHeight));
            // The tile is drawn against the page's right edge, below the header, so a narrow last
            // column sits on the right as it does in the picture.
            const QRectF target(device.width() - source.width() * p.scale, p.header,
                                source.width() * p.scale, source.height() * p.scale);
            painter.drawImage(target, draft.image, source);
        }
    }
}

// Returns an empty string on success, else the FileError text; commit is reached only after the
// write has not thrown.
QString writeBytes(const QString& path, const QByteArray& bytes) {
    try {
        OutputFile out(ToPath(path));
        out.write(bytes.constData(), static_cast<size_t>(bytes.size()));
        out.commit();
    } catch (const FileError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

QString writePdf(const PaperDraft& draft, const QString& path, const QPageLayout& layout) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(draft.name);
        pdf.setCreator(QStringLiteral("Korvane"));
        pdf.setPageLayout(layout);
        // On failure nothing is written to path.
        if (!PrintDraft(draft, pdf)) return tr("The PDF document could not be made.");
    }
    return writeBytes(path, bytes);
}

RgbImage toRgb(const QImage& image) {
    // Converting to RGB888 makes each row three bytes a pixel; copying row by row leaves out any
    // padding at a scanline's end.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out(rgb.width(), rgb.height(), Rgb{});
    for (int y = 0; y < rgb.height(); ++y) {
        std::copy_n(rgb.constScanLine(y), static_cast<size_t>(rgb.width()) * 3,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(out.offset(0, y)));
    }
    return out;
}

}  // namespace

// A fresh loader starts with an empty cache, and load reads on the calling thread. When the read
// fails, the image is null and error holds the reader's text.
PaperDraft DrawForPaper(const QString& path, const Options& options) {
    PreviewLoader loader;
    PreviewRequest request;
    request.path = path;
    request.options = options;
    request.cellSize = kPaperCell;
    // A draft larger than kPaperLimit pixels either way is reduced by the renderer.
    request.maxWidth = request.maxHeight = kPaperLimit;
    const PreviewResult result = loader.load(request);
    PaperDraft draft;
    draft.name = QFileInfo(path).fileName();
    draft.ends = result.ends;
    draft.picks = result.picks;
    draft.image = result.image;
    draft.error = result.error;
    return draft;
}

int PageCount(const PaperDraft& draft, const QPagedPaintDevice& device) {
    // The header height is measured with a default QFont here.
    return pagesOf(draft, device, QFont()).count();
}

bool PrintDraft(const PaperDraft& draft, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    paintPages(painter, device, draft);
    return painter.end();
}

QString PrintDraftTo(const PaperDraft& draft, QPrinter& printer) {
    // A printer aimed at a PDF file gets the bytes from writePdf, laid out in the printer's page
    // layout.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return writePdf(draft, printer.outputFileName(), printer.pageLayout());
    if (!PrintDraft(draft, printer)) return tr("The printer could not be started.");
    return {};
}

QString ExportPicture(const PaperDraft& draft, const QString& path, const QPageLayout& layout) {
    // Lowercased, so "PDF" matches too; any extension other than pdf or svg writes PNG.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("pdf")) return writePdf(draft, path, layout);
    if (ext == QLatin1String("svg")) {
        const std::string svg = EncodeSvg(toRgb(draft.image), draft.name.toStdString());
        return writeBytes(path, QByteArray::fromStdString(svg));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!draft.image.save(&buffer, "PNG")) return tr("The picture could not be encoded as PNG.");
    return writeBytes(path, bytes);
}

}  // namespace korvane::ui
