// korvane-thumbnailer run as a file manager runs it
// (korvane-thumbnailer -s SIZE INPUT OUTPUT): a PNG within SIZE for a draft
// of every input type, nothing but that PNG written, and for a damaged file
// or a wrong command line no PNG and a failure.

#include "thumbnailer/thumbnailer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace korvane;
using namespace korvane::test;

namespace {

// Width and height as read from a PNG header. Both stay zero when the bytes were not a PNG.
struct PngSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size in a PNG's header; 0 x 0 when the bytes are no PNG.
PngSize pngSize(const std::string& bytes) {
    // Requires the eight-byte PNG signature and at least 24 bytes, enough to reach the IHDR width
    // and height fields at offsets 16 and 20.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {};
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        // Big-endian, as PNG stores integers: the bytes 00 00 01 00 give 256.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    return {be32(16), be32(20)};
}

// Names only, one level deep. A set lets two listings compare regardless of order.
std::set<std::string> filesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

int runThumbnailer(const std::string& arguments, std::string* err = nullptr) {
    // The program path is quoted so spaces in it survive the shell. Arguments pass through as
    // given, so callers quote their own paths, and standard output is discarded.
    return runCommand(shellQuote(KORVANE_THUMBNAILER_PROGRAM) + " " + arguments, nullptr, err);
}

// name may differ from the fixture's name in letter case and in the spelling of the extension.
struct Case {
    const char* fixture;
    const char* name;  // as the file manager sees it
};

}  // namespace

TEST(Thumbnailer, DrawsEveryInputTypeWithinTheSizeAndWritesOnlyThePng) {
    const Case cases[] = {
        {"wv_full.wv", "LACE.WV"},
        {"wif_worked_example.wif", "worked.wif"},
        {"wif_other_programs.wif", "other.wifw"},
        {"des_three_drafts.des", "THREE.DES"},
        {"dtx_treadled.dtx", "twill.dtx"},
        {"pwv_lace.pwv", "LACE.PWV"},
        {"pat5_lace.pwa", "LACE.PWA"},
        {"pat5_lace.pwe", "LACE.PWE"},
        {"wpo_v7_tieup.wpo", "tieup.wpo"},
        {"plm_pixeloom.plm", "DRAFT.PLM"},
        {"twa_tempoweave.twa", "rose.twa"},
    };
    // Drafts and companion files share one directory. It is listed before and after the runs to
    // show it was left untouched.
    TempDir drafts;
    // The Patternland set beside its warp and weft files.
    for (const char* part : {"pat5_lace.pcl", "pat5_lace.ptl"}) {
        // The fixture's extension keeps its case, so the copies are LACE.pcl and LACE.ptl, sharing
        // the base name of LACE.PWA and LACE.PWE.
        const std::string ext = fs::path(part).extension().string();
        fs::copy_file(fixture(part), drafts.file("LACE" + ext));
    }
    for (const Case& c : cases) fs::copy_file(fixture(c.fixture), drafts.file(c.name));
    const std::set<std::string> draftsBefore = filesIn(drafts.path());

    // A fresh output directory for each size, so the count at the end of the loop sees only that
    // size's PNGs.
    for (const int size : {128, 256}) {
        TempDir thumbnails;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(size));
            const std::string out = thumbnails.file(std::string(c.name) + ".png");
            std::string err;
            // ASSERT stops this test at the first failing draft, printing the program's standard
            // error with it.
            ASSERT_EQ(runThumbnailer("-s " + std::to_string(size) + " " +
                                         shellQuote(drafts.file(c.name)) + " " + shellQuote(out),
                                     &err),
                      0)
                << err;
            const PngSize png = pngSize(readFile(out));
            EXPECT_GT(png.width, 0u);
            EXPECT_GT(png.height, 0u);
            // Only an upper bound is checked on each side.
            EXPECT_LE(png.width, static_cast<uint32_t>(size));
            EXPECT_LE(png.height, static_cast<uint32_t>(size));
        }
        // One file per draft means no extra or temporary files were left beside the thumbnails.
        EXPECT_EQ(filesIn(thumbnails.path()).size(), std::size(cases));
    }
    // No input, companion files included, was renamed or removed, and no new file appeared among
    // them.
    EXPECT_EQ(filesIn(drafts.path()), draftsBefore);
}

TEST(Thumbnailer, TakesAFileAddress) {
    TempDir dir;
    fs::copy_file(fixture("wv_full.wv"), dir.file("my lace.wv"));
    // A file address whose space is percent-encoded as %20, while the file on disk has a real
    // space.
    const std::string uri = "file://" + dir.path() + "/my%20lace.wv";
    ASSERT_EQ(runThumbnailer("-s 64 " + shellQuote(uri) + " " + shellQuote(dir.file("t.png"))), 0);
    EXPECT_GT(pngSize(readFile(dir.file("t.png"))).width, 0u);
}

TEST(Thumbnailer, DamagedOrMissingFileGivesNoPng) {
    TempDir dir;
    for (const char* damaged :
         {"wv_lower_signature.wv", "wpo_truncated.wpo", "des_negative_length.des"})
        fs::copy_file(fixture(damaged), dir.file(damaged));
    for (const char* input : {"wv_lower_signature.wv", "wpo_truncated.wpo",
                              "des_negative_length.des", "missing.wif", "."}) {
        SCOPED_TRACE(input);
        TempDir out;
        std::string err;
        EXPECT_EQ(runThumbnailer(
                      "-s 128 " + shellQuote(dir.file(input)) + " " + shellQuote(out.file("t.png")),
                      &err),
                  1);
        // The error must name the input, except for the directory, where the word "folder" is
        // looked for instead.
        EXPECT_NE(err.find(std::string(input) == "." ? "folder" : input), std::string::npos) << err;
        // Each input gets its own output directory, which must stay empty.
        EXPECT_TRUE(filesIn(out.path()).empty());
    }
}

TEST(Thumbnailer, WrongCommandLineIsRefused) {
    TempDir dir;
    const std::string in = shellQuote(fixture("wv_full.wv"));
    const std::string out = shellQuote(dir.file("t.png"));
    for (const std::string& args : std::vector<std::string>{
             in + " " + out, "-s 0 " + in + " " + out, "-s 12x " + in + " " + out,
             "-s 99999 " + in + " " + out, "-s 128 " + in, "-s"}) {
        SCOPED_TRACE(args);
        std::string err;
        EXPECT_EQ(runThumbnailer(args, &err), 2);
        EXPECT_FALSE(err.empty());
    }
    // Checked once after all cases: none of them wrote t.png.
    EXPECT_TRUE(filesIn(dir.path()).empty());
}

// The largest draft a .WV holds (65535 ends, 65535 picks, every shaft) within
// the memory a file manager gives a thumbnailer.
TEST(Thumbnailer, LargestDraftFitsTheMemoryOfAFileManager) {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer reserves a large shadow region, so the ulimit below would make the run fail
    // for that reason alone.
    GTEST_SKIP() << "AddressSanitizer's shadow memory does not fit an address-space limit";
#endif
    TempDir dir;
    Bytes wv;
    // Writes the header, with 65535 given as both the end count and the pick count.
    wv.text("WV").u8(0).u8(100).u16(65535).u16(65535).u8(32).u8(0).u8(0);
    // Two bytes per end. The first cycles through 1 to 32, so end 31 gets 32 and end 32 gets 1
    // again.
    for (int end = 0; end < 65535; ++end) wv.u8(static_cast<uint8_t>(end % 32 + 1)).u8(1);
    for (int pick = 0; pick < 65535; ++pick)
        wv.i32(static_cast<int32_t>(0x55555555u << (pick % 2))).u8(2);
    writeFile(dir.file("huge.wv"), wv.str());
    std::string err;
    ASSERT_EQ(
        runCommand("ulimit -v 262144 && " + shellQuote(KORVANE_THUMBNAILER_PROGRAM) + " -s 512 " +
                       shellQuote(dir.file("huge.wv")) + " " + shellQuote(dir.file("huge.png")),
                   nullptr, &err),
        0)
        << err;
    const PngSize png = pngSize(readFile(dir.file("huge.png")));
    // The longer side must reach the requested 512, not merely stay within it.
    EXPECT_EQ(std::max(png.width, png.height), 512u);
}

TEST(ThumbnailArguments, FileAddresses) {
    EXPECT_EQ(PathOfInput("/a/b.wv"), "/a/b.wv");
    EXPECT_EQ(PathOfInput("file:///a/b%20c.wv"), "/a/b c.wv");
    // Percent-escapes decode to raw bytes, so %C3%A9 becomes two UTF-8 bytes. The host localhost
    // is accepted like an empty host.
    EXPECT_EQ(PathOfInput("file://localhost/a/%C3%A9.wv"), "/a/\xC3\xA9.wv");
    // A host other than localhost, or an encoded NUL byte, gives an empty path.
    EXPECT_EQ(PathOfInput("file://otherhost/a.wv"), "");
    EXPECT_EQ(PathOfInput("file:///a%00b.wv"), "");
}
