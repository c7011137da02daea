// Profile files on disk and the one-value-at-a-time functions.

#include "platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/file_error.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

// An empty value, a missing key, a missing section, a missing file and a directory all read back
// as the same empty string, so a caller cannot tell these cases apart. A value longer than the
// limit comes back cut: 300 x's are read as their first 254.
TEST(IniFile, ReadIniStringOfMissingThingsIsEmpty) {
    TempDir dir;
    writeFile(dir.file("a.ini"), "[A]\r\nk=\r\nlong=" + std::string(300, 'x') + "\r\n");
    EXPECT_EQ(ReadIniString("A", "k", dir.file("a.ini")), "");
    EXPECT_EQ(ReadIniString("A", "gone", dir.file("a.ini")), "");
    EXPECT_EQ(ReadIniString("B", "k", dir.file("a.ini")), "");
    EXPECT_EQ(ReadIniString("A", "long", dir.file("a.ini")), std::string(254, 'x'));
    EXPECT_EQ(ReadIniString("A", "k", dir.file("none.ini")), "");
    EXPECT_EQ(ReadIniString("A", "k", dir.path()), "");  // a directory
}

// Each write goes both to the file through WriteIniString and to an in-memory IniDocument. The
// file built one value at a time must then equal the document's serialization byte for byte,
// including the order of sections and keys and a section emptied before it has any keys.
TEST(IniFile, OneValueAtATimeGivesTheSameFileAsOneDocument) {
    TempDir dir;
    const std::string path = dir.file("one.ini");
    IniDocument document;
    const auto both = [&](const char* section, const char* key, const char* value) {
        WriteIniString(value, section, key, path);
        document.set(section, key, value);
    };
    both("WIF", "Version", "1.1");
    both("CONTENTS", "Warp", "True");
    EmptyIniSection("WARP COLORS", path);
    document.emptySection("WARP COLORS");
    both("CONTENTS", "Weft", "True");
    for (int i = 1; i <= 5; ++i) both("THREADING", std::to_string(i).c_str(), "2");
    both("WARP COLORS", "3", "4");
    both("THREADING", "2", "1");
    // The lower-case section name and the upper-case key reach the existing CONTENTS section and
    // its Warp key, so Warp reads back as False.
    both("contents", "WARP", "False");
    EXPECT_EQ(readFile(path), document.serialize());
    // Threading finds THREADING, and key 2 holds its last write, 1.
    EXPECT_EQ(ReadIniString("Threading", "2", path), "1");
    EXPECT_EQ(ReadIniString("CONTENTS", "Warp", path), "False");
}

// Neither call throws. A write into a missing folder creates no folder, and a write aimed at a
// directory leaves it a directory.
TEST(IniFile, WriteFailuresGoUnreportedAndLeaveFilesAlone) {
    TempDir dir;
    WriteIniString("1", "A", "k", dir.file("missing/a.ini"));
    EXPECT_FALSE(fileExists(dir.file("missing")));
    WriteIniString("1", "A", "k", dir.path());  // a directory stays one
    struct stat st {};
    ASSERT_EQ(::stat(dir.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

// The cap is inclusive: one byte over kMaxIniFileBytes throws from ReadIniFile, while
// ReadIniString turns the same case into an empty string. truncate pads with zero bytes and keeps
// the text at the front, so at exactly the cap the value reads again.
TEST(IniFile, ReadIniFileRefusesFilesAboveTheCap) {
    TempDir dir;
    const std::string path = dir.file("big.ini");
    writeFile(path, "[A]\r\nk=1\r\n");
    ASSERT_EQ(::truncate(path.c_str(), kMaxIniFileBytes + 1), 0);
    EXPECT_THROW(ReadIniFile(path), IniFileTooLarge);
    EXPECT_EQ(ReadIniString("A", "k", path), "");
    ASSERT_EQ(::truncate(path.c_str(), kMaxIniFileBytes), 0);
    EXPECT_EQ(ReadIniFile(path).get("A", "k"), "1");
}

// A missing file reaches the caller as a FileError carrying kFileNotFound, not as an empty
// document. FAIL marks the case where no exception came.
TEST(IniFile, ReadErrorsAreFileErrors) {
    TempDir dir;
    try {
        ReadIniFile(dir.file("none.ini"));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), kFileNotFound);
    }
}
