// The batch in the window: the core converts on this thread while the
// status line lets the window repaint and react, a few times a second (the
// refresh throttle) so that small files are not spent repainting; the list
// commands and a second start are disabled until it ends, and Stop ends it
// after the current file.

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_status.h"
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
    label_->setText(text_);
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
    setProgressText(tr("File %1 of %2").arg(number).arg(total));
}

void frmKRVXMain::ConvertFiles() {
    if (batchRunning_ || list_.empty()) {
        UpdateCommandState();
        return;
    }
    batchRunning_ = true;
    stopRequested_ = false;
    UpdateCommandState();
    // The preview reads no file while the batch writes, and follows the
    // list again once it is over.
    preview_->setPaused(true);
    refreshThrottle_->setThrottled(true);
    Observer observer(*this);
    korvane::ConvertFiles(list_, host_, questions_, &observer);
    refreshThrottle_->setThrottled(false);
    batchRunning_ = false;
    stopRequested_ = false;
    preview_->setPaused(false);
    updatePreview(true);
    progressText_.clear();
    progressLabel_->clear();
    UpdateCommandState();
    if (closeAfterBatch_) {
        closeAfterBatch_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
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
