// How a set is placed. Every new file is first complete and synced beside
// its target, with no name (O_TMPFILE) or a hidden one. Under the folder's
// lock, each old file that will be replaced gets a second, hidden name (a hard
// link) and the set's journal is written and synced (set_journal.h): for each
// name, its backup name and the new file's device and inode. Then the new
// files take their names one rename after another, and old files that go
// with the set are moved to hidden names. Once all are in place the journal
// is removed, and only then the backups: a set is new from the moment its
// journal is gone.
//
// How an interrupted one is undone. A step that fails is undone here, in
// reverse order, and the journal removed (kept, with the old files, when a
// step cannot be undone, for the roll-back below). A run killed between two renames
// leaves its journal; the next run that writes into the folder
// (RemoveStaleTemporaries, under the same lock) or reads a Patternland set
// from it (the companion look-up) finds a journal whose process has ended and
// rolls it back: each backup goes back over a name that holds the new file
// (or nothing), a new file where there was none is removed, and the journal
// and the dead run's temporaries go. A name written over since is left alone.

#include "platform/output_set.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/folder_listing.h"
#include "platform/output_target.h"
#include "platform/path_text.h"
#include "platform/set_journal.h"
#include "platform/stale_temporaries.h"

namespace korvane {

namespace {

thread_local OutputSet* currentSet = nullptr;

// Exclusive turns on directories, taken in sorted order and held for the
// length of a commit. A file system that keeps no such locks runs without.
class DirectoryLocks {
  public:
    explicit DirectoryLocks(std::vector<std::string> dirs) {
        std::sort(dirs.begin(), dirs.end());
        dirs.erase(std::unique(dirs.begin(), dirs.end()), dirs.end());
        for (const std::string& dir : dirs) {
            const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) continue;
            while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
            }
            fds_.push_back(fd);
        }
    }
    ~DirectoryLocks() {
        for (const int fd : fds_) ::close(fd);  // closing releases the lock
    }
    DirectoryLocks(const DirectoryLocks&) = delete;
    DirectoryLocks& operator=(const DirectoryLocks&) = delete;

  private:
    std::vector<int> fds_;
};

// One step done by a commit, and how it is undone.
struct Step {
    enum Kind {
        TakeBackNew,    // a new file took a free name: it leaves again
        RestoreOld,     // a new file replaced an old one kept at backup
        KeepNew,        // a new file replaced an old one that could not be kept
        PutBackRemoved  // an old file moved to backup
    };
    Kind kind;
    std::string path;
    std::string backup;
    PreparedOutput* file;
};

// Whether every step was undone.
bool undo(const std::vector<Step>& steps) {
    bool undone = true;
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        switch (step->kind) {
            case Step::TakeBackNew:
                if (step->file->isAt(step->path) && ::unlink(step->path.c_str()) != 0)
                    undone = false;
                break;
            case Step::RestoreOld:
            case Step::PutBackRemoved:
                if (::rename(step->backup.c_str(), step->path.c_str()) != 0) undone = false;
                break;
            case Step::KeepNew:
                break;
        }
    }
    return undone;
}

// An existing name that no file may replace.
void refuseUnreplaceable(const std::string& path) {
    const TargetKind kind = OutputTargetKind(path);
    if (kind == TargetKind::Folder) throwFileError(EISDIR, path);
    if (kind == TargetKind::Special) throw FileError(kPathFileAccessError);
}

// Keeps the old file at path under a hidden name while it is replaced; ""
// when there is none, or the file system cannot keep a second name for it.
std::string keepOld(const std::string& path, PreparedOutput& file) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) != 0) return {};
    if (S_ISREG(old.st_mode)) file.keepAttributesOf(old);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string backup = HiddenNameBeside(path);
        if (::link(path.c_str(), backup.c_str()) == 0) return backup;
        if (errno != EEXIST) break;
    }
    return {};
}

}  // namespace

void OutputSet::expect(const std::string& target, Placement placement) {
    for (auto& [path, how] : placements_)
        if (path == target) {
            how = placement;
            return;
        }
    placements_.emplace_back(target, placement);
}

void OutputSet::removeWith(const std::string& path) {
    if (std::find(removals_.begin(), removals_.end(), path) == removals_.end())
        removals_.push_back(path);
}

void OutputSet::stage(PreparedOutput file) {
    files_.push_back(std::move(file));
}

void OutputSet::retarget(const std::string& from, const std::string& to) {
    for (PreparedOutput& file : files_)
        if (file.target() == from) file.retarget(to);
}

bool OutputSet::staged(const std::string& target) const {
    return std::any_of(files_.begin(), files_.end(),
                       [&](const PreparedOutput& f) { return f.target() == target; });
}

std::vector<std::string> OutputSet::stagedTargets() const {
    std::vector<std::string> targets;
    for (const PreparedOutput& file : files_) targets.push_back(file.target());
    return targets;
}

Placement OutputSet::placementOf(const std::string& target) const {
    for (const auto& [path, how] : placements_)
        if (path == target) return how;
    return Placement::Replace;
}

void OutputSet::commit() {
    // A file taken back by an earlier commit that failed is prepared anew.
    for (PreparedOutput& file : files_) file.prepareAgain();

    std::vector<std::string> dirs;
    for (const PreparedOutput& file : files_) dirs.push_back(parentDirectory(file.target()));
    for (const std::string& path : removals_) dirs.push_back(parentDirectory(path));
    DirectoryLocks locks(dirs);
    for (const std::string& dir : dirs) RemoveStaleTemporaries(dir);

    // First every old file gets its second name and the journal tells what
    // follows; then the names change.
    std::vector<Step> steps;
    std::vector<Step> planned;
    SetJournal journal;
    try {
        for (PreparedOutput& file : files_) {
            const std::string& target = file.target();
            refuseUnreplaceable(target);
            if (placementOf(target) == Placement::New) {
                planned.push_back({Step::TakeBackNew, target, {}, &file});
                journal.add(SetJournal::TakeBack, target, {}, file.device(), file.inode());
                continue;
            }
            const bool existed = OutputTargetKind(target) != TargetKind::Absent;
            const std::string backup = keepOld(target, file);
            const Step::Kind kind = !backup.empty() ? Step::RestoreOld
                                    : existed       ? Step::KeepNew
                                                    : Step::TakeBackNew;
            planned.push_back({kind, target, backup, &file});
            journal.add(kind == Step::RestoreOld ? SetJournal::Restore
                        : kind == Step::KeepNew  ? SetJournal::Keep
                                                 : SetJournal::TakeBack,
                        target, backup, file.device(), file.inode());
        }
        for (const std::string& path : removals_) {
            planned.push_back({Step::PutBackRemoved, path, HiddenNameBeside(path), nullptr});
            journal.add(SetJournal::PutBack, path, planned.back().backup, 0, 0);
        }
        journal.write();
        for (const Step& step : planned) {
            if (step.kind == Step::PutBackRemoved) {
                if (::rename(step.path.c_str(), step.backup.c_str()) != 0) {
                    if (errno == ENOENT) continue;
                    throwFileError(errno, step.path);
                }
            } else if (placementOf(step.path) == Placement::New) {
                if (!step.file->placeNew()) throw OutputExists(step.path);
            } else {
                step.file->placeReplacing();
            }
            steps.push_back(step);
        }
    } catch (...) {
        // What could not be undone now keeps its journal and its old files,
        // and is rolled back once this process has ended.
        if (undo(steps)) {
            journal.remove();
            for (const Step& step : planned)
                if (!step.backup.empty()) ::unlink(step.backup.c_str());
        }
        throw;
    }
    // The set is in place once its journal is gone; only then do the old
    // files go.
    journal.remove();
    for (const Step& step : steps) {
        if (!step.backup.empty()) ::unlink(step.backup.c_str());
        // The folder listings of a batch follow what it put in place and
        // took away.
        if (step.kind == Step::PutBackRemoved)
            noteFileRemoved(step.path);
        else
            noteFileWritten(step.path);
    }
}

OutputSet::Scope::Scope(OutputSet& set) : previous_(currentSet) {
    currentSet = &set;
}

OutputSet::Scope::~Scope() {
    currentSet = previous_;
}

OutputSet* OutputSet::current() {
    return currentSet;
}

}  // namespace korvane
