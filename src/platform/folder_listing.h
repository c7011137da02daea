#pragma once
// The regular files of a folder, grouped by name in any letter case, as the
// case-blind look-ups of dir_search see them.
//
// A batch opens a FolderListingScope for its length: each folder is then read
// once, the first time it is looked in, and later look-ups answer from what
// was read. The program's own writes and deletions are noted (the safe output
// notes every file it puts in place), so the listing stays current with them;
// changes made by others during the batch are not seen. Outside a scope every
// look-up reads the folder anew. Scopes nest and may be open in several
// threads at once; the listing is kept until the last one closes.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvane {

struct FolderListing {
    // ASCII upper-case name -> the stored names of that spelling, sorted.
    // Hidden files are included; only regular files (links followed) count.
    std::unordered_map<std::string, std::vector<std::string>> byUpperName;
};

class FolderListingScope {
  public:
    FolderListingScope();
    ~FolderListingScope();
    FolderListingScope(const FolderListingScope&) = delete;
    FolderListingScope& operator=(const FolderListingScope&) = delete;
};

// Calls use with the listing of dir ("" for the current folder): the one kept
// for the batch, or one read now. A folder that cannot be read lists nothing.
// use must not call back into this module.
void withFolderListing(const std::string& dir,
                       const std::function<void(const FolderListing&)>& use);

// A regular file now stands at path, put there by this program.
void noteFileWritten(const std::string& path);
// This program removed the file at path.
void noteFileRemoved(const std::string& path);

}  // namespace korvane
