/*
 * Locates a Patternland input's companion files beside it, by base name in any letter case.
 * Interrupted sets in that folder are rolled back before anything is looked up, so the names found
 * are those of the restored files.
 */
#include "formats/companion_files.h"

#include "platform/dir_search.h"
#include "platform/path_helpers.h"
#include "platform/set_journal.h"

namespace korvane {

std::string FindCompanion(const std::string& dir, const std::string& base, const std::string& ext) {
    // Only the match ignores case; the stored name is appended, so the returned path has the case
    // found on disk.
    const auto stored = findFileNoCase(dir, base + "." + ext);
    return stored ? dir + *stored : std::string();
}

Pat5Files FindPat5Companions(const std::string& inputPath) {
    const std::string dir = GetFilePath(inputPath);
    const std::string base = GetBaseName(GetFileName(inputPath));
    // The input's extension decides its role: PWA makes it the warp file, and any other extension
    // makes it the PWE file.
    const bool isWarp = toUpperAscii(GetFileExt(inputPath)) == "PWA";
    // A set that a killed run left half written is read as it was before.
    RollBackInterruptedSetsBeforeReading(dir);
    Pat5Files files;
    if (isWarp) {
        files.pwa = inputPath;
        files.pwe = FindCompanion(dir, base, "PWE");
    } else {
        files.pwe = inputPath;
        files.pwa = FindCompanion(dir, base, "PWA");
    }
    // The colour and title files are searched the same way whichever file was given.
    files.pcl = FindCompanion(dir, base, "PCL");
    files.ptl = FindCompanion(dir, base, "PTL");
    return files;
}

std::string FindTitleCompanion(const std::string& inputPath) {
    // A lone title lookup also rolls back the folder first, so it never reads a half-written set.
    RollBackInterruptedSetsBeforeReading(GetFilePath(inputPath));
    return FindCompanion(GetFilePath(inputPath), GetBaseName(GetFileName(inputPath)), "PTL");
}

}  // namespace korvane
