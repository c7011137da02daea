#pragma once
// The preview pane beside the job list: the picture of one file's draft
// (threading, tie-up, treadling and drawdown), read in the background, with
// zoom in, zoom out and fit. A file that cannot be read shows why; one shown
// otherwise than a conversion reads it says so above the picture. While a
// batch writes files the pane reads nothing and catches up afterwards.

#include <QImage>
#include <QWidget>

#include "model/draft_summary.h"
#include "model/host.h"

class QAction;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolButton;

namespace korvane::ui {

class PreviewLoader;
struct PreviewResult;

class PreviewPane : public QWidget {
    Q_OBJECT
  public:
    explicit PreviewPane(QWidget* parent = nullptr);
    ~PreviewPane() override;

    // Shows the draft of path, read with options; an empty path shows the
    // hint to select a file.
    // file: the path as bytes, when the name need not be UTF-8.
    void showFile(const QString& path, const Options& options, const std::string& file = {});
    // While paused nothing is read; the last file asked for is read when
    // the pause ends.
    void setPaused(bool paused);

    // kPreviewFit, or the cell size in pixels.
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    void zoomIn();
    void zoomOut();
    void fitToPane();

    // What the pane shows: the picture (null when none), the text in its
    // place (hint, reading, error), the caption and the note under it.
    QImage picture() const { return picture_; }
    QString message() const;
    QString caption() const;
    QString note() const;
    // The notice above the picture (how it was read), "" when none shows.
    QString notice() const;
    QString shownPath() const { return shownPath_; }
    // The draft on show as text, for screen readers: ends, picks, shafts,
    // treadles and colours (empty while no picture is shown).
    QString draftText() const { return draftText_; }

    // The summary of a draft's counts as the pane gives it to screen readers.
    static QString DraftText(const DraftCounts& counts);

  signals:
    // A request ended: a picture or an error is on show.
    void updated();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    class Picture;

    QToolButton* makeButton(QAction* action, const QString& name, const QString& shortText);
    void refresh();
    void showResult(const PreviewResult& result);
    void showMessage(const QString& text);
    void updateZoomState();
    void setCaption(const QString& text);
    void elideCaption();
    int shownCell() const;

    PreviewLoader* loader_ = nullptr;
    QLabel* caption_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* message_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    Picture* pictureWidget_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* notice_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* fit_ = nullptr;
    QTimer* fitTimer_ = nullptr;

    QString captionText_;  // the caption before eliding
    QString draftText_;    // the draft on show, as text
    QString path_;         // the file asked for
    std::string file_;     // the same as bytes
    Options options_;      // its reading options
    QString shownPath_;    // the file whose picture or error is on show
    QImage picture_;
    int pictureCell_ = 0;  // cell size of the picture on show (0: sampled)
    int zoom_ = 0;
    bool paused_ = false;
    bool pending_ = false;  // a request waits for the pause to end or the pane to show
};

}  // namespace korvane::ui
