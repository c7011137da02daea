#pragma once
// The job list as a Qt model: one row per entry in displayed order, the four
// columns "File", "Output Format", "Destination" and "Full Path", the
// picture of the input type on the first column. It follows the core's list
// row by row (inserted, removed, moved by a sort, changed), so views keep
// their selection and scroll position; it holds no copy of the entries.

#include <QAbstractTableModel>
#include <QModelIndexList>

#include "batch/job_list.h"

namespace korvane::ui {

class JobListModel : public QAbstractTableModel, private JobListListener {
    Q_OBJECT
  public:
    explicit JobListModel(JobList& list, QObject* parent = nullptr);
    ~JobListModel() override;

    JobList& list() { return list_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    void rowsAboutToBeInserted(int first, int last) override;
    void rowsInserted(int first, int last) override;
    void rowsAboutToBeRemoved(int first, int last) override;
    void rowsRemoved(int first, int last) override;
    void rowsAboutToBeMoved() override;
    void rowsMoved(const std::vector<int>& newPositions) override;
    void rowsChanged(int first, int last) override;

    JobList& list_;
    QModelIndexList persistentBeforeMove_;
};

}  // namespace korvane::ui
