// Every fixture and every input a fuzzer once failed on (kept in
// tests/fixtures/fuzz/), read by the reader of its extension and, when it
// reads, written in every format. Run under the sanitizer build these catch
// the old faults coming back.

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/draft_io.h"
#include "model/draft.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {
bool readByExtension(WV_File& d, const std::string& path) {
    const std::string ext = toUpperAscii(GetFileExt(path));
    if (ext == "PCL") return d.loadPAT5("", "", path, "");
    if (ext == "PTL") return d.loadPAT5("", "", "", path);
    return ReadDraft(d, path, false);
}
}  // namespace

TEST(FuzzRegression, FixturesAndKeptFindingsNeitherCrashNorLeavePartialFiles) {
    std::vector<std::string> inputs;
    for (const std::string& dir : {fixture(""), fixture("fuzz")}) {
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file() && toUpperAscii(GetFileExt(entry.path().string())) != "MD")
                inputs.push_back(entry.path().string());
    }
    ASSERT_FALSE(inputs.empty());
    TempDir out;
    for (const std::string& path : inputs) {
        WV_File d;
        if (!readByExtension(d, path)) {
            EXPECT_NE(d.errorNumber, 0) << path;
            EXPECT_FALSE(d.errorString.empty()) << path;
            continue;
        }
        for (const char* ext : {"WV", "WIF", "DES", "PWA", "PWE", "PCL"}) {
            const std::string target = out.file(std::string("out.") + ext);
            std::filesystem::remove(target);
            if (!WriteDraftFile(d, ext, target)) {
                EXPECT_FALSE(fileExists(target)) << path << " -> " << ext;
            }
        }
    }
}
