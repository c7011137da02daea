// The batch in the window: the core converts on this thread while the
// status line lets the window repaint and react; the list commands and a
// second start are disabled until it ends, and Stop ends it after the
// current file.

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <utility>

#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_status.h"
#include "ui/preview/preview_pane.h"
#include "ui/qt_path.h"

namespace korvane::ui {

void frmKRVXMain::StatusPanel::show(const std::string& panelText) {
    if (label_) {
        label_->setText(FromPath(panelText));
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
    UpdateCommandState();
    // The preview reads no file while the batch writes.
    preview_->setPaused(true);
    Observer observer(*this);
    korvane::ConvertFiles(list_, host_, questions_, &observer);
    batchRunning_ = false;
    stopRequested_ = false;
    preview_->setPaused(false);
    updatePreview(true);
    progressLabel_->clear();
    UpdateCommandState();
    if (closeAfterBatch_) {
        closeAfterBatch_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (!handedPaths_.isEmpty()) {
        AddPaths(std::exchange(handedPaths_, {}));
    }
}

void frmKRVXMain::StopConversion() {
    if (!batchRunning_) return;
    stopRequested_ = true;
    progressLabel_->setText(tr("Stopping after this file..."));
    UpdateCommandState();
}

}  // namespace korvane::ui
