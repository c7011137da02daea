#include "ui/preview/preview_pane.h"

#include <QAction>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "batch/settings.h"
#include "ui/preview/preview_loader.h"

namespace korvane::ui {

namespace {

// The cell sizes that zoom steps through, in pixels.
constexpr int kZoomCells[] = {2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 32};
// Fitting never draws cells larger than this: a small draft stays a draft.
constexpr int kFitLargestCell = 16;
// A zoomed picture is at most this wide and high; beyond it the cells shrink.
constexpr int kZoomedLimit = 4096;
// Resizing the pane draws again once it has stopped for this long.
constexpr int kFitDelayMs = 120;

QIcon themeIcon(const char* name) {
    const QString key = QString::fromLatin1(name);
    return QIcon::hasThemeIcon(key) ? QIcon::fromTheme(key) : QIcon();
}

}  // namespace

// Draws the picture at its own size, only the part that needs painting.
class PreviewPane::Picture : public QWidget {
  public:
    using QWidget::QWidget;
    void setImage(const QImage& image) {
        image_ = image;
        resize(image.size());
        update();
    }
    QSize sizeHint() const override { return image_.size(); }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect r = event->rect() & image_.rect();
        if (!r.isEmpty()) painter.drawImage(r.topLeft(), image_, r);
    }

  private:
    QImage image_;
};

PreviewPane::PreviewPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewPane"));
    setAccessibleName(tr("Preview"));
    setAccessibleDescription(tr("The draft of the selected file"));
    loader_ = new PreviewLoader(this);
    connect(loader_, &PreviewLoader::finished, this,
            [this](const PreviewResult& result) { showResult(result); });

    zoomIn_ = new QAction(themeIcon("zoom-in"), tr("Zoom &In"), this);
    zoomIn_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(zoomIn_, &QAction::triggered, this, &PreviewPane::zoomIn);
    zoomOut_ = new QAction(themeIcon("zoom-out"), tr("Zoom &Out"), this);
    zoomOut_->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOut_, &QAction::triggered, this, &PreviewPane::zoomOut);
    fit_ = new QAction(themeIcon("zoom-fit-best"), tr("&Fit"), this);
    fit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    fit_->setCheckable(true);
    connect(fit_, &QAction::triggered, this, &PreviewPane::fitToPane);
    for (QAction* a : {zoomIn_, zoomOut_, fit_}) {
        // The keys work wherever the focus is in the window.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }

    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("lblPreviewCaption"));
    caption_->setTextFormat(Qt::PlainText);
    caption_->setMinimumWidth(1);
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    caption_->setAccessibleName(tr("Previewed file"));
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 2, 2);
    bar->addWidget(caption_, 1);
    bar->addWidget(
        makeButton(zoomOut_, QStringLiteral("btnPreviewZoomOut"), QStringLiteral("\u2212")));
    bar->addWidget(makeButton(zoomIn_, QStringLiteral("btnPreviewZoomIn"), QStringLiteral("+")));
    bar->addWidget(makeButton(fit_, QStringLiteral("btnPreviewFit"), tr("Fit")));

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("lblPreviewMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setMargin(8);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setAccessibleName(tr("Preview message"));
    // A long file name wraps or is cut, never widens the pane.
    message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message_->setMinimumWidth(1);

    pictureWidget_ = new Picture;
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrPreview"));
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(pictureWidget_);
    scroll_->setWidgetResizable(false);
    scroll_->setBackgroundRole(QPalette::Base);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    // The picture takes the focus for the zoom keys; a frame shows where it is.
    scroll_->setStyleSheet(
        QStringLiteral("QScrollArea#scrPreview:focus { border: 2px solid palette(highlight); }"));
    // Screen readers get the draft as text in place of the picture.
    scroll_->setAccessibleName(tr("Draft picture"));
    pictureWidget_->setAccessibleName(tr("Draft picture"));

    stack_ = new QStackedWidget(this);
    stack_->addWidget(message_);
    stack_->addWidget(scroll_);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblPreviewNote"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    note_->setContentsMargins(4, 2, 4, 2);
    note_->setAccessibleName(tr("Preview note"));
    note_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    note_->setMinimumWidth(1);
    note_->hide();

    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("lblPreviewNotice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice_->setFrameShape(QFrame::StyledPanel);
    notice_->setMargin(4);
    notice_->setForegroundRole(QPalette::ToolTipText);
    notice_->setBackgroundRole(QPalette::ToolTipBase);
    notice_->setAutoFillBackground(true);
    notice_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(notice_);
    layout->addWidget(stack_, 1);
    layout->addWidget(note_);

    fitTimer_ = new QTimer(this);
    fitTimer_->setSingleShot(true);
    fitTimer_->setInterval(kFitDelayMs);
    connect(fitTimer_, &QTimer::timeout, this, [this] {
        if (zoom_ == kPreviewFit) refresh();
    });

    showMessage(tr("Select a file to see its draft."));
    updateZoomState();
}

PreviewPane::~PreviewPane() = default;

QToolButton* PreviewPane::makeButton(QAction* action, const QString& name,
                                     const QString& shortText) {
    // Without a theme icon the button shows a short text.
    action->setIconText(shortText);
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    if (action->icon().isNull()) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    const QString text = QString(action->text()).remove(QLatin1Char('&'));
    button->setToolTip(
        QStringLiteral("%1 (%2)").arg(text, action->shortcut().toString(QKeySequence::NativeText)));
    // Read by its command, not by the sign on its face.
    button->setAccessibleName(text);
    button->setAccessibleDescription(button->toolTip());
    return button;
}

QString PreviewPane::message() const {
    return stack_->currentWidget() == message_ ? message_->text() : QString();
}

QString PreviewPane::caption() const {
    return captionText_;
}

void PreviewPane::setCaption(const QString& text) {
    captionText_ = text;
    elideCaption();
}

// A long file name loses its middle rather than push the buttons away.
void PreviewPane::elideCaption() {
    const int room = std::max(0, caption_->width());
    caption_->setText(caption_->fontMetrics().elidedText(captionText_, Qt::ElideMiddle, room));
}

QString PreviewPane::note() const {
    return note_->isHidden() ? QString() : note_->text();
}

QString PreviewPane::notice() const {
    return notice_->isHidden() ? QString() : notice_->text();
}

void PreviewPane::showFile(const QString& path, const Options& options, const std::string& file) {
    const bool samePath = path == path_;
    path_ = path;
    file_ = file;
    options_ = options;
    if (!samePath && !path.isEmpty()) {
        setCaption(QFileInfo(path).fileName());
        showMessage(tr("Reading %1...").arg(QFileInfo(path).fileName()));
    }
    refresh();
}

void PreviewPane::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        loader_->cancel();
    } else if (pending_) {
        refresh();
    }
}

void PreviewPane::setZoom(int zoom) {
    if (zoom != kPreviewFit)
        zoom =
            std::clamp(zoom, static_cast<int>(kPreviewMinCell), static_cast<int>(kPreviewMaxCell));
    if (zoom == zoom_) return;
    zoom_ = zoom;
    updateZoomState();
    refresh();
}

// The cell size of the picture on show; the zoom asked for until one is.
int PreviewPane::shownCell() const {
    if (picture_.isNull()) return zoom_;
    return pictureCell_;
}

void PreviewPane::zoomIn() {
    const int cell = shownCell();
    // A zoomed picture at its size limit draws no larger cells.
    if (zoom_ != kPreviewFit && !picture_.isNull() && cell < zoom_) return;
    const auto next = std::upper_bound(std::begin(kZoomCells), std::end(kZoomCells), cell);
    if (next != std::end(kZoomCells)) setZoom(*next);
}

void PreviewPane::zoomOut() {
    const int cell = zoom_ == kPreviewFit ? shownCell() : std::min(zoom_, shownCell());
    const auto below = std::lower_bound(std::begin(kZoomCells), std::end(kZoomCells), cell);
    if (below != std::begin(kZoomCells)) setZoom(*std::prev(below));
}

void PreviewPane::fitToPane() {
    if (zoom_ == kPreviewFit) {
        updateZoomState();
        refresh();  // fitted again to the room there is now
    } else {
        setZoom(kPreviewFit);
    }
}

// The Fit mark follows the zoom. A fitted picture needs no scroll bars
// unless the draft is too large to show its weave in the pane.
void PreviewPane::updateZoomState() {
    fit_->setChecked(zoom_ == kPreviewFit);
}

void PreviewPane::refresh() {
    if (path_.isEmpty()) {
        loader_->cancel();
        pending_ = false;
        shownPath_.clear();
        setCaption(QString());
        showMessage(tr("Select a file to see its draft."));
        emit updated();
        return;
    }
    if (paused_ || !isVisible()) {
        pending_ = true;
        if (paused_ && shownPath_ != path_)
            showMessage(tr("The preview waits until the conversion ends."));
        return;
    }
    pending_ = false;
    PreviewRequest request;
    request.path = path_;
    request.file = file_;
    request.options = options_;
    if (zoom_ == kPreviewFit) {
        // The room the layout gives the picture now, not at the last resize;
        // the stack sizes only its current page, so measure the stack.
        layout()->activate();
        const int frame = 2 * scroll_->frameWidth();
        const QSize room = stack_->size() - QSize(frame, frame);
        request.cellSize = kFitLargestCell;
        request.maxWidth = std::max(1, room.width());
        request.maxHeight = std::max(1, room.height());
        request.fit = true;
        request.scrollLimit = kZoomedLimit;
    } else {
        request.cellSize = zoom_;
        request.maxWidth = kZoomedLimit;
        request.maxHeight = kZoomedLimit;
    }
    loader_->request(request);
}

// A message stands in place of the picture: the picture and its note go.
void PreviewPane::showMessage(const QString& text) {
    picture_ = QImage();
    draftText_.clear();
    scroll_->setAccessibleDescription(QString());
    pictureWidget_->setAccessibleDescription(QString());
    pictureWidget_->setImage(QImage());
    message_->setText(text);
    stack_->setCurrentWidget(message_);
    note_->hide();
    notice_->hide();
}

void PreviewPane::showResult(const PreviewResult& result) {
    if (result.path != path_) return;
    const bool sameFile = result.path == shownPath_ && !picture_.isNull();
    shownPath_ = result.path;
    const QString name = QFileInfo(result.path).fileName();
    if (result.image.isNull()) {
        setCaption(name);
        showMessage(tr("Cannot show %1:\n%2").arg(name, result.error));
        emit updated();
        return;
    }
    // The point in the middle of the view stays there when the zoom changes.
    QScrollBar* across = scroll_->horizontalScrollBar();
    QScrollBar* down = scroll_->verticalScrollBar();
    const QSize view = scroll_->viewport()->size();
    const double midX = (across->value() + view.width() / 2.0) / std::max(1, picture_.width());
    const double midY = (down->value() + view.height() / 2.0) / std::max(1, picture_.height());
    picture_ = result.image;
    pictureCell_ = result.cellSize;
    pictureWidget_->setImage(picture_);
    stack_->setCurrentWidget(scroll_);
    if (sameFile) {
        across->setValue(qRound(midX * picture_.width() - view.width() / 2.0));
        down->setValue(qRound(midY * picture_.height() - view.height() / 2.0));
    } else {
        // A new file opens where a draft is read from: the tie-up, top right.
        across->setValue(across->maximum());
        down->setValue(0);
    }
    setCaption(tr("%1: %2 \u00d7 %3").arg(name).arg(result.ends).arg(result.picks));
    caption_->setToolTip(
        tr("%1\n%2 ends, %3 picks").arg(result.path).arg(result.ends).arg(result.picks));
    // A note or notice shown, hidden or rewrapped changes the room the
    // picture was fitted to.
    const int noteHeight = note_->isHidden() ? 0 : note_->height();
    const int noticeHeight = notice_->isHidden() ? 0 : notice_->height();
    draftText_ = DraftText(result.counts);
    scroll_->setAccessibleName(tr("Draft of %1").arg(name));
    scroll_->setAccessibleDescription(draftText_);
    pictureWidget_->setAccessibleName(scroll_->accessibleName());
    pictureWidget_->setAccessibleDescription(draftText_);
    note_->setText(result.note);
    note_->setVisible(!result.note.isEmpty());
    notice_->setText(result.notice);
    notice_->setVisible(!result.notice.isEmpty());
    layout()->activate();
    const bool roomChanged = noteHeight != (note_->isHidden() ? 0 : note_->height()) ||
                             noticeHeight != (notice_->isHidden() ? 0 : notice_->height());
    if (roomChanged && zoom_ == kPreviewFit) fitTimer_->start();
    emit updated();
}

QString PreviewPane::DraftText(const DraftCounts& c) {
    const QString treadles = c.liftPlan
                                 ? tr("no treadles (lift plan)")
                                 : tr("%1 of %2 treadles used").arg(c.treadlesUsed).arg(c.treadles);
    return tr("%1 ends, %2 picks, %3 of %4 shafts used, %5, %6 colours used")
        .arg(c.ends)
        .arg(c.picks)
        .arg(c.shaftsUsed)
        .arg(c.shafts)
        .arg(treadles)
        .arg(c.coloursUsed);
}

void PreviewPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layout()->activate();
    elideCaption();
    if (zoom_ == kPreviewFit && !path_.isEmpty()) fitTimer_->start();
}

void PreviewPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (pending_) refresh();
}

}  // namespace korvane::ui
