#pragma once
// Reads and draws drafts for the preview pane on a worker thread. The read
// has its own Host whose questions answer themselves (a DES file with several
// drafts gives its first), so nothing off the window's thread asks the user
// anything. Drafts read are kept by path, modification time and size, the
// most recent kCacheSize of them, so going back to an entry or zooming draws
// again without reading again. The picture reaches the window's thread as a
// QImage; only the newest request's result is delivered.

#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <string>

#include "model/draft_summary.h"
#include "model/host.h"

namespace korvane::ui {

struct PreviewRequest {
    QString path;
    std::string file;  // the path as bytes (a name need not be UTF-8); "": path's
    Options options;   // the reader's options (WIF compatibility)
    int cellSize = 10;
    int maxWidth = 800;
    int maxHeight = 600;
    // Fitting to the pane: a draft whose weave would not show in it, but does
    // within scrollLimit pixels each way at kFitSmallestCell (or one pixel a
    // cell on the axis that needs it), is drawn at that size and scrolls.
    bool fit = false;
    int scrollLimit = 4096;
};

// Fit draws no smaller cells than this while the draft fits the scroll limit.
inline constexpr int kFitSmallestCell = 2;

struct PreviewResult {
    QString path;
    QImage image;   // null when the file could not be read
    QString error;  // the reader's error text
    QString note;   // what the picture leaves out, e.g. the other drafts of a DES file
    // Shown above the picture: how it was read when not as a conversion
    // would read it (a WIF file the standard reader refuses, shown as read
    // for other programs).
    QString notice;
    int ends = 0;
    int picks = 0;
    int cellSize = 0;    // pixels per end and pick; 0: sampled, fewer pixels than cells
    DraftCounts counts;  // what the draft holds, for screen readers
};

class PreviewLoader : public QObject {
    Q_OBJECT
  public:
    static constexpr int kCacheSize = 16;

    explicit PreviewLoader(QObject* parent = nullptr);
    // Waits for the worker to finish what it is doing.
    ~PreviewLoader() override;

    // Reads (or takes from the cache) and draws; a request not yet started
    // is dropped, and no earlier request delivers its result.
    void request(const PreviewRequest& request);
    // No result of any request so far is delivered.
    void cancel();

    // Reads and draws on the calling thread, through the cache.
    PreviewResult load(const PreviewRequest& request);

  signals:
    void finished(const korvane::ui::PreviewResult& result);

  private:
    struct Cache;
    std::shared_ptr<Cache> cache_;
    QThreadPool pool_;
};

}  // namespace korvane::ui
