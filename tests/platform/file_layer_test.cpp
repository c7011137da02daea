// The file layer: error numbers, reading past the end, safe output, directory search.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dir_search.h"
#include "platform/file_error.h"
#include "platform/folder_listing.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

using Names = std::vector<std::string>;

// ENOENT becomes 53 unless the parent directory is missing, then 76. Several errnos share a
// number, for example ENOSPC and EDQUOT both give 61, and each number has one fixed English text.
TEST(FileErrors, ErrnoMapsToTheEightNumbers) {
    struct Case {
        int err;
        bool parentMissing;
        int32_t number;
        const char* text;
    };
    const Case cases[] = {
        {ENOENT, false, 53, "File not found"},
        {ENOENT, true, 76, "Path not found"},
        {ENOTDIR, false, 76, "Path not found"},
        {EIO, false, 57, "Device I/O error"},
        {ENOSPC, false, 61, "Disk full"},
        {EDQUOT, false, 61, "Disk full"},
        {ENXIO, false, 68, "Device unavailable"},
        {ENODEV, false, 68, "Device unavailable"},
        {EACCES, false, 70, "Permission denied"},
        {EPERM, false, 70, "Permission denied"},
        {EROFS, false, 70, "Permission denied"},
        {ENOMEDIUM, false, 71, "Disk not ready"},
        {EISDIR, false, 75, "Path/File access error"},
        {ELOOP, false, 75, "Path/File access error"},
        {ENAMETOOLONG, false, 75, "Path/File access error"},
        {EBUSY, false, 75, "Path/File access error"},
    };
    for (const Case& c : cases) {
        const int32_t n = fileErrorFromErrno(c.err, c.parentMissing);
        EXPECT_EQ(n, c.number) << "errno " << c.err;
        EXPECT_STREQ(fileErrorText(n), c.text);
    }
    // Number 0 means no error and has an empty text.
    EXPECT_STREQ(fileErrorText(0), "");
}

namespace {
// Returns the FileError number raised by opening path, or 0 when the open succeeds; the file
// closes again at the end of the try block.
int32_t openError(const std::string& path) {
    try {
        InputFile f(path);
    } catch (const FileError& e) {
        return e.number();
    }
    return 0;
}
// Open, one written byte and commit all sit in one try, so the returned number does not say which
// of the three steps failed.
int32_t commitError(const std::string& path) {
    try {
        OutputFile f(path);
        f.writeByte(1);
        f.commit();
    } catch (const FileError& e) {
        return e.number();
    }
    return 0;
}
}  // namespace

TEST(InputFile, OpenErrorsNameTheFailure) {
    TempDir dir;
    writeFile(dir.file("plain"), "x");
    // A missing file gives 53, a missing parent 76, a plain file used as a directory 76 (ENOTDIR),
    // and a directory opened as a file 75.
    EXPECT_EQ(openError(dir.file("missing")), 53);
    EXPECT_EQ(openError(dir.file("nodir/missing")), 76);
    EXPECT_EQ(openError(dir.file("plain/below")), 76);
    EXPECT_EQ(openError(dir.path()), 75);
}

TEST(InputFile, BytesPastTheEndReadAsZero) {
    TempDir dir;
    writeFile(dir.file("f"), Bytes().u8s({1, 2, 3}).str());
    InputFile f(dir.file("f"));
    EXPECT_EQ(f.length(), 3);
    // Values are little-endian: the bytes 01 02 read as 0x0201.
    EXPECT_EQ(f.readU16(), 0x0201);
    EXPECT_EQ(f.readU32(), 3u);  // 03 00 00 00
    // The readU32 took byte 03 and three bytes past the end, which read as zero, giving 3.
    EXPECT_TRUE(f.atEnd());
    // Seeking far past the length is allowed, and reads there return 0 instead of failing.
    f.seek(1000000);
    EXPECT_EQ(f.readI32(), 0);
    f.seek(0);
    // With no NUL in the file, the read stops at the end and returns all three bytes.
    EXPECT_EQ(f.readZeroTerminated(), std::string("\x01\x02\x03"));
}

TEST(OutputFile, CommitWritesAndReplaces) {
    TempDir dir;
    const std::string target = dir.file("out.bin");
    writeFile(target, "old contents");
    OutputFile f(target);
    // The writes give 05 00 FF FF FF FF. Seek 0 overwrites the 05 with 7, and seek 8 is two bytes
    // past the end, so bytes 6 and 7 fill with zeros before the 9. None of "old contents"
    // survives.
    f.writeU16(5);
    f.writeI32(-1);
    f.seek(0);
    f.writeByte(7);
    f.seek(8);
    f.writeByte(9);
    f.commit();
    EXPECT_EQ(readFile(target), Bytes().u8s({7, 0, 255, 255, 255, 255, 0, 0, 9}).str());
    EXPECT_EQ(listFilesWithExtension(dir.path(), "bin").size(), 1u);  // no temporary left
}

TEST(OutputFile, NoCommitLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string target = dir.file("keep.wv");
    writeFile(target, "earlier");
    {
        // The OutputFile is destroyed without commit, so the target keeps "earlier" and the folder
        // still has exactly one entry.
        OutputFile f(target);
        f.write(std::string("partial"));
    }
    EXPECT_EQ(readFile(target), "earlier");
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) (void)e, ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(OutputFile, CommitErrorsAreFileErrors) {
    TempDir dir;
    writeFile(dir.file("plain"), "x");
    // A missing parent and a plain file used as a directory both give 76 here too, as on input.
    EXPECT_EQ(commitError(dir.file("nodir/out.wv")), 76);
    EXPECT_EQ(commitError(dir.file("plain/out.wv")), 76);
    EXPECT_EQ(commitError("/dev/full"), 61);  // a device is written in place
    EXPECT_EQ(commitError(dir.path()), 75);   // a directory in place of the file
}

TEST(DirSearch, OrdinaryFilesOnlyAnyLetterCase) {
    TempDir dir;
    // Only a visible regular file counts as ordinary. A name starting with a dot and a directory
    // with a matching name are both skipped by the look-up, the listing and isOrdinaryFile.
    writeFile(dir.file("Lace.pwe"), "");
    writeFile(dir.file(".hidden.pwe"), "");
    writeFile(dir.file("b.PWE"), "");
    std::filesystem::create_directory(dir.file("sub.pwe"));
    EXPECT_EQ(findFileNoCase(dir.path(), "LACE.PWE").value(), "Lace.pwe");
    EXPECT_FALSE(findFileNoCase(dir.path(), ".HIDDEN.PWE"));
    EXPECT_FALSE(findFileNoCase(dir.path(), "sub.pwe"));
    // The extension matches in any letter case, so b.PWE is listed with "pwe".
    EXPECT_EQ(listFilesWithExtension(dir.path(), "pwe"),
              (std::vector<std::string>{"Lace.pwe", "b.PWE"}));
    EXPECT_TRUE(directoryExists(dir.path()));
    EXPECT_FALSE(directoryExists(dir.file("Lace.pwe")));
    EXPECT_TRUE(isOrdinaryFile(dir.file("Lace.pwe")));
    EXPECT_FALSE(isOrdinaryFile(dir.file(".hidden.pwe")));
    EXPECT_FALSE(isOrdinaryFile(dir.file("sub.pwe")));
}

TEST(DirSearch, ExactNameWinsOverOtherCases) {
    TempDir dir;
    writeFile(dir.file("LACE.PCL"), "");
    writeFile(dir.file("lace.pcl"), "");
    // Of two names that differ only in letter case, the one spelled exactly as asked is returned.
    // With no exact spelling, LACE.PCL is the match here.
    EXPECT_EQ(findFileNoCase(dir.path(), "lace.pcl").value(), "lace.pcl");
    EXPECT_EQ(findFileNoCase(dir.path(), "Lace.Pcl").value(), "LACE.PCL");
}

// Within a scope a folder is read once: what the program writes and
// deletes is seen, under any spelling of the folder's path; what others do
// meanwhile is not. Outside a scope every look-up reads the folder.
TEST(DirSearch, AScopeKeepsTheListingCurrentWithOwnWritesAndDeletions) {
    TempDir dir;
    writeFile(dir.file("lace.wif"), "");
    {
        FolderListingScope scope;
        // This first look-up in the scope reads the folder and keeps the listing.
        EXPECT_EQ(filesNamedNoCase(dir.path(), "LACE.WIF"), Names{"lace.wif"});
        OutputFile out(dir.file("LACE.WIF"));
        out.write("new");
        out.commit();
        // The file committed through OutputFile is already in the kept listing, even though the
        // folder is spelled with "/.". A name spelled exactly as asked comes first, so the two
        // look-ups return the same pair in opposite orders.
        EXPECT_EQ(filesNamedNoCase(dir.path() + "/.", "Lace.wif"), (Names{"LACE.WIF", "lace.wif"}));
        EXPECT_EQ(filesNamedNoCase(dir.path(), "lace.wif"), (Names{"lace.wif", "LACE.WIF"}));
        ASSERT_EQ(::unlink(dir.file("lace.wif").c_str()), 0);
        // The unlink is not done through OutputFile, so noteFileRemoved tells the kept listing
        // about it. After that, only LACE.WIF answers, even with a trailing "/" in the path.
        noteFileRemoved(dir.file("lace.wif"));
        EXPECT_EQ(findFileNoCase(dir.path() + "/", "lace.wif").value(), "LACE.WIF");
        writeFile(dir.file("lace.WIF"), "");  // not by the batch's own output
        // The kept listing does not see lace.WIF, which was written outside the program's own
        // output.
        EXPECT_EQ(listFilesWithExtension(dir.path(), "wif"), Names{"LACE.WIF"});
    }
    // Outside the scope the folder is read again, so both files are seen.
    EXPECT_EQ(listFilesWithExtension(dir.path(), "wif"), (Names{"LACE.WIF", "lace.WIF"}));
}

TEST(OutputFile, AnyNameTheSystemAllowsCanBeATarget) {
    TempDir dir;
    // The target's own name takes the full 255 bytes, and the commit still succeeds.
    const std::string target = dir.file(std::string(251, 'n') + ".WIF");  // 255 bytes
    OutputFile f(target);
    f.writeByte(1);
    f.commit();
    EXPECT_EQ(readFile(target), std::string(1, '\x01'));
}
