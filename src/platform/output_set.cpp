// How a set is placed. Every new file is first complete and synced beside
// its target, with no name (O_TMPFILE) or a hidden one. Under the folder's
// lock, each old file that will be replaced gets a second, hidden name (a hard
// link; where the file system has none, it is moved to that name just before
// its new file comes) and the set's journal is written and synced
// (set_journal.h): for each name, its backup name and the new file's device,
// inode, size and last change. Then the new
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
#include <atomic>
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
std::atomic<bool> hardLinksRefused{false};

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
    // Keeps the names the folders hold now on disk.
    void sync() const {
        for (const int fd : fds_) (void)::fsync(fd);
    }
    DirectoryLocks(const DirectoryLocks&) = delete;
    DirectoryLocks& operator=(const DirectoryLocks&) = delete;

  private:
    std::vector<int> fds_;
};

// One step done by a commit, and how it is undone.
struct Step {
    enum Kind {
        TakeBackNew,     // a new file took a free name: it leaves again
        RestoreOld,      // a new file replaced an old one kept at backup
        KeepNew,         // a new file replaced an old one that could not be kept
        PutBackRemoved,  // an old file moved to backup
        MoveOld          // an old file moved to backup for the new one to take its name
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
            case Step::MoveOld:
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

// Gives the new file the attributes of the file it replaces at path, when
// that is a plain file; false when nothing is at path.
bool takeAttributesOfOld(const std::string& path, PreparedOutput& file) {
    struct stat old {};
    if (::lstat(path.c_str(), &old) != 0) return false;
    if (S_ISREG(old.st_mode)) file.keepAttributesOf(old);
    return true;
}

// How the old file at a target is kept while the new one takes its name.
struct KeptOld {
    std::string backup;   // "" when there is no old file, or it cannot be kept
    bool linked = false;  // a second name made now; else it is to be moved there
};

// Keeps the old file at path under a hidden name while it is replaced: a
// second name (a hard link) where the file system has them; elsewhere the
// name it will be moved to, once the journal tells of it.
KeptOld keepOld(const std::string& path, PreparedOutput& file) {
    if (!takeAttributesOfOld(path, file)) return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string backup = HiddenNameBeside(path);
        if (hardLinksRefused)
            errno = EPERM;
        else if (::link(path.c_str(), backup.c_str()) == 0)
            return {backup, true};
        if (errno == EEXIST) continue;
        if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK || errno == ENOSYS)
            return {backup, false};
        break;
    }
    return {};
}

// Moves from to the hidden name to, never over a file; false with errno set.
bool moveAside(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // No exclusive rename on this file system; the name was free a moment
    // ago and only this process uses it.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Whether a and b are one file now: on a file system blind to letter case,
// "lace.pwa" is "LACE.PWA".
bool sameFileNow(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

SetJournal::Stamp stampOf(const PreparedOutput& file) {
    SetJournal::Stamp stamp;
    stamp.device = static_cast<unsigned long long>(file.device());
    stamp.inode = static_cast<unsigned long long>(file.inode());
    stamp.size = static_cast<long long>(file.size());
    stamp.modified =
        static_cast<long long>(file.modified().tv_sec) * 1000000000LL + file.modified().tv_nsec;
    return stamp;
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

void OutputSet::placeAlone(PreparedOutput& file) {
    const std::string& target = file.target();
    refuseUnreplaceable(target);
    if (placementOf(target) == Placement::New) {
        if (!file.placeNew()) throw OutputExists(target);
    } else {
        takeAttributesOfOld(target, file);
        file.placeReplacing();
    }
    noteFileWritten(target);
}

void OutputSet::commit() {
    // A file taken back by an earlier commit that failed is prepared anew.
    for (PreparedOutput& file : files_) file.prepareAgain();

    std::vector<std::string> dirs;
    for (const PreparedOutput& file : files_) dirs.push_back(parentDirectory(file.target()));
    for (const std::string& path : removals_) dirs.push_back(parentDirectory(path));
    DirectoryLocks locks(dirs);
    for (const std::string& dir : dirs) RemoveStaleTemporaries(dir);

    // An old member in another letter case that is the very file a new one
    // replaces (a file system blind to letter case) does not go.
    std::vector<std::string> removals;
    for (const std::string& path : removals_)
        if (std::none_of(files_.begin(), files_.end(), [&](const PreparedOutput& file) {
                return sameFileNow(path, file.target());
            }))
            removals.push_back(path);

    // One file that replaces nothing else is put in place by one rename or
    // link, which happens whole or not at all: it needs no second name for
    // an old file, and no journal.
    if (files_.size() == 1 && removals.empty()) {
        placeAlone(files_.front());
        locks.sync();  // the new name kept on disk too (the file's bytes are already)
        return;
    }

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
                journal.add(SetJournal::TakeBack, target, {}, stampOf(file));
                continue;
            }
            const bool existed = OutputTargetKind(target) != TargetKind::Absent;
            const KeptOld kept = keepOld(target, file);
            if (!kept.backup.empty() && !kept.linked) {
                // No second names here: the old file moves aside just before
                // the new one takes its name, and moves back if a step fails.
                planned.push_back({Step::MoveOld, target, kept.backup, nullptr});
                planned.push_back({Step::TakeBackNew, target, {}, &file});
                journal.add(SetJournal::Restore, target, kept.backup, stampOf(file));
                continue;
            }
            const Step::Kind kind = !kept.backup.empty() ? Step::RestoreOld
                                    : existed            ? Step::KeepNew
                                                         : Step::TakeBackNew;
            planned.push_back({kind, target, kept.backup, &file});
            journal.add(kind == Step::RestoreOld ? SetJournal::Restore
                        : kind == Step::KeepNew  ? SetJournal::Keep
                                                 : SetJournal::TakeBack,
                        target, kept.backup, stampOf(file));
        }
        for (const std::string& path : removals) {
            planned.push_back({Step::PutBackRemoved, path, HiddenNameBeside(path), nullptr});
            journal.add(SetJournal::PutBack, path, planned.back().backup, {});
        }
        journal.write();
        for (const Step& step : planned) {
            if (step.kind == Step::PutBackRemoved || step.kind == Step::MoveOld) {
                if (!moveAside(step.path, step.backup)) {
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
        // and is rolled back once this process has ended. Second names made
        // for old files that stayed where they were go; a name this run
        // never moved anything to is not touched.
        if (undo(steps)) {
            journal.remove();
            for (const Step& step : planned)
                if (step.kind == Step::RestoreOld) ::unlink(step.backup.c_str());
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
        else if (step.kind != Step::MoveOld)
            noteFileWritten(step.path);
    }
}

void setHardLinksRefusedForTesting(bool refused) {
    hardLinksRefused = refused;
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
