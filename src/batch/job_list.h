#pragma once
// The job list: the input files waiting to be converted, each with its output
// format and destination, in the order in which the list shows them. The
// window shows this model; the conversion driver takes entries from its top.

#include <deque>
#include <string>
#include <vector>

#include "model/translate.h"

namespace korvane {

// The four columns of the list, left to right.
enum JobColumn : int {
    kColumnFile = 0,
    kColumnFormat = 1,
    kColumnDestination = 2,
    kColumnFullPath = 3
};
inline constexpr int kJobColumnCount = 4;
inline constexpr const char* kJobColumnKeys[kJobColumnCount] = {"FILE", "FRMT", "DEST", "FULL"};
inline constexpr const char* kJobColumnHeaders[kJobColumnCount] = {
    KORVANE_TRANSLATE_NOOP("JobList", "File"), KORVANE_TRANSLATE_NOOP("JobList", "Output Format"),
    KORVANE_TRANSLATE_NOOP("JobList", "Destination"),
    KORVANE_TRANSLATE_NOOP("JobList", "Full Path")};

// One input file of the list.
struct JobEntry {
    std::string text;         // "FILE": the file name without its directory
    std::string format;       // "FRMT": display name of the output format
    std::string destination;  // "DEST": output directory, ending in "/"
    std::string fullPath;     // "FULL": absolute path of the input, the entry's identity
    std::string imageKey;     // picture of the input type ("WV1", "WIF", "PWV", ...)
    bool selected = false;
    std::string tag;  // "DEL" while the entry is being removed
    // Base name of the output files; "" for the input's own base name.
    std::string outputBase;

    // The text of a column (kColumnFile .. kColumnFullPath).
    const std::string& column(int index) const;
};

enum class SortOrder : int { Ascending = 0, Descending = 1 };

// Told of every change of the entries, so a view can follow it row by row.
// Rows are 1-based positions in displayed order, first <= last. Each change
// is announced by aboutToChange() and its "AboutTo" call, made, then told by
// its own call and changed().
class JobListListener {
  public:
    virtual ~JobListListener() = default;
    virtual void aboutToChange() {}
    virtual void changed() {}

    virtual void rowsAboutToBeInserted(int /*first*/, int /*last*/) {}
    virtual void rowsInserted(int /*first*/, int /*last*/) {}
    virtual void rowsAboutToBeRemoved(int /*first*/, int /*last*/) {}
    virtual void rowsRemoved(int /*first*/, int /*last*/) {}
    // A sort: newPositions[p - 1] is where the row that stood at p now stands.
    virtual void rowsAboutToBeMoved() {}
    virtual void rowsMoved(const std::vector<int>& /*newPositions*/) {}
    // The texts or the selection of these rows changed.
    virtual void rowsChanged(int /*first*/, int /*last*/) {}
};

class JobList {
  public:
    int count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    // The entry at a 1-based position in displayed order.
    JobEntry& at(int position);
    const JobEntry& at(int position) const;
    const std::deque<JobEntry>& entries() const { return entries_; }

    // Adds an entry at the end (a later resort() puts it in its place).
    void append(JobEntry entry);
    void remove(int position);
    void clear();

    // The position of the first entry holding text as a sub-item (format,
    // destination or full path), 0 when there is none.
    int findSubItem(const std::string& text) const;
    // The position of the entry whose full path equals path, letter case
    // ignored when ignoreCase is set; 0 when there is none.
    int findFullPath(const std::string& path, bool ignoreCase) const;

    int selectedCount() const;
    void setSelected(int position, bool selected);
    // Gives an entry another output format and destination.
    void setOutput(int position, const std::string& format, const std::string& destination);

    // Sort column (kColumnFile .. kColumnFullPath) and order; resort() orders
    // the entries by them, comparing the column's texts without regard to
    // letter case and keeping the order of equal texts.
    int sortColumn() const { return sortColumn_; }
    SortOrder sortOrder() const { return sortOrder_; }
    void setSortColumn(int column);
    void setSortOrder(SortOrder order) { sortOrder_ = order; }
    void resort();
    // Sets the column and order, then resorts.
    void sort(int column, SortOrder order);

    void setListener(JobListListener* listener) { listener_ = listener; }

    // Set while a conversion batch works on the list; a second batch on the
    // same list refuses to start.
    bool batchRunning() const { return batchRunning_; }
    void setBatchRunning(bool running) { batchRunning_ = running; }

  private:
    void aboutToChange();
    void changed();
    void rowsChanged(int position);

    // A batch takes its entries from the top: a deque lets them go without
    // moving the rest.
    std::deque<JobEntry> entries_;
    int sortColumn_ = kColumnFile;
    SortOrder sortOrder_ = SortOrder::Ascending;
    JobListListener* listener_ = nullptr;
    bool batchRunning_ = false;
};

}  // namespace korvane
