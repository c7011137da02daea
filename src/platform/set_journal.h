#pragma once
// The journal of an output set being put in place: a hidden file
// ".korvane-PID-N-journal" in each folder the set writes to, written and
// synced before the first new file takes its name and removed once the last
// one has. It lists every name the set changes there, the hidden name the
// old file is kept under until then, and which file is the new one. A
// journal whose process has ended tells of a set cut off half way: it is
// rolled back, so the folder holds the old set again.

#include <sys/stat.h>
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace korvane {

class SetJournal {
  public:
    enum Kind : char {
        Restore = 'R',   // target replaced; the old file is kept at backup
        TakeBack = 'N',  // target had no old file
        Keep = 'K',      // target replaced; the old file could not be kept
        PutBack = 'D',   // target is an old file moved to backup to go with the set
    };

    SetJournal() = default;
    SetJournal(const SetJournal&) = delete;
    SetJournal& operator=(const SetJournal&) = delete;

    // What tells the new file from any other under its name: its identity,
    // size and last change (a file written over in place keeps the first).
    struct Stamp {
        unsigned long long device = 0, inode = 0;
        long long size = 0, modified = 0;  // modified: nanoseconds of the epoch
    };
    static Stamp stampOf(const struct stat& st);

    // One name the set changes; the stamp is the new file's.
    void add(Kind kind, const std::string& target, const std::string& backup, const Stamp& stamp);
    // Writes and syncs the journal of every folder, and the folders. Throws
    // FileError; what was written of it is removed then.
    void write();
    // Removes the journals and syncs their folders.
    void remove();

  private:
    std::map<std::string, std::string> records_;  // folder -> its records
    std::vector<std::string> written_;
};

// Rolls back, in dir, every set whose journal's process has ended; the caller
// holds dir's lock (the one OutputSet::commit() takes).
void RollBackInterruptedSets(const std::string& dir);
// The same for a folder about to be read: cheap when dir holds no journal of
// an ended process; takes dir's lock to roll back.
void RollBackInterruptedSetsBeforeReading(const std::string& dir);

// Whether name is a set journal's, and of which process (pid set then).
bool IsKorvaneJournalName(const std::string& name, long* pid = nullptr);

}  // namespace korvane
