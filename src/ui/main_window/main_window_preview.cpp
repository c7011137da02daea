// The main window's side of the preview pane: the pane beside the job list
// in a splitter, the "&Preview" item that shows or hides it, the entry it
// shows, and its settings.

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QSplitter>

#include "ui/main_window/job_list_model.h"
#include "ui/main_window/main_window.h"
#include "ui/preview/preview_pane.h"
#include "ui/qt_path.h"

namespace korvane::ui {

void frmKRVXMain::createPreviewAction() {
    mnuWindowPreview_ = makeAction("mnuWindowPreview", tr("&Preview"));
    mnuWindowPreview_->setCheckable(true);
    mnuWindowPreview_->setChecked(true);
    mnuWindowPreview_->setShortcut(QKeySequence(Qt::Key_F3));
    mnuWindowPreview_->setToolTip(tr("Show the draft of the selected file"));
    connect(mnuWindowPreview_, &QAction::toggled, this,
            [this](bool shown) { SetPreviewShown(shown); });
}

void frmKRVXMain::createPreview(QWidget* list) {
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splPreview"));
    splitter_->setChildrenCollapsible(false);
    preview_ = new PreviewPane(splitter_);
    splitter_->addWidget(list);
    splitter_->addWidget(preview_);
    // A wider window widens the picture; the list keeps its width.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    connect(splitter_, &QSplitter::splitterMoved, this, [this] {
        if (preview_->isVisible()) previewWidth_ = splitter_->sizes().value(1);
    });
    setCentralWidget(splitter_);

    const QItemSelectionModel* selection = lvwFiles_->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { updatePreview(); });
    connect(selection, &QItemSelectionModel::currentChanged, this, [this] { updatePreview(); });
    // Sorting moves the first selected entry; removing may take it away.
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { updatePreview(); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { updatePreview(); });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { updatePreview(); });
}

// The first selected entry's path as bytes: a name need not be UTF-8.
std::string frmKRVXMain::previewFile() const {
    const QItemSelectionModel* selection = lvwFiles_->selectionModel();
    for (int r = 0; r < list_.count(); ++r) {
        if (selection->isRowSelected(r, QModelIndex())) return list_.at(r + 1).fullPath;
    }
    return {};
}

QString frmKRVXMain::previewTarget() const {
    return FromPath(previewFile());
}

void frmKRVXMain::updatePreview(bool force) {
    // During a batch the pane reads nothing; it follows the list at the end.
    if (!preview_ || batchRunning_) return;
    const std::string file = previewFile();
    const QString target = FromPath(file);
    if (!force && target == preview_->shownPath() && !target.isEmpty()) return;
    preview_->showFile(target, host_.options, file);
}

void frmKRVXMain::SetPreviewShown(bool shown) {
    if (mnuWindowPreview_->isChecked() != shown) {
        // The action's toggled signal comes back here.
        mnuWindowPreview_->setChecked(shown);
        return;
    }
    if (!shown && preview_->isVisible()) previewWidth_ = splitter_->sizes().value(1);
    preview_->setVisible(shown);
    if (shown) {
        const int total = splitter_->width();
        const int width = std::min(previewWidth_, std::max(1, total * 3 / 4));
        splitter_->setSizes({total - width, width});
        // The room the splitter has for the two, its handle shown again, is
        // what it gave them: the list takes the difference, not the pane.
        const QList<int> given = splitter_->sizes();
        splitter_->setSizes({std::max(1, given.value(0) + given.value(1) - width), width});
        updatePreview(true);
    }
}

void frmKRVXMain::readPreviewSettings(const WindowSettings& w) {
    previewWidth_ = std::max(1, twipsToPixelsX(w.PreviewWidth));
    preview_->setZoom(w.PreviewZoom);
    // The window's width, not the splitter's: the layout has not run yet.
    const int total = width() - (w.PreviewShown ? splitter_->handleWidth() : 0);
    splitter_->setSizes({std::max(1, total - previewWidth_), previewWidth_});
    mnuWindowPreview_->setChecked(w.PreviewShown);
    preview_->setVisible(w.PreviewShown);
}

void frmKRVXMain::writePreviewSettings(WindowSettings& w) const {
    const bool shown = mnuWindowPreview_->isChecked();
    w.PreviewShown = shown;
    const int width = shown && preview_->isVisible() ? splitter_->sizes().value(1) : previewWidth_;
    w.PreviewWidth = pixelsToTwipsX(width);
    w.PreviewZoom = preview_->zoom();
}

}  // namespace korvane::ui
