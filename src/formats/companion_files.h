#pragma once
// The files that go with a Patternland input: found beside it under the same
// base name, in any letter case, ordinary files only. A set that a killed run
// left half written in that folder is first put back as it was.

#include <string>

namespace korvane {

// dir + stored name of the file base + "." + ext in dir, or "" when there is none.
// dir ends with "/" (or is "" for the current directory).
std::string FindCompanion(const std::string& dir, const std::string& base, const std::string& ext);

// The four files of a Patternland warp-and-weft set, "" where a file is absent.
struct Pat5Files {
    std::string pwa, pwe, pcl, ptl;
};

// For a .PWA or .PWE input: the input itself and its companions found beside it.
Pat5Files FindPat5Companions(const std::string& inputPath);
// For a .PWV input: its title file, or "".
std::string FindTitleCompanion(const std::string& inputPath);

}  // namespace korvane
