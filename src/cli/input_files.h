#pragma once
// The inputs of a conversion: the files named, and the drafts found in the
// folders named, each draft once. A Patternland set (.PWA with its .PWE,
// .PCL and .PTL) is one draft, taken through its .PWA (or its .PWE when it
// has no warp file) whichever of its files is named; a file named twice,
// under any spelling of its path, is taken once.

#include <string>
#include <vector>

namespace korvane {

struct Options;

struct CliInput {
    std::string path;     // absolute path of the file to read
    std::string problem;  // "" or why it cannot be taken (missing, a folder that cannot be read)
    // The folder of a draft found by walking a folder named, relative to that
    // folder ("" for a file named and a draft directly in the folder named):
    // with -o its output goes there below the output folder.
    std::string subfolder;
};

// Expands files and folders in the order given; a folder's drafts in name
// order, those of its subfolders too when recursive. Folders hold drafts of
// the input types the options let in, in any letter case; hidden files and
// folders and links to folders are passed over. A named file is always taken,
// so that an unsupported one is reported; one that does not exist is taken
// with its problem.
std::vector<CliInput> CollectInputs(const std::vector<std::string>& names, bool recursive,
                                    bool withCompanions, const Options& options);

}  // namespace korvane
