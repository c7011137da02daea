// The output folders of a run: created as needed, and never created again
// once the user removed them during the run.

#include "cli/output_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

TEST(OutputFolders, AFolderRemovedDuringTheRunIsNotCreatedAgain) {
    TempDir dir;
    const std::string out = dir.file("out");
    std::filesystem::create_directory(out);
    OutputFolders folders;
    EXPECT_EQ(folders.ensure(out + "/a/b/"), "");
    EXPECT_TRUE(std::filesystem::is_directory(out + "/a/b"));
    EXPECT_EQ(folders.ensure(out + "/a/b/"), "");

    std::filesystem::remove(out + "/a/b");
    EXPECT_EQ(folders.ensure(out + "/a/b/"),
              "the folder " + out + "/a/b was removed during the run: not created again");
    EXPECT_EQ(folders.ensure(out + "/a/c/"), "");  // a new folder beside it is made

    std::filesystem::remove_all(out);
    EXPECT_EQ(folders.ensure(out + "/d/"),
              "the folder " + out + " was removed during the run: not created again");
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Without -o each draft found in a subfolder is written beside its input.
TEST(OutputFolders, WithoutAnOutputFolderEachDraftIsWrittenBesideItsInput) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("top/sub/deeper"));
    for (const char* name : {"top/a.wif", "top/sub/b.wif", "top/sub/deeper/c.wif"})
        writeFile(dir.file(name), readFile(fixture("render_twill.wif")));
    std::string err;
    EXPECT_EQ(runCommand("cd " + shellQuote(dir.path()) + " && " + shellQuote(KORVANE_CONVERT) +
                             " -q --to wv -r top",
                         nullptr, &err),
              0)
        << err;
    for (const char* name : {"top/a.WV", "top/sub/b.WV", "top/sub/deeper/c.WV"})
        EXPECT_TRUE(fileExists(dir.file(name))) << name;
}
