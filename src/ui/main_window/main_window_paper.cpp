// The main window's "Export Picture..." and "Print Draft..." commands: the
// draft of the selected entry as a PNG, SVG or PDF file, or on paper with a
// print preview.

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "batch/help_contexts.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"
#include "ui/preview/draft_paper.h"

namespace korvane::ui {

namespace {

// Errors go through MessageBoxes as a critical box with the application's title, so tests can
// answer them like any other box.
void showProblem(QWidget* parent, const QString& text) {
    MessageBox box;
    box.text = text.toStdString();
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Critical;
    MessageBoxes::show(parent, box);
}

}  // namespace

// Both triggers call methods that do nothing while a batch runs or when no entry is selected.
void frmKRVXMain::createPaperActions() {
    mnuFileExport_ = makeAction("mnuFileExport", tr("&Export Picture..."));
    mnuFileExport_->setIcon(QIcon::fromTheme(QStringLiteral("document-export")));
    mnuFileExport_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFileExport_->setToolTip(tr("Save the draft of the selected file as a picture"));
    connect(mnuFileExport_, &QAction::triggered, this, [this] { ExportPicture(); });

    mnuFilePrint_ = makeAction("mnuFilePrint", tr("&Print Draft..."));
    mnuFilePrint_->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    mnuFilePrint_->setShortcut(QKeySequence::Print);
    mnuFilePrint_->setToolTip(tr("Print the draft of the selected file"));
    connect(mnuFilePrint_, &QAction::triggered, this, [this] { PrintDraft(); });
}

// Gets the first selected entry's path from previewTarget, which is empty when nothing is
// selected. The draft is drawn before the save dialog opens, so a file that cannot be drawn is
// reported without asking for a name.
void frmKRVXMain::ExportPicture() {
    const QString path = previewTarget();
    if (path.isEmpty() || batchRunning_) return;
    const PaperDraft draft = DrawForPaper(path, host_.options);
    if (draft.image.isNull()) {
        showProblem(this, tr("Cannot show %1:\n%2").arg(draft.name, draft.error));
        return;
    }
    const QFileInfo info(path);
    const QString png = tr("PNG picture (*.png)");
    const QString svg = tr("SVG picture (*.svg)");
    const QString pdf = tr("PDF document (*.pdf)");
    // filter starts as PNG so the dialog preselects that type, and getSaveFileName writes the type
    // the user chose back into it. The proposed name is the source's folder and complete base name
    // with ".png", for example /a/plan.v2.dft gives /a/plan.v2.png.
    QString filter = png;
    QString target = QFileDialog::getSaveFileName(
        this, tr("Export Picture"), info.dir().filePath(info.completeBaseName() + ".png"),
        QStringList{png, svg, pdf}.join(QStringLiteral(";;")), &filter);
    if (target.isEmpty()) return;
    // A name without one of the three extensions takes that of the chosen type.
    const QString ext = QFileInfo(target).suffix().toLower();
    // The extension is compared lowercased, so "plan.PNG" is kept as it is. With the SVG type
    // chosen, "plan" becomes "plan.svg", and "plan.jpg" under PNG becomes "plan.jpg.png".
    if (ext != QLatin1String("png") && ext != QLatin1String("svg") && ext != QLatin1String("pdf"))
        target += filter == svg   ? QStringLiteral(".svg")
                  : filter == pdf ? QStringLiteral(".pdf")
                                  : QStringLiteral(".png");
    // A default-constructed QPrinter supplies the page layout. An empty string back means the file
    // was written.
    const QString problem = korvane::ui::ExportPicture(draft, target, QPrinter().pageLayout());
    if (!problem.isEmpty())
        showProblem(this, tr("Cannot write %1:\n%2").arg(QFileInfo(target).fileName(), problem));
}

void frmKRVXMain::PrintDraft() {
    const QString path = previewTarget();
    if (path.isEmpty() || batchRunning_) return;
    const PaperDraft draft = DrawForPaper(path, host_.options);
    if (draft.image.isNull()) {
        showProblem(this, tr("Cannot show %1:\n%2").arg(draft.name, draft.error));
        return;
    }
    // The same guards and drawing as the export apply; the printer is created at high resolution.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(draft.name);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Draft: %1").arg(draft.name));
    QString problem;
    // The preview dialog may emit paintRequested more than once, for each preview render and for
    // the print itself. problem therefore keeps the result of the last render. The reference
    // captures stay valid because exec returns before this scope ends.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [&](QPrinter* p) { problem = PrintDraftTo(draft, *p); });
    dialog.exec();
    if (!problem.isEmpty()) showProblem(this, tr("Cannot print %1:\n%2").arg(draft.name, problem));
}

}  // namespace korvane::ui
