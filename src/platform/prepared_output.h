#pragma once
// A complete output file waiting for its name: written and synced beside its
// target, but not yet in place. Where the system allows it the file has no
// name at all until it is placed (O_TMPFILE), so a process killed before that
// leaves nothing behind. Elsewhere, and for the moment between naming and
// renaming, it has a hidden name of Korvane's own, ".korvane-PID-N", which a
// later run removes once process PID has ended (see stale_temporaries.h).
// Errors throw FileError. A file not placed is removed.

#include <sys/stat.h>

#include <string>

namespace korvane {

class PreparedOutput {
  public:
    // Writes bytes to a temporary file in target's directory, with the mode a
    // new file gets (0666 less the umask), and syncs it. The bytes are kept,
    // so that a file taken back after placing can be prepared again.
    PreparedOutput(std::string target, std::string bytes);
    ~PreparedOutput();
    PreparedOutput(PreparedOutput&& other) noexcept;
    PreparedOutput& operator=(PreparedOutput&&) = delete;
    PreparedOutput(const PreparedOutput&) = delete;
    PreparedOutput& operator=(const PreparedOutput&) = delete;

    const std::string& target() const { return target_; }
    // Another name in the same directory.
    void retarget(std::string target) { target_ = std::move(target); }

    // Gives the file the mode of the file it replaces and, where the system
    // permits it, its owner and group.
    void keepAttributesOf(const struct stat& old);
    // Puts the file at its target, replacing whatever has that name.
    void placeReplacing();
    // Puts the file at its target only if the name is free; false (and
    // nothing placed) when the name exists.
    bool placeNew();
    // Whether path is this file (after placing it).
    bool isAt(const std::string& path) const;
    bool placed() const { return placed_; }
    // The file's identity, the same before and after placing.
    dev_t device() const { return device_; }
    ino_t inode() const { return inode_; }
    // Its size and last change, which placing leaves as they are: with the
    // identity they tell the new file from one written over it in place.
    off_t size() const { return size_; }
    const struct timespec& modified() const { return modified_; }
    // A file placed and then taken back becomes a temporary again.
    void prepareAgain();

  private:
    void create();
    void giveName();
    // After placing: the bytes are synced and in place, so an error closing
    // the descriptor tells nothing of the file.
    void closePlaced();

    std::string target_;
    std::string bytes_;
    std::string name_;  // the hidden name, "" while the file has none
    int fd_ = -1;
    bool placed_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    off_t size_ = 0;
    struct timespec modified_ {};
};

// A hidden name of Korvane's own beside path, unused at the moment of asking:
// ".korvane-PID-N" in path's directory.
std::string HiddenNameBeside(const std::string& path);

}  // namespace korvane
