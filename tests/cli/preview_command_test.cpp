// korvane-convert's pictures: the PNG written and read back, the preview and
// compare commands with their messages and exit statuses.

#include "cli/preview_command.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "cli/png_output.h"
#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "render/draft_compare.h"
#include "render/draft_renderer.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Reads a PNG file with libpng as 8-bit RGB; width 0 when it is no PNG.
RgbImage readPng(const std::string& path) {
    // libpng's simplified API needs a zeroed struct with its version set before the header read. A
    // failed read returns an empty image, so the caller's size and pixel checks fail.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    // The format is set after the header read, so finish_read converts whatever the file holds to
    // 8-bit RGB, the form the written pixels are compared in.
    png.format = PNG_FORMAT_RGB;
    RgbImage image(static_cast<int>(png.width), static_cast<int>(png.height), Rgb{});
    // A row stride of 0 lets libpng take the stride from the width and format, so rows are packed
    // with no padding. The buffer was sized from the header's width and height.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) return {};
    return image;
}

// Result of one in-process command run: the exit status and the text written to each stream. Tests
// check messages and status without starting a process.
struct Outcome {
    int status = 0;
    std::string out, err;
};

// Runs PreviewCommand with string streams in place of standard output and error. Only the output
// path is set on the request. The default settings carry no draft choice, so a multi-draft file
// gets no draft chosen.
Outcome preview(const std::string& output, const std::string& file, CliSettings settings = {}) {
    std::ostringstream out, err;
    PreviewRequest request;
    request.output = output;
    const int status = PreviewCommand(request, file, settings, out, err);
    return Outcome{status, out.str(), err.str()};
}

// The same for CompareCommand: two inputs, one output picture, default settings.
Outcome compare(const std::string& a, const std::string& b, const std::string& output) {
    std::ostringstream out, err;
    PreviewRequest request;
    request.output = output;
    const int status = CompareCommand(request, a, b, {}, out, err);
    return Outcome{status, out.str(), err.str()};
}

}  // namespace

TEST(PngOutput, WrittenPictureReadsBackPixelForPixel) {
    TempDir dir;
    // Odd sizes and every channel distinct, so a swapped channel or a row
    // stride error shows.
    RgbImage image(7, 3, Rgb{1, 2, 3});
    // The marks sit on the first pixel, the last pixel and the middle one, so a flipped image or
    // rows written in the wrong order move them.
    image.set(0, 0, Rgb{255, 0, 0});
    image.set(6, 2, Rgb{0, 0, 255});
    image.set(3, 1, Rgb{10, 200, 30});
    // WritePng reports success with an empty string and failure with a message, as
    // FailedWriteSaysWhyAndLeavesNoFile shows.
    ASSERT_EQ(WritePng(image, dir.file("p.png")), "");
    const RgbImage back = readPng(dir.file("p.png"));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, image.pixels);

    // A large picture of grid lines over noise: many compressed chunks, rows
    // that repeat the one above and rows that do not.
    RgbImage large(1501, 999, Rgb{255, 255, 255});
    // A fixed seed makes the noise the same on every run. Unsigned arithmetic wraps modulo 2^32,
    // so the generator is well defined.
    uint32_t seed = 12345;
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x) {
            // The seed advances for every pixel, grid pixels too, so no two noisy rows are alike.
            seed = seed * 1103515245u + 12345u;
            // Every eighth row and column is grey. Other rows divisible by 3 get noise from the
            // seed's top bytes, with blue taken from x (truncated to a byte). The remaining rows
            // stay white between grid columns, so they repeat the row above; for example, row 2
            // equals row 1.
            if (y % 8 == 0 || x % 8 == 0)
                large.set(x, y, Rgb{80, 80, 80});
            else if (y % 3 == 0)
                large.set(x, y,
                          Rgb{static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                              static_cast<uint8_t>(x)});
        }
    ASSERT_EQ(WritePng(large, dir.file("large.png")), "");
    EXPECT_EQ(readPng(dir.file("large.png")).pixels, large.pixels);

    // A fine weave where hardly a pixel repeats its neighbour (packed
    // another way than flat cells), and a picture one pixel wide.
    RgbImage fine(640, 480, Rgb{});
    // The seed carries on from the large picture. Each byte, and so every channel, gets the seed's
    // top byte.
    for (uint8_t& v : fine.pixels) {
        seed = seed * 1103515245u + 12345u;
        v = static_cast<uint8_t>(seed >> 24);
    }
    // One pixel wide and 300 high; the single changed pixel at row 150 catches a row lost or
    // duplicated.
    RgbImage narrow(1, 300, Rgb{9, 8, 7});
    narrow.set(0, 150, Rgb{200, 100, 50});
    // Both pictures go to the same path, so the second write must replace the file the first one
    // left.
    for (const RgbImage* picture : {&fine, &narrow}) {
        ASSERT_EQ(WritePng(*picture, dir.file("other.png"), Placement::Replace), "");
        EXPECT_EQ(readPng(dir.file("other.png")).pixels, picture->pixels);
    }
}

TEST(PngOutput, PackedWhileDrawnItIsTheSamePicture) {
    // The picture drawn on its own thread while its rows are packed: cells
    // drawn whole (flat), a cloth reduced to fewer pixels than threads (fine
    // weave), one reduced to a strip, and a draft with no threads at all.
    TempDir dir;
    // The twill fixture covers the case of cells drawn whole.
    WV_File twill;
    ASSERT_TRUE(ReadDraft(twill, fixture("render_twill.wif")));
    // A synthetic draft on 8 shafts. For example, end 12 gets shaft 12 % 7 + 1 = 6 and colour 12 /
    // 5 % 9 = 2. Pick p lifts 0x0F shifted by p % 5, so pick 2 lifts 0x3C (shafts 3 to 6).
    WV_File large;
    large.numHarness = 8;
    large.warp.emplace();
    large.weft.emplace();
    for (int e = 0; e < 3000; ++e)
        large.warp->Add(static_cast<uint8_t>(e % 7 + 1), static_cast<uint8_t>(e / 5 % 9));
    for (int p = 0; p < 2500; ++p)
        large.weft->Add(static_cast<int32_t>(0x0Fu << (p % 5)), static_cast<uint8_t>(p / 3 % 11));
    // The counts are set by hand to match the 3000 ends and 2500 picks just added.
    large.numWarp = 3000;
    large.numWeft = 2500;
    // A default WV_File has no warp or weft; this is the draft with no threads.
    const WV_File empty;
    struct Case {
        const WV_File* draft;
        int width, height;
    } cases[] = {{&twill, 2048, 2048}, {&large, 300, 200}, {&large, 2048, 40}, {&empty, 64, 64}};
    for (const Case& c : cases) {
        RenderOptions options;
        options.maxWidth = c.width;
        options.maxHeight = c.height;
        // The whole picture is drawn in one go with the same options; WriteDraftPng must produce
        // exactly these pixels.
        const RgbImage expected = RenderDraft(*c.draft, options);
        ASSERT_EQ(WriteDraftPng(*c.draft, options, dir.file("drawn.png")), "");
        const RgbImage back = readPng(dir.file("drawn.png"));
        EXPECT_EQ(back.width, expected.width);
        EXPECT_EQ(back.height, expected.height);
        // The size is printed so a failure names its case.
        EXPECT_EQ(back.pixels, expected.pixels) << c.width << " x " << c.height;
    }
}

TEST(PngOutput, FailedWriteSaysWhyAndLeavesNoFile) {
    TempDir dir;
    const RgbImage image(2, 2, Rgb{});
    // A regular file named plain makes plain/p.png a path whose parent is no directory.
    writeFile(dir.file("plain"), "x");
    EXPECT_EQ(WritePng(image, dir.file("plain/p.png")), "Path not found");
    // On Linux, writes to /dev/full fail as if the disk were full.
    EXPECT_EQ(WritePng(image, "/dev/full"), "Disk full");
    // A default RgbImage has no pixels and cannot be encoded. The check below shows no partial
    // file is left behind.
    EXPECT_EQ(WritePng(RgbImage{}, dir.file("empty.png")),
              "the picture could not be encoded as PNG");
    EXPECT_FALSE(fileExists(dir.file("empty.png")));
}

TEST(PreviewCommand, WritesTheDraftsPicture) {
    TempDir dir;
    // The output path comes before the input, as on the command line.
    const Outcome run = preview(dir.file("twill.png"), fixture("render_twill.wif"));
    ASSERT_EQ(run.status, 0) << run.err;
    // On success one line reports input -> output on standard output.
    EXPECT_EQ(run.out, fixture("render_twill.wif") + " -> " + dir.file("twill.png") + "\n");
    EXPECT_EQ(run.err, "");
    WV_File d;
    ASSERT_TRUE(ReadDraft(d, fixture("render_twill.wif")));
    // Drawn with default render options, the size the preview command must produce.
    const RgbImage expected = RenderDraft(d);
    const RgbImage back = readPng(dir.file("twill.png"));
    EXPECT_EQ(back.width, expected.width);
    EXPECT_EQ(back.height, expected.height);
    // EXPECT_TRUE keeps a failure from printing both whole pixel vectors.
    EXPECT_TRUE(back.pixels == expected.pixels);
}

TEST(PreviewCommand, ChoosesTheDraftOfADesFile) {
    TempDir dir;
    // Drafts are chosen by number from 1; draft 2 and draft 3 of the same file must give different
    // pictures.
    CliSettings second;
    second.draft = 2;
    CliSettings third;
    third.draft = 3;
    ASSERT_EQ(preview(dir.file("2.png"), fixture("des_three_drafts.des"), second).status, 0);
    ASSERT_EQ(preview(dir.file("3.png"), fixture("des_three_drafts.des"), third).status, 0);
    // Draft 3 is a lift plan on 12 shafts, draft 2 has 2 ends: other pictures.
    EXPECT_NE(readPng(dir.file("2.png")).pixels, readPng(dir.file("3.png")).pixels);

    // Without --draft the drafts are listed and nothing is written.
    const Outcome run = preview(dir.file("none.png"), fixture("des_three_drafts.des"));
    // A file of several drafts with no draft chosen fails with status 1. The message lists the
    // count, and no output file is created.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("the file holds 3 drafts; choose one with --draft N"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fileExists(dir.file("none.png")));
}

TEST(PreviewCommand, FailuresNameTheFile) {
    TempDir dir;
    // plain is a regular file, so plain/a.png cannot be created. short.wv holds only two bytes.
    writeFile(dir.file("plain"), "x");
    writeFile(dir.file("notes.txt"), "x");
    writeFile(dir.file("short.wv"), "WV");
    const std::string twill = fixture("render_twill.wif");
    struct Case {
        std::string output, input, message;
    } cases[] = {
        {dir.file("a.png"), dir.file("missing.wv"),
         "korvane-convert: " + dir.file("missing.wv") + ": MISSING.WV could not be opened.\n"},
        {dir.file("a.png"), dir.file("short.wv"),
         "korvane-convert: " + dir.file("short.wv") + ": Not a valid WV file\n"},
        {dir.file("a.png"), dir.file("notes.txt"),
         "korvane-convert: " + dir.file("notes.txt") + ": " +
             UnsupportedFormatText(dir.file("notes.txt")) + "\n"},
        {dir.file("plain/a.png"), twill,
         "korvane-convert: " + dir.file("plain/a.png") + ": Path not found\n"},
    };
    // Each failure has status 1, nothing on standard output, and exactly one error line prefixed
    // with the program name and the failing path.
    for (const Case& c : cases) {
        const Outcome run = preview(c.output, c.input);
        EXPECT_EQ(run.status, 1) << c.input;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
    // No case leaves a.png behind, not even the ones whose input failed to read.
    EXPECT_FALSE(fileExists(dir.file("a.png")));
}

TEST(CompareCommand, WritesThreePanelsAndSaysWhetherTheClothDiffers) {
    TempDir dir;
    // The twill through .WV and back is the same cloth; with one end moved
    // to another shaft it is not.
    WV_File d;
    ASSERT_TRUE(ReadDraft(d, fixture("render_twill.wif")));
    // Writing the twill to .WV unchanged gives the same-cloth case. Item numbers start at 1, so
    // the next line moves the first end to shaft 2.
    ASSERT_TRUE(d.saveWV1(dir.file("same.wv")));
    d.warp->Item(1).harness = 2;
    ASSERT_TRUE(d.saveWV1(dir.file("moved.wv")));
    // Colours of two palettes a level apart, as a conversion rounds them.
    WV_File navy, rounded;
    // Both drafts get a fresh palette where one entry differs only in blue, 98 against 97.
    // hasColorPalette is set so the palette goes into the saved file.
    for (auto [draft, blue] : {std::pair{&navy, 98}, std::pair{&rounded, 97}}) {
        ASSERT_TRUE(ReadDraft(*draft, fixture("render_twill.wif")));
        draft->palette.emplace();
        draft->hasColorPalette = true;
        draft->palette->Item(kDefaultEndColor + 1) = ColorData{8, 33, static_cast<uint8_t>(blue)};
    }
    ASSERT_TRUE(navy.saveWV1(dir.file("navy.wv")));
    ASSERT_TRUE(rounded.saveWV1(dir.file("rounded.wv")));

    const std::string twill = fixture("render_twill.wif");
    Outcome run = compare(twill, dir.file("same.wv"), dir.file("same.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Identical cloth gives a fixed message after the usual "inputs -> output" form.
    EXPECT_EQ(run.out, twill + ", " + dir.file("same.wv") + " -> " + dir.file("same.png") +
                           ": the cloth is the same\n");
    run = compare(twill, dir.file("moved.wv"), dir.file("moved.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Moving one end is reported as a difference, with the place after "differs at".
    EXPECT_NE(run.out.find(": the cloth differs at "), std::string::npos) << run.out;
    run = compare(dir.file("navy.wv"), dir.file("rounded.wv"), dir.file("rounded.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    // Colours that are one level apart count as the same cloth, with the largest rounding
    // reported.
    EXPECT_NE(run.out.find(": same cloth; colours rounded by at most 1 level\n"), std::string::npos)
        << run.out;

    WV_File a, b;
    ASSERT_TRUE(ReadDraft(a, twill));
    ASSERT_TRUE(ReadDraft(b, dir.file("moved.wv")));
    // The written picture must equal RenderComparison of the same two drafts read back, the twill
    // and the moved .WV.
    const Comparison expected = RenderComparison(a, b);
    const RgbImage back = readPng(dir.file("moved.png"));
    EXPECT_EQ(back.width, expected.image.width);
    EXPECT_TRUE(back.pixels == expected.image.pixels);

    // A failing second input is named; no picture is written.
    run = compare(twill, dir.file("gone.wif"), dir.file("gone.png"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "korvane-convert: " + dir.file("gone.wif") + ": " +
                           "GONE.WIF could not be opened.\n");
    EXPECT_FALSE(fileExists(dir.file("gone.png")));
}

// The pictures through korvane-convert itself: the PNG signature on disk, an
// SVG picture, and the exit status of a failure.
TEST(PreviewCommand, KorvaneConvertDrawsAndCompares) {
    TempDir dir;
    const std::string png = dir.file("twill.png");
    const std::string twill = fixture("render_twill.wif");
    std::string out, err;
    // runCommand runs through a shell, so each path is quoted with shellQuote. It returns the exit
    // status and captures both streams.
    ASSERT_EQ(runCommand(std::string(KORVANE_CONVERT) + " --preview " + shellQuote(png) + " " +
                             shellQuote(twill),
                         &out, &err),
              0)
        << err;
    // The first eight bytes must be the PNG signature.
    EXPECT_EQ(readFile(png).substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // A name ending in .svg (any letter case) gives SVG.
    const std::string svg = dir.file("twill.SVG");
    ASSERT_EQ(runCommand(std::string(KORVANE_CONVERT) + " --preview " + shellQuote(svg) + " " +
                             shellQuote(twill),
                         &out, &err),
              0)
        << err;
    const std::string text = readFile(svg);
    // rfind with position 0 matches only at the start, so this checks that the text begins with
    // the XML declaration.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u);
    EXPECT_NE(text.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    // The SVG title is the input's file name without its directory.
    EXPECT_NE(text.find("<title>render_twill.wif</title>"), std::string::npos);

    const std::string diff = dir.file("diff.png");
    // For --compare the picture's path comes after the two inputs. Comparing a file with itself
    // must report the same cloth.
    ASSERT_EQ(runCommand(std::string(KORVANE_CONVERT) + " --compare " + shellQuote(twill) + " " +
                             shellQuote(twill) + " " + shellQuote(diff),
                         &out, &err),
              0)
        << err;
    EXPECT_NE(out.find("the cloth is the same"), std::string::npos) << out;
    // A missing input ends the program with exit status 1, and the error names the file.
    EXPECT_EQ(runCommand(std::string(KORVANE_CONVERT) + " --preview " + shellQuote(png) + " " +
                             shellQuote(dir.file("missing.wv")),
                         &out, &err),
              1);
    EXPECT_NE(err.find("missing.wv"), std::string::npos) << err;
}

// A picture follows the conversion's output rules: it never replaces a draft
// the run reads (under any name, a companion too), a read-only file, or an
// existing file without --overwrite, and never writes into a FIFO or through
// a link to a device.
TEST(PreviewCommand, ThePictureNeverReplacesWhatItShouldNot) {
    TempDir dir;
    // Four copies of the twill: a draft to read, a second input, a read-only file and an existing
    // picture.
    for (const char* name : {"LACE.WIF", "B.WIF", "KEEP.WIF", "OLD.png"})
        writeFile(dir.file(name), readFile(fixture("render_twill.wif")));
    // A lace draft split over A.PWA and a.pcl. The third case shows the lower-case a.pcl counts as
    // a draft read with A.PWA, even under --overwrite.
    writeFile(dir.file("A.PWA"), readFile(fixture("pat5_lace.pwa")));
    writeFile(dir.file("a.pcl"), readFile(fixture("pat5_lace.pcl")));
    ::chmod(dir.file("KEEP.WIF").c_str(), 0444);
    ::mkfifo(dir.file("fifo.png").c_str(), 0644);
    // One link leads to a device. The other points at a path that does not exist.
    std::filesystem::create_symlink("/dev/null", dir.file("null.png"));
    std::filesystem::create_symlink(dir.file("nowhere"), dir.file("dangling.png"));
    // k starts each command. q quotes a path and adds a space, so arguments can be joined straight
    // on.
    const std::string k = shellQuote(KORVANE_CONVERT) + " ";
    auto q = [&](const char* name) { return shellQuote(dir.file(name)) + " "; };
    struct Case {
        std::string args;
        int status;
        std::string message;  // after the picture's path
        // The file whose first eight bytes must still match its source after the run; nullptr
        // where there is no file to check, as with the dangling link.
        const char* untouched;
    };
    const std::string notReplaced =
        ": already exists; not replaced (use --overwrite to replace it)";
    // Read inputs are refused even with --overwrite, including an output equal to the compare's
    // second input. A dangling link counts as an existing file. A read-only file fails with the
    // system's message. --no-clobber keeps the file and exits with 0.
    const Case cases[] = {
        {"--preview " + q("LACE.WIF") + q("LACE.WIF"), 1,
         ": is a draft this run reads: not replaced", "LACE.WIF"},
        {"--overwrite --compare " + q("LACE.WIF") + q("B.WIF") + q("B.WIF"), 1,
         ": is a draft this run reads: not replaced", "B.WIF"},
        {"--overwrite --preview " + q("a.pcl") + q("A.PWA"), 1,
         ": is a draft this run reads: not replaced", "a.pcl"},
        {"--preview " + q("OLD.png") + q("LACE.WIF"), 1, notReplaced, "OLD.png"},
        {"--preview " + q("dangling.png") + q("LACE.WIF"), 1, notReplaced, nullptr},
        {"--overwrite --preview " + q("KEEP.WIF") + q("LACE.WIF"), 1,
         ": cannot be replaced: Permission denied", "KEEP.WIF"},
        {"-n --preview " + q("OLD.png") + q("LACE.WIF"), 0, ": already exists; kept (--no-clobber)",
         "OLD.png"},
    };
    for (const Case& c : cases) {
        std::string out, err;
        EXPECT_EQ(runCommand(k + c.args, &out, &err), c.status) << c.args << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << c.args << "\n" << err;
        // The source is chosen by the first letter: a.pcl came from the lace .pcl fixture, every
        // other file from the twill.
        if (c.untouched) {
            EXPECT_EQ(
                readFile(dir.file(c.untouched)).substr(0, 8),
                readFile(fixture(c.untouched[0] == 'a' ? "pat5_lace.pcl" : "render_twill.wif"))
                    .substr(0, 8))
                << c.args;
        }
    }
    // --overwrite does not let the picture go into a FIFO or through a link to a device.
    for (const char* special : {"fifo.png", "null.png"}) {
        std::string err;
        EXPECT_EQ(
            runCommand(k + "--overwrite --preview " + q(special) + q("LACE.WIF"), nullptr, &err),
            1);
        EXPECT_NE(err.find("not a file but a device, FIFO or socket"), std::string::npos) << err;
    }
    // The special files are left as they were: the FIFO and both links remain.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("fifo.png")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("null.png")));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("dangling.png")));

    // With --overwrite an ordinary existing file is replaced by a PNG.
    ASSERT_EQ(runCommand(k + "--overwrite --preview " + q("OLD.png") + q("LACE.WIF")), 0);
    EXPECT_EQ(readFile(dir.file("OLD.png")).substr(0, 4), "\x89PNG");
    // Overwriting the dangling link replaces the link itself with a file. Its target is never
    // created, so the write does not follow the link.
    ASSERT_EQ(runCommand(k + "--overwrite --preview " + q("dangling.png") + q("LACE.WIF")), 0);
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("dangling.png")));
    EXPECT_FALSE(fileExists(dir.file("nowhere")));
}
