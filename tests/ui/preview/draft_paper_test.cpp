// A draft on paper and in picture files: the SVG read back by Qt's SVG
// renderer with every cell in place, the PNG, and the PDF of a draft printed
// offscreen to a file, on as many pages as it needs.

#include "ui/preview/draft_paper.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "model/draft.h"
#include "render/draft_renderer.h"

using namespace korvane;
using namespace korvane::ui;

namespace {

// Joins the fixture directory fixed at build time with the file name.
QString fixture(const char* name) {
    return QStringLiteral(KORVANE_FIXTURES "/") + QString::fromLatin1(name);
}

// The colours of the twill's drawdown, cell by cell, on a picture drawn for paper.
QStringList drawdown(const QImage& image) {
    WV_File d;
    // The layout is taken from the twill fixture itself, not from the image; if the fixture fails
    // to load, the empty list makes every comparison fail.
    if (!d.loadWIF11(fixture("render_twill.wif").toStdString())) return {};
    RenderOptions options;
    options.cellSize = kPaperCell;
    options.maxWidth = options.maxHeight = kPaperLimit;
    // Laid out with the paper cell size and size limit, so pixelOf gives the pixel of each end and
    // pick on a picture drawn for paper.
    const DraftLayout l = LayoutForDraft(d, options);
    QStringList rows;
    for (int p = 0; p < l.picks.cells; ++p) {
        QString row;
        for (int e = 0; e < l.ends.cells; ++e) {
            // One pixel per cell: x comes from the end, y from the pick.
            const QColor c = image.pixelColor(l.ends.pixelOf(e), l.picks.pixelOf(p));
            // Any colour other than the two expected ones becomes '?', so a shifted or blended
            // cell shows up in the row strings.
            row += c == QColor(255, 0, 255)     ? QLatin1Char('X')
                   : c == QColor(128, 128, 128) ? QLatin1Char('.')
                                                : QLatin1Char('?');
        }
        rows << row;
    }
    return rows;
}

int countOf(const QByteArray& bytes, const char* what) {
    int n = 0;
    // The search restarts one byte past each hit, so overlapping hits count: "aa" is found twice
    // in "aaa".
    for (qsizetype at = bytes.indexOf(what); at >= 0; at = bytes.indexOf(what, at + 1)) ++n;
    return n;
}

}  // namespace

class DraftPaperTest : public QObject {
    Q_OBJECT

  private slots:
    void svgAndPngHoldEveryCell();
    void pdfPrintedToAFileHasItsPages();

  private:
    // Shared by both slots; its files go when the test object is destroyed.
    QTemporaryDir dir_;
};

void DraftPaperTest::svgAndPngHoldEveryCell() {
    QVERIFY(dir_.isValid());
    const PaperDraft draft = DrawForPaper(fixture("render_twill.wif"), Options());
    QVERIFY2(!draft.image.isNull(), qPrintable(draft.error));
    QCOMPARE(draft.ends, 8);
    // Each row is the previous one shifted right by one end, repeating every four picks.
    const QStringList expected = {"XX..XX..", ".XX..XX.", "..XX..XX", "X..XX..X",
                                  "XX..XX..", ".XX..XX.", "..XX..XX", "X..XX..X"};
    QCOMPARE(drawdown(draft.image), expected);

    const QString svgPath = dir_.filePath(QStringLiteral("twill.svg"));
    // An empty string means the export succeeded.
    QCOMPARE(ExportPicture(draft, svgPath, QPrinter().pageLayout()), QString());
    QSvgRenderer svg(svgPath);
    QVERIFY(svg.isValid());
    QCOMPARE(svg.defaultSize(), draft.image.size());
    QImage drawn(svg.defaultSize(), QImage::Format_RGB32);
    // The white fill gives any part the SVG leaves undrawn a known colour.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    QCOMPARE(drawdown(drawn), expected);

    const QString pngPath = dir_.filePath(QStringLiteral("twill.png"));
    QCOMPARE(ExportPicture(draft, pngPath, QPrinter().pageLayout()), QString());
    QCOMPARE(QImage(pngPath).convertToFormat(QImage::Format_RGB888), draft.image);
}

void DraftPaperTest::pdfPrintedToAFileHasItsPages() {
    QVERIFY(dir_.isValid());
    struct Case {
        const char* fixture;
        bool severalPages;
    } cases[] = {{"render_twill.wif", false}, {"wv_300_ends.wv", true}};
    for (const Case& c : cases) {
        const PaperDraft draft = DrawForPaper(fixture(c.fixture), Options());
        QVERIFY(!draft.image.isNull());
        const QString path = dir_.filePath(QString::fromLatin1(c.fixture) + ".pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The page count is asked before printing, then checked against the pages in the written
        // file.
        const int pages = PageCount(draft, printer);
        QCOMPARE(pages > 1, c.severalPages);
        QCOMPARE(PrintDraftTo(draft, printer), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The character after "/Type /Page" is pinned to a newline, return, slash or '>', so
        // "/Type /Pages", the page tree node, is never counted.
        QCOMPARE(countOf(bytes, "/Type /Page\n") + countOf(bytes, "/Type /Page\r") +
                     countOf(bytes, "/Type /Page/") + countOf(bytes, "/Type /Page>"),
                 pages);
    }
}

QTEST_MAIN(DraftPaperTest)
#include "draft_paper_test.moc"
