#pragma once
// The inputs of a conversion: the files named, and the drafts found in the
// folders named, each draft once. A Patternland set (.PWA with its .PWE,
// .PCL and .PTL) is one draft, taken through its .PWA (or its .PWE when it
// has no warp file) whichever of its files is named; a file named twice,
// under any spelling of its path, is taken once.

#include <string>
#include <vector>

namespace korvane {

struct CliInput {
    std::string path;     // absolute path of the file to read
    std::string problem;  // "" or why it cannot be taken (a folder that cannot be read)
};

// Expands files and folders in the order given; a folder's drafts in name
// order, those of its subfolders too when recursive. Folders hold drafts of
// the registry's input types in any letter case; hidden files and folders
// and links to folders are passed over. A named file is always taken, so
// that an unsupported one is reported.
std::vector<CliInput> CollectInputs(const std::vector<std::string>& names, bool recursive,
                                    bool withCompanions);

}  // namespace korvane
