// The main window's view and sort modes, and its settings.

#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>

#include "ui/main_window/job_list_model.h"
#include "ui/main_window/main_window.h"

namespace korvane::ui {

namespace {

// Icon sizes in pixels: the large one for the icon mode, the small one for the small-icon and list
// modes.
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;

}  // namespace

// Details is the tree view; the other three modes are all the one QListView, laid out differently.
QAbstractItemView* frmKRVXMain::currentView() const {
    if (viewMode_ == kViewDetails) return lvwDetails_;
    return lvwFiles_;
}

// before is kept so that focus follows only when the shown widget changes and the old one had it.
// The list is then sorted by sortColumn in its current order.
void frmKRVXMain::setView(ViewMode mode, int sortColumn) {
    QAbstractItemView* before = currentView();
    viewMode_ = mode;
    switch (mode) {
        case kViewIcons:
            lvwFiles_->setViewMode(QListView::IconMode);
            lvwFiles_->setIconSize(QSize(kLargeIcon, kLargeIcon));
            lvwFiles_->setFlow(QListView::LeftToRight);
            lvwFiles_->setWrapping(true);
            lvwFiles_->setWordWrap(true);
            lvwFiles_->setSpacing(4);
            mnuWindowViewIcons_->setChecked(true);
            break;
        case kViewSmallIcons:
        case kViewList:
            lvwFiles_->setViewMode(QListView::ListMode);
            lvwFiles_->setIconSize(QSize(kSmallIcon, kSmallIcon));
            // Small icons run across the window, the list down its columns.
            lvwFiles_->setFlow(mode == kViewSmallIcons ? QListView::LeftToRight
                                                       : QListView::TopToBottom);
            lvwFiles_->setWrapping(true);
            lvwFiles_->setWordWrap(false);
            lvwFiles_->setSpacing(2);
            (mode == kViewSmallIcons ? mnuWindowViewSmall_ : mnuWindowViewList_)->setChecked(true);
            break;
        case kViewDetails:
            mnuWindowViewDetail_->setChecked(true);
            break;
    }
    // Static movement stops icons being dragged out of their sorted places in every mode.
    lvwFiles_->setMovement(QListView::Static);
    stack_->setCurrentWidget(currentView());
    if (before && before != currentView() && before->hasFocus()) currentView()->setFocus();
    list_.sort(sortColumn, list_.sortOrder());
    showSortMarks();
    UpdateCommandState();
}

void frmKRVXMain::SetViewIcons() {
    setView(kViewIcons, kColumnFile);
}

void frmKRVXMain::SetViewSmallIcons() {
    setView(kViewSmallIcons, kColumnFile);
}

void frmKRVXMain::SetViewList() {
    setView(kViewList, kColumnFile);
}

void frmKRVXMain::SetViewDetails() {
    setView(kViewDetails, lvwRSort_);
}

// Changes only the direction; the sort column stays as it is.
void frmKRVXMain::setSortOrder(SortOrder order) {
    list_.setSortOrder(order);
    list_.resort();
    showSortMarks();
    UpdateCommandState();
}

void frmKRVXMain::SortAscending() {
    setSortOrder(SortOrder::Ascending);
}

void frmKRVXMain::SortDescending() {
    setSortOrder(SortOrder::Descending);
}

// Sorts again by the current column and order, putting entries back into place.
void frmKRVXMain::ArrangeIcons() {
    list_.resort();
    UpdateCommandState();
}

// column is one-based and the list's sort column zero-based. Clicking the sorted column flips the
// order. Another column from 1 to kJobColumnCount becomes the sort column, keeps the order, and is
// remembered in lvwRSort_ for the Details view. Any other number only redraws the marks. For
// example, a click on column 2 while sorted by index 1 flips the order.
void frmKRVXMain::ColumnHeaderClick(int column) {
    if (column - 1 == list_.sortColumn()) {
        if (list_.sortOrder() == SortOrder::Ascending)
            SortDescending();
        else
            SortAscending();
    } else if (column >= 1 && column <= kJobColumnCount) {
        list_.setSortColumn(column - 1);
        lvwRSort_ = column - 1;
        list_.resort();
    }
    showSortMarks();
    UpdateCommandState();
}

// Presses the view and sort buttons (checks the menu items) that match the
// list, and puts the arrow on the sorted column.
void frmKRVXMain::showSortMarks() {
    // Indexing by viewMode_ needs the modes to be 0 to 3 in this order: icons, small icons, list,
    // details.
    QAction* view[] = {mnuWindowViewIcons_, mnuWindowViewSmall_, mnuWindowViewList_,
                       mnuWindowViewDetail_};
    view[viewMode_]->setChecked(true);
    const bool ascending = list_.sortOrder() == SortOrder::Ascending;
    (ascending ? mnuWindowSortAcending_ : mnuWindowSortDescending_)->setChecked(true);
    QHeaderView* header = lvwDetails_->header();
    const Qt::SortOrder order = ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    if (header->sortIndicatorSection() != list_.sortColumn() ||
        header->sortIndicatorOrder() != order) {
        // The indicator is set only when it differs. Blocking the header's signals keeps this
        // change from reaching a handler as if it were a click.
        const QSignalBlocker block(header);
        header->setSortIndicator(list_.sortColumn(), order);
    }
}

void frmKRVXMain::readSettings(SettingsStore& store) {
    WindowSettings w;
    ReadWindowSettings(store, w);
    // At the first run the list has the width of a window without the pane,
    // and the window is as much wider as the pane needs.
    const bool firstRun = store.read(kWindowSection, "Width", "").empty();
    int width = twipsToPixelsX(w.Width);
    if (firstRun && w.PreviewShown)
        width += twipsToPixelsX(w.PreviewWidth) + splitter_->handleWidth();
    move(twipsToPixelsX(w.Left), twipsToPixelsY(w.Top));
    resize(width, twipsToPixelsY(w.Height));
    // A placement stored on a screen that is gone comes back into view.
    if (!QGuiApplication::screenAt(frameGeometry().center()))
        move(twipsToPixelsX(WindowSettings().Left), twipsToPixelsY(WindowSettings().Top));
    // Any stored value that is not one of the three list modes opens in Details.
    switch (w.ListView) {
        case kViewIcons:
            SetViewIcons();
            break;
        case kViewSmallIcons:
            SetViewSmallIcons();
            break;
        case kViewList:
            SetViewList();
            break;
        default:
            SetViewDetails();
            break;
    }
    // Only 1 means descending; any other stored value sorts ascending.
    if (w.ListSortOrd == 1)
        SortDescending();
    else
        SortAscending();
    // Widths are read by index i but written by the named column constants. The two agree only
    // while those constants are 0 to 3 in this order.
    const double widths[kJobColumnCount] = {w.ListCol1W, w.ListCol2W, w.ListCol3W, w.ListCol4W};
    for (int i = 0; i < kJobColumnCount; ++i)
        lvwDetails_->setColumnWidth(i, twipsToPixelsX(widths[i]));
    ReadOptions(store, host_.options);
    // The preview settings come last because they use the window's width, which is set by the
    // resize above.
    readPreviewSettings(w);
}

// The window's position and size are stored in twips from pos(), width() and height(). Whether the
// window is minimized is passed to WriteWindowSettings.
void frmKRVXMain::writeSettings(SettingsStore& store) {
    WindowSettings w;
    w.Left = pixelsToTwipsX(pos().x());
    w.Top = pixelsToTwipsY(pos().y());
    w.Width = pixelsToTwipsX(width());
    w.Height = pixelsToTwipsY(height());
    w.ListView = viewMode_;
    w.ListSortOrd = static_cast<int>(list_.sortOrder());
    w.ListCol1W = pixelsToTwipsX(lvwDetails_->columnWidth(kColumnFile));
    w.ListCol2W = pixelsToTwipsX(lvwDetails_->columnWidth(kColumnFormat));
    w.ListCol3W = pixelsToTwipsX(lvwDetails_->columnWidth(kColumnDestination));
    w.ListCol4W = pixelsToTwipsX(lvwDetails_->columnWidth(kColumnFullPath));
    // Fills the pane's fields before the whole record is written.
    writePreviewSettings(w);
    WriteWindowSettings(store, w, isMinimized());
    WriteOptions(store, host_.options);
}

}  // namespace korvane::ui
