// The batch in the window: the core converts on this thread while the
// status line lets the window repaint and react; the list commands and a
// second start are disabled until it ends, and Stop ends it after the
// current file, as does Stop Conversion in a question at once. Afterwards
// the status bar says what the batch did, and a report lists the files
// skipped or failed.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "batch/batch_summary.h"
#include "ui/dialogs/batch_report_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_status.h"
#include "ui/message_box.h"
#include "ui/preview/preview_pane.h"
#include "ui/qt_path.h"

namespace korvane::ui {

void frmKRVXMain::StatusPanel::show(const std::string& panelText) {
    if (label_) {
        label_->setFullText(FromPath(panelText));
        label_->repaint();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Counts the entries for "File N of M" and passes Stop on to the driver.
class frmKRVXMain::Observer : public BatchObserver {
  public:
    explicit Observer(frmKRVXMain& window) : window_(window) {}
    void entryStarted(const JobEntry&) override {
        // The entries still in the list include this one; a companion entry
        // taken along earlier has left it.
        ++number_;
        window_.batchEntryStarted(number_, number_ - 1 + window_.list_.count());
    }
    bool stopRequested() override { return window_.stopRequested_; }

  private:
    frmKRVXMain& window_;
    int number_ = 0;
};

void frmKRVXMain::batchEntryStarted(int number, int total) {
    progressLabel_->setText(tr("File %1 of %2").arg(number).arg(total));
}

void frmKRVXMain::ConvertFiles() {
    if (batchRunning_ || list_.empty()) {
        UpdateCommandState();
        return;
    }
    batchRunning_ = true;
    stopRequested_ = false;
    summaryShown_ = false;
    UpdateCommandState();
    // The preview reads no file while the batch writes.
    preview_->setPaused(true);
    Observer observer(*this);
    questions_.beginBatch();
    const BatchResult result = korvane::ConvertFiles(list_, host_, questions_, &observer);
    questions_.endBatch();
    batchRunning_ = false;
    stopRequested_ = false;
    preview_->setPaused(false);
    updatePreview(true);
    showBatchOutcome(result);
    UpdateCommandState();
    if (closeAfterBatch_) {
        closeAfterBatch_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

BatchReportDialog* frmKRVXMain::batchReport() const {
    return report_;
}

void frmKRVXMain::showBatchOutcome(const BatchResult& result) {
    progressLabel_->clear();
    if (result.end == BatchEnd::AlreadyRunning) return;
    const BatchCounts counts = CountOutcomes(result);
    const QString summary = QString::fromStdString(SummaryText(counts));
    progressLabel_->setText(summary);
    summaryShown_ = true;
    if (counts.skipped == 0 && counts.failed == 0) return;
    QStringList lines;
    for (const std::string& line : ReportLines(result)) lines << BoxTitle(line);
    if (!report_) {
        report_ = new BatchReportDialog(this);
        report_->setAttribute(Qt::WA_DeleteOnClose);
        // Below the window when the screen has room there, so that the list
        // it speaks of stays in view.
        const QRect frame = frameGeometry();
        const QPoint below(frame.left(), frame.bottom() + 1);
        if (const QScreen* shown = screen();
            shown && shown->availableGeometry().contains(QRect(below, report_->size())))
            report_->move(below);
    }
    report_->setReport(summary, lines);
    report_->show();
    report_->raise();
}

void frmKRVXMain::StopConversion() {
    if (!batchRunning_) return;
    stopRequested_ = true;
    progressLabel_->setText(tr("Stopping after this file..."));
    UpdateCommandState();
}

}  // namespace korvane::ui
