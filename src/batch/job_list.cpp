/*
 * Keeps the job list's entries in a deque in displayed order and reports every change to an
 * optional listener. Each mutator calls aboutToChange() and the matching "AboutTo" notification
 * before touching entries_, then the completion notification and changed(), so a view sees the
 * rows both as they were and as they became. Positions passed in and returned are 1-based, and
 * lookups return 0 for no match. Sorting builds upper-cased keys once, stable-sorts indices, and
 * reports where each old row went.
 */
#include "batch/job_list.h"

#include <algorithm>
#include <stdexcept>

#include "platform/dir_search.h"

namespace korvane {

// Maps a column index to its field; an index outside 0..3 throws instead of returning a reference.
const std::string& JobEntry::column(int index) const {
    switch (index) {
        case kColumnFile:
            return text;
        case kColumnFormat:
            return format;
        case kColumnDestination:
            return destination;
        case kColumnFullPath:
            return fullPath;
        default:
            throw std::out_of_range("no such job list column");
    }
}

// Position 1 is entries_[0]; 0 or count()+1 throws std::out_of_range.
JobEntry& JobList::at(int position) {
    if (position < 1 || position > count()) throw std::out_of_range("no such job list entry");
    return entries_[static_cast<size_t>(position - 1)];
}

const JobEntry& JobList::at(int position) const {
    if (position < 1 || position > count()) throw std::out_of_range("no such job list entry");
    return entries_[static_cast<size_t>(position - 1)];
}

// The new position is taken before the push, so the listener is told the row the entry will
// occupy: with 3 entries the new one is announced as row 4.
void JobList::append(JobEntry entry) {
    const int position = count() + 1;
    aboutToChange();
    if (listener_) listener_->rowsAboutToBeInserted(position, position);
    entries_.push_back(std::move(entry));
    if (listener_) listener_->rowsInserted(position, position);
    changed();
}

// The position is checked before any notification, so a bad position throws without leaving the
// listener an unmatched aboutToChange().
void JobList::remove(int position) {
    if (position < 1 || position > count()) throw std::out_of_range("no such job list entry");
    aboutToChange();
    if (listener_) listener_->rowsAboutToBeRemoved(position, position);
    entries_.erase(entries_.begin() + (position - 1));
    if (listener_) listener_->rowsRemoved(position, position);
    changed();
}

// Row notifications are skipped on an empty list, since a range 1..0 would break the first <= last
// rule, but aboutToChange() and changed() are still sent.
void JobList::clear() {
    const int last = count();
    aboutToChange();
    if (listener_ && last > 0) listener_->rowsAboutToBeRemoved(1, last);
    entries_.clear();
    if (listener_ && last > 0) listener_->rowsRemoved(1, last);
    changed();
}

// Compares exactly, letter case included, against the format, destination and full path only,
// never the file name column.
int JobList::findSubItem(const std::string& text) const {
    for (int i = 0; i < count(); ++i) {
        const JobEntry& e = entries_[static_cast<size_t>(i)];
        if (e.format == text || e.destination == text || e.fullPath == text) return i + 1;
    }
    return 0;
}

int JobList::findFullPath(const std::string& path, bool ignoreCase) const {
    for (int i = 0; i < count(); ++i) {
        const std::string& full = entries_[static_cast<size_t>(i)].fullPath;
        if (ignoreCase ? equalsNoCase(full, path) : full == path) return i + 1;
    }
    return 0;
}

int JobList::selectedCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const JobEntry& e) { return e.selected; }));
}

void JobList::setSelected(int position, bool selected) {
    JobEntry& entry = at(position);
    aboutToChange();
    entry.selected = selected;
    rowsChanged(position);
    changed();
}

// Only texts change here, so a single rowsChanged() is told rather than a move.
void JobList::setOutput(int position, const std::string& format, const std::string& destination) {
    JobEntry& entry = at(position);
    aboutToChange();
    entry.format = format;
    entry.destination = destination;
    rowsChanged(position);
    changed();
}

void JobList::setSortColumn(int column) {
    if (column < 0 || column >= kJobColumnCount) throw std::out_of_range("no such job list column");
    sortColumn_ = column;
}

void JobList::resort() {
    aboutToChange();
    if (listener_) listener_->rowsAboutToBeMoved();
    // Sort the old positions, keys made once, then move the entries.
    const int column = sortColumn_;
    const bool descending = sortOrder_ == SortOrder::Descending;
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    // Keys are upper-cased so that letter case does not decide the order: "abc" and "ABD" compare
    // by their letters.
    for (const JobEntry& e : entries_) keys.push_back(toUpperAscii(e.column(column)));
    std::vector<size_t> order(entries_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // stable_sort keeps equal keys in their current order, and descending swaps the operands
    // rather than reversing the result, so ties keep that order in both directions.
    std::stable_sort(order.begin(), order.end(), [&keys, descending](size_t a, size_t b) {
        return descending ? keys[b] < keys[a] : keys[a] < keys[b];
    });
    std::deque<JobEntry> sorted;
    std::vector<int> newPositions(entries_.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(entries_[order[i]]));
        // newPositions is indexed by the old 0-based index and holds the new 1-based position:
        // keys B, A, C give order {1, 0, 2} and newPositions {2, 1, 3}.
        newPositions[order[i]] = static_cast<int>(i) + 1;
    }
    entries_ = std::move(sorted);
    if (listener_) listener_->rowsMoved(newPositions);
    changed();
}

// The column is set first, so an out-of-range column throws before the order changes or the
// listener hears anything.
void JobList::sort(int column, SortOrder order) {
    setSortColumn(column);
    setSortOrder(order);
    resort();
}

// The listener is optional; these helpers let every mutator notify without checking for it.
void JobList::aboutToChange() {
    if (listener_) listener_->aboutToChange();
}

void JobList::changed() {
    if (listener_) listener_->changed();
}

void JobList::rowsChanged(int position) {
    if (listener_) listener_->rowsChanged(position, position);
}

}  // namespace korvane
