#include "batch/job_list.h"

#include <algorithm>
#include <stdexcept>

#include "platform/dir_search.h"

namespace korvane {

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

JobEntry& JobList::at(int position) {
    if (position < 1 || position > count()) throw std::out_of_range("no such job list entry");
    return entries_[static_cast<size_t>(position - 1)];
}

const JobEntry& JobList::at(int position) const {
    if (position < 1 || position > count()) throw std::out_of_range("no such job list entry");
    return entries_[static_cast<size_t>(position - 1)];
}

void JobList::append(JobEntry entry) {
    aboutToChange();
    entries_.push_back(std::move(entry));
    changed();
}

void JobList::remove(int position) {
    if (position < 1 || position > count()) throw std::out_of_range("no such job list entry");
    aboutToChange();
    entries_.erase(entries_.begin() + (position - 1));
    changed();
}

void JobList::clear() {
    aboutToChange();
    entries_.clear();
    changed();
}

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
    changed();
}

void JobList::setSortColumn(int column) {
    if (column < 0 || column >= kJobColumnCount) throw std::out_of_range("no such job list column");
    sortColumn_ = column;
}

void JobList::resort() {
    aboutToChange();
    const int column = sortColumn_;
    const bool descending = sortOrder_ == SortOrder::Descending;
    std::stable_sort(entries_.begin(), entries_.end(),
                     [column, descending](const JobEntry& a, const JobEntry& b) {
                         const std::string ka = toUpperAscii(a.column(column));
                         const std::string kb = toUpperAscii(b.column(column));
                         return descending ? kb < ka : ka < kb;
                     });
    changed();
}

void JobList::sort(int column, SortOrder order) {
    setSortColumn(column);
    setSortOrder(order);
    resort();
}

void JobList::aboutToChange() {
    if (listener_) listener_->aboutToChange();
}

void JobList::changed() {
    if (listener_) listener_->changed();
}

}  // namespace korvane
