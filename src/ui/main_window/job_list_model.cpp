/*
 * Presents the core JobList to Qt as a table model. The list counts entries from 1 and the model
 * counts rows from 0, so every read adds one and every listener callback subtracts one. The model
 * registers as the list's listener when built and unregisters when destroyed. It turns each list
 * notification into the matching begin/end or layout signal, so the list must report each change
 * both before and after making it.
 */
#include "ui/main_window/job_list_model.h"

#include <QCoreApplication>

#include "ui/icons.h"
#include "ui/qt_path.h"

namespace korvane::ui {

JobListModel::JobListModel(JobList& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {
    // The list keeps this pointer, so it calls back into this model on every change from here on.
    list_.setListener(this);
}

JobListModel::~JobListModel() {
    // Unregisters so that the list never calls back into a destroyed model. The list must
    // therefore still be alive here.
    list_.setListener(nullptr);
}

int JobListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.count();
}

int JobListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kJobColumnCount;
}

QVariant JobListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list_.count()) return {};
    // Model row 0 is list entry 1.
    const JobEntry& entry = list_.at(index.row() + 1);
    switch (role) {
        case Qt::DisplayRole:
            return FromPath(entry.column(index.column()));
        case Qt::ToolTipRole:
            return FromPath(entry.fullPath);
        case Qt::DecorationRole:
            // Only the File column carries a picture, chosen by the entry's input type key.
            if (index.column() == kColumnFile)
                return FileTypeIcon(QString::fromStdString(entry.imageKey));
            return {};
        default:
            return {};
    }
}

QVariant JobListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= kJobColumnCount) return {};
    return QCoreApplication::translate("JobList", kJobColumnHeaders[section]);
}

Qt::ItemFlags JobListModel::flags(const QModelIndex& index) const {
    // The root (an invalid index) accepts drops; the entries themselves do not.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void JobListModel::rowsAboutToBeInserted(int first, int last) {
    // List entries 3 to 4 become model rows 2 to 3.
    beginInsertRows(QModelIndex(), first - 1, last - 1);
}

void JobListModel::rowsInserted(int, int) {
    endInsertRows();
}

void JobListModel::rowsAboutToBeRemoved(int first, int last) {
    beginRemoveRows(QModelIndex(), first - 1, last - 1);
}

void JobListModel::rowsRemoved(int, int) {
    endRemoveRows();
}

void JobListModel::rowsAboutToBeMoved() {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Saved here, before the list reorders, because rowsMoved needs the old rows to find where
    // each index went.
    persistentBeforeMove_ = persistentIndexList();
}

void JobListModel::rowsMoved(const std::vector<int>& newPositions) {
    QModelIndexList moved;
    moved.reserve(persistentBeforeMove_.size());
    for (const QModelIndex& old : persistentBeforeMove_) {
        const auto row = static_cast<size_t>(old.row());
        // newPositions is indexed by the old 0-based row and holds the new 1-based position. For
        // example, newPositions[0] == 3 moves row 0 to row 2. An index past the vector becomes
        // invalid.
        moved.append(row < newPositions.size() ? index(newPositions[row] - 1, old.column())
                                               : QModelIndex());
    }
    changePersistentIndexList(persistentBeforeMove_, moved);
    persistentBeforeMove_.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void JobListModel::rowsChanged(int first, int last) {
    // Covers every column of rows first to last.
    emit dataChanged(index(first - 1, 0), index(last - 1, kJobColumnCount - 1));
}

}  // namespace korvane::ui
