#pragma once
// Small path texts the platform layer needs.

#include <string>

namespace korvane {

// The directory of a path without its trailing "/" ("." for a bare name, "/" for the root).
std::string parentDirectory(const std::string& path);
// The last component of a path.
std::string lastComponent(const std::string& path);

}  // namespace korvane
