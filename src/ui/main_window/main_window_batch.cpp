// The batch in the window: the core converts on this thread while the
// status line lets the window repaint and react, a few times a second (the
// refresh throttle) so that small files are not spent repainting; the list
// commands and a second start are disabled until it ends, and Stop ends it
// after the current file, as does Stop Conversion in a question at once.
// Afterwards the status bar says what the batch did, and a report lists the
// files skipped or failed.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "batch/batch_summary.h"
#include "ui/dialogs/batch_report_dialog.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_status.h"
#include "ui/message_box.h"
#include "ui/preview/preview_pane.h"
#include "ui/qt_path.h"

namespace korvane::ui {

void frmKRVXMain::StatusPanel::show(const std::string& panelText) {
    text_ = FromPath(panelText);
    painted_ = false;
    if (throttle_) {
        throttle_->changed();
        return;
    }
    paint();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void frmKRVXMain::StatusPanel::paint() {
    if (painted_ || !label_) return;
    painted_ = true;
    label_->setFullText(text_);
    label_->repaint();
}

void frmKRVXMain::refreshBatchDisplay() {
    statusPanel_->paint();
    if (progressLabel_->text() != progressText_) progressLabel_->setText(progressText_);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void frmKRVXMain::setProgressText(const QString& text) {
    progressText_ = text;
    refreshThrottle_->changed();
}

// Counts the entries for "File N of M" and passes Stop on to the driver.
class frmKRVXMain::Observer : public BatchObserver {
  public:
    explicit Observer(frmKRVXMain& window) : window_(window) {}
    void entryStarted(const JobEntry&) override {
        // The entries still in the list include this one and those refused
        // earlier, which stay there; a companion entry taken along earlier
        // has left it.
        ++number_;
        window_.batchEntryStarted(number_, number_ - 1 + window_.list_.count() - refused_);
    }
    void entryFinished(const JobEntry&, EntryOutcome outcome) override {
        if (outcome == EntryOutcome::Blocked) ++refused_;
    }
    // An old file that went with a set replaced, named in the report.
    void outputRemoved(const JobEntry& entry, const std::string& path) override {
        deleted_ << frmKRVXMain::tr("%1 (an old file of the set written from %2)")
                        .arg(BoxTitle(path), BoxTitle(entry.fullPath));
    }
    const QStringList& deleted() const { return deleted_; }
    bool stopRequested() override { return window_.stopRequested_; }

  private:
    frmKRVXMain& window_;
    int number_ = 0;
    int refused_ = 0;
    QStringList deleted_;
};

void frmKRVXMain::batchEntryStarted(int number, int total) {
    setProgressText(tr("File %1 of %2").arg(number).arg(total));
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
    // The preview reads no file while the batch writes, and follows the
    // list again once it is over.
    preview_->setPaused(true);
    refreshThrottle_->setThrottled(true);
    Observer observer(*this);
    questions_.beginBatch();
    const BatchResult result = korvane::ConvertFiles(list_, host_, questions_, &observer);
    questions_.endBatch();
    refreshThrottle_->setThrottled(false);
    batchRunning_ = false;
    stopRequested_ = false;
    preview_->setPaused(false);
    updatePreview(true);
    progressText_.clear();
    showBatchOutcome(result, observer.deleted());
    UpdateCommandState();
    if (closeAfterBatch_) {
        closeAfterBatch_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (!handedPaths_.isEmpty()) {
        AddPaths(std::exchange(handedPaths_, {}));
    }
}

BatchReportDialog* frmKRVXMain::batchReport() const {
    return report_;
}

void frmKRVXMain::showBatchOutcome(const BatchResult& result, const QStringList& deleted) {
    progressLabel_->clear();
    if (result.end == BatchEnd::AlreadyRunning) return;
    const BatchCounts counts = CountOutcomes(result);
    const QString summary = QString::fromStdString(SummaryText(counts));
    progressLabel_->setText(summary);
    summaryShown_ = true;
    if (counts.skipped == 0 && counts.failed == 0 && deleted.isEmpty()) {
        // The report of an earlier batch speaks of a list that is gone.
        if (report_) report_->close();
        return;
    }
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
    report_->setReport(summary, lines, deleted);
    report_->show();
    report_->raise();
}

void frmKRVXMain::StopConversion() {
    if (!batchRunning_) return;
    stopRequested_ = true;
    // Shown at once: it answers the user's click.
    progressText_ = tr("Stopping after this file...");
    progressLabel_->setText(progressText_);
    UpdateCommandState();
}

}  // namespace korvane::ui
