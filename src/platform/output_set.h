#pragma once
// The output files of one conversion, put in place together: every file is
// first complete beside its target, then all take their names one right after
// another, and old files that go with them are deleted last. When a step
// fails, what was done is undone, so the files on disk are all old or all
// new; an old file is kept under a hidden name until every new one is in
// place. Runs writing into the same directory at once take their turns.
//
// OutputFile::commit() run while an OutputSet::Scope is open on the thread
// hands its file to that set instead of placing it.

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/prepared_output.h"

namespace korvane {

// How an output takes its name.
enum class Placement {
    Replace,  // whatever has the name is replaced (the user agreed)
    New,      // only if the name is free: nothing existed when it was checked
};

// A New output whose name was taken meanwhile.
class OutputExists : public FileError {
  public:
    explicit OutputExists(std::string path)
        : FileError(kPathFileAccessError), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

class OutputSet {
  public:
    OutputSet() = default;
    OutputSet(const OutputSet&) = delete;
    OutputSet& operator=(const OutputSet&) = delete;

    // How the output at target takes its name (Replace when not told).
    void expect(const std::string& target, Placement placement);
    // An old file deleted with the set.
    void removeWith(const std::string& path);
    // A complete file for the set.
    void stage(PreparedOutput file);
    // Gives the staged file for from another name in the same directory.
    void retarget(const std::string& from, const std::string& to);

    bool staged(const std::string& target) const;
    std::vector<std::string> stagedTargets() const;
    const std::vector<std::string>& removals() const { return removals_; }

    // Puts every staged file in place and deletes the removals, all or none.
    // Throws OutputExists for a New target that is taken, FileError for any
    // other failure; after a throw the files are as they were.
    void commit();

    // Hands OutputFile::commit() on this thread to set while open.
    class Scope {
      public:
        explicit Scope(OutputSet& set);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        OutputSet* previous_;
    };
    // The set of the open scope on this thread, or nullptr.
    static OutputSet* current();

  private:
    Placement placementOf(const std::string& target) const;
    // Puts the set's one file in place, when it takes nothing else away.
    void placeAlone(PreparedOutput& file);

    std::vector<PreparedOutput> files_;
    std::vector<std::pair<std::string, Placement>> placements_;
    std::vector<std::string> removals_;
};

// Makes every set act as on a file system without second names for a file
// (no hard links, as on FAT): old files move aside instead.
void setHardLinksRefusedForTesting(bool refused);

}  // namespace korvane
