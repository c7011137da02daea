#pragma once
// The main window: the job list in a list view (icons, small icons, list) or
// a details view with four columns, the menus, the toolbar and the pop-up
// menu sharing one action per command, the status bar, the options, and the
// window's side of the batch (Stop, "File N of M", a window that stays alive).

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>

#include "batch/conversion_driver.h"
#include "batch/job_list.h"
#include "batch/settings.h"
#include "model/host.h"
#include "ui/dialogs/window_questions.h"

class QAbstractItemView;
class QAction;
class QActionGroup;
class QLabel;
class QListView;
class QMenu;
class QMimeData;
class QSplitter;
class QStackedWidget;
class QToolBar;
class QTreeView;

namespace korvane::ui {

class BatchReportDialog;
class ElidedLabel;
class JobListModel;
class PreviewPane;
class RefreshThrottle;

// View modes as the settings store them.
enum ViewMode : int { kViewIcons = 0, kViewSmallIcons = 1, kViewList = 2, kViewDetails = 3 };

class frmKRVXMain : public QMainWindow {
    Q_OBJECT
  public:
    // Reads the settings from store (the per-user QSettings store when null)
    // and writes them there when the window closes.
    explicit frmKRVXMain(std::unique_ptr<SettingsStore> store = nullptr, QWidget* parent = nullptr);
    ~frmKRVXMain() override;

    // The options, the status line and the questions, as the core sees them.
    Host& host() { return host_; }
    Options& options() { return host_.options; }
    const std::string& StatusText() const { return host_.StatusText; }
    JobList& jobList() { return list_; }
    JobListModel* jobListModel() const { return model_; }

    // The sort column remembered for the details view (0-based).
    int lvwRSort() const { return lvwRSort_; }
    ViewMode viewMode() const { return viewMode_; }
    QAbstractItemView* currentView() const;
    QListView* listView() const { return lvwFiles_; }
    QTreeView* detailsView() const { return lvwDetails_; }
    // The text of the first status panel, and of the "File N of M" panel.
    QString statusPanelText() const;
    QString progressText() const;
    bool batchRunning() const { return batchRunning_; }
    // The report of the last batch that skipped or failed a file, while open.
    BatchReportDialog* batchReport() const;
    PreviewPane* previewPane() const { return preview_; }
    QSplitter* splitter() const { return splitter_; }
    // The file whose draft the preview shows: the first selected entry;
    // empty when none is selected.
    QString previewTarget() const;
    std::string previewFile() const;

    // Commands.
    void AddFiles();
    // Adds files given on the command line or dropped: paths or file URLs;
    // a folder adds the supported files directly inside it.
    void AddPaths(const QStringList& pathsOrUrls);
    // The same for names as bytes (the command line): a name that is not
    // UTF-8 is kept as it is.
    void AddPaths(const std::vector<std::string>& pathsOrUrls);
    // Files the program was started with, or opened with it from a file
    // manager: added as AddPaths adds them, and when nothing is selected the
    // first of them is, so that its draft shows.
    void OpenPaths(const std::vector<std::string>& pathsOrUrls);
    // Files handed over by a later start of the program: opened at once, or
    // when the conversion running ends; the window comes to the front.
    void OpenHandedPaths(const QStringList& pathsOrUrls);
    void RemoveSelected();
    void RemoveAll();
    void ConvertFiles();
    void StopConversion();
    void ShowFileProperties();
    void ShowPreferences();
    void SetViewIcons();
    void SetViewSmallIcons();
    void SetViewList();
    void SetViewDetails();
    void SortAscending();
    void SortDescending();
    void ArrangeIcons();
    // A click on the header of a details column (1-based).
    void ColumnHeaderClick(int column);
    void UpdateCommandState();
    // Shows or hides the preview pane ("&Preview" in the Window menu).
    void SetPreviewShown(bool shown);
    // The draft of the selected entry on paper, with a print preview, and as
    // a PNG, SVG or PDF file.
    void PrintDraft();
    void ExportPicture();

    // Twips at the screen's logical resolution.
    int twipsToPixelsX(double twips) const;
    int twipsToPixelsY(double twips) const;
    double pixelsToTwipsX(int pixels) const;
    double pixelsToTwipsY(int pixels) const;

    // Settings of the window and the options, read at start, written at exit.
    void readSettings(SettingsStore& store);
    void writeSettings(SettingsStore& store);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class StatusPanel;
    class Observer;

    QAction* makeAction(const char* name, const QString& text, const QString& iconKey = {});
    void createActions();
    void createMenus();
    void createToolBar();
    void createViews();
    void createStatusBar();
    void setView(ViewMode mode, int sortColumn);
    void setSortOrder(SortOrder order);
    void showSortMarks();
    void syncSelection();
    void showPopup(const QPoint& pos);
    bool acceptsDrop(const QMimeData* mime) const;
    void batchEntryStarted(int number, int total);
    // The second panel's "N converted, N skipped, N failed" (kept until the
    // list changes) and, when a file was skipped or failed, the report.
    void showBatchOutcome(const BatchResult& result, const QStringList& deleted);
    // The "File N of M" panel's text, shown as the refresh throttle allows.
    void setProgressText(const QString& text);
    // Shows the status and progress panels and handles pending events.
    void refreshBatchDisplay();
    void createPreviewAction();
    void createPaperActions();
    void createPreview(QWidget* list);
    // Asks the pane for the draft of previewTarget(); force reads it again.
    void updatePreview(bool force = false);
    void readPreviewSettings(const WindowSettings& w);
    void writePreviewSettings(WindowSettings& w) const;

    JobList list_;
    WindowQuestions questions_;
    std::unique_ptr<StatusPanel> statusPanel_;
    Host host_;
    std::unique_ptr<SettingsStore> store_;
    JobListModel* model_ = nullptr;

    QLabel* lblFiles_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QSplitter* splitter_ = nullptr;
    PreviewPane* preview_ = nullptr;
    int previewWidth_ = 0;  // pixels, kept while the pane is hidden
    QListView* lvwFiles_ = nullptr;
    QTreeView* lvwDetails_ = nullptr;
    QToolBar* tlbKRVXToolbar_ = nullptr;
    ElidedLabel* statusLabel_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QString progressText_;
    RefreshThrottle* refreshThrottle_ = nullptr;
    QMenu* mnuPOpt_ = nullptr;
    QActionGroup* viewGroup_ = nullptr;
    QPointer<BatchReportDialog> report_;
    QActionGroup* sortGroup_ = nullptr;

    QAction* mnuFileOpen_ = nullptr;
    QAction* mnuFileRemove_ = nullptr;
    QAction* mnuFileRemoveAll_ = nullptr;
    QAction* mnuFileConvert_ = nullptr;
    QAction* mnuFileStop_ = nullptr;
    QAction* mnuFileExport_ = nullptr;
    QAction* mnuFilePrint_ = nullptr;
    QAction* mnuFileExit_ = nullptr;
    QAction* mnuOptionsProperties_ = nullptr;
    QAction* mnuOptionsPrefs_ = nullptr;
    QAction* mnuWindowSortAcending_ = nullptr;
    QAction* mnuWindowSortDescending_ = nullptr;
    QAction* mnuWindowViewIcons_ = nullptr;
    QAction* mnuWindowViewSmall_ = nullptr;
    QAction* mnuWindowViewList_ = nullptr;
    QAction* mnuWindowViewDetail_ = nullptr;
    QAction* mnuWindowArrangeIcons_ = nullptr;
    QAction* mnuWindowPreview_ = nullptr;
    QAction* mnuHemlContents_ = nullptr;
    QAction* mnuHelpAbout_ = nullptr;

    int lvwRSort_ = 0;
    ViewMode viewMode_ = kViewDetails;
    bool batchRunning_ = false;
    QStringList handedPaths_;  // handed over during a conversion
    bool stopRequested_ = false;
    bool summaryShown_ = false;  // the second panel holds the last batch's summary
    bool closeAfterBatch_ = false;
    bool sessionEnding_ = false;
    bool syncingSelection_ = false;
};

}  // namespace korvane::ui
