/*
 * Creates the output folders under a mutex and remembers each folder level it has seen exist or
 * has created, so that a remembered folder that has since vanished is reported instead of being
 * made again.
 */
#include "cli/output_folders.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "model/translate.h"
#include "platform/dir_search.h"

namespace korvane {

namespace {

// folder and the folders above it, without trailing "/".
std::vector<std::string> withParents(const std::string& folder) {
    std::vector<std::string> levels;
    // After normalising, a trailing "/" leaves an empty filename, so it is dropped: both "out/a/"
    // and "out/a" give "out/a", then "out".
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    if (path.has_filename() == false) path = path.parent_path();
    while (!path.empty() && path != path.root_path()) {
        levels.push_back(path.string());
        path = path.parent_path();
    }
    return levels;
}

}  // namespace

std::string OutputFolders::ensure(const std::string& folder) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::vector<std::string> levels = withParents(folder);
    // This check runs before creating anything, so a removed parent is reported instead of being
    // rebuilt by create_directories.
    for (const std::string& level : levels)
        if (known_.count(level) && !directoryExists(level))
            return withArgument(
                translate("Cli", "the folder %1 was removed during the run: not created again"),
                level);
    if (!directoryExists(folder)) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);  // 0777 & umask
        if (ec) return withArgument(translate("Cli", "cannot create the folder: %1"), ec.message());
    }
    // Levels are recorded only after success, so a failed create leaves known_ unchanged.
    known_.insert(levels.begin(), levels.end());
    return {};
}

}  // namespace korvane
