#pragma once
// A draft on paper and in picture files: the picture cut into pages at an
// eighth of an inch a cell (the squares of weaving graph paper), each page
// headed by the file name, the counts and the page number; and the picture
// written as PNG, SVG or PDF. Every file goes through the safe output.

#include <QImage>
#include <QString>

#include "model/host.h"

class QPagedPaintDevice;
class QPageLayout;
class QPrinter;

namespace korvane::ui {

struct PaperDraft {
    QString name;  // the file name, for headers and titles
    int ends = 0;
    int picks = 0;
    QImage image;   // the picture at kPaperCell pixels a cell
    QString error;  // why there is no picture
};

// Pixels a cell of the picture drawn for paper and files.
inline constexpr int kPaperCell = 10;
// The largest picture drawn for them, each way; a larger draft is reduced.
inline constexpr int kPaperLimit = 4096;

// Reads the draft of path with options and draws it for paper.
PaperDraft DrawForPaper(const QString& path, const Options& options);

// The pages the picture takes on device (across, then down).
int PageCount(const PaperDraft& draft, const QPagedPaintDevice& device);
// Paints every page onto device, which must not yet be painted on.
// False when the device would not start.
bool PrintDraft(const PaperDraft& draft, QPagedPaintDevice& device);
// Prints to printer; a printer set to write a PDF file writes it through the
// safe output instead. "" on success, else the reason.
QString PrintDraftTo(const PaperDraft& draft, QPrinter& printer);

// Writes the picture to path as PNG, SVG or PDF (pages as printed, in
// layout), chosen by the extension. "" on success, else the reason.
QString ExportPicture(const PaperDraft& draft, const QString& path, const QPageLayout& layout);

}  // namespace korvane::ui
