// PixeLoom .plm files: WIF text with PixeLoom's own sections and comments,
// read as WIF from other programs whatever the option says.

#include "formats/plm/plm_reader.h"

#include <gtest/gtest.h>

#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "support/draft_views.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

using Ints = std::vector<int>;

// Its private sections and the comments that mark parts of the pattern are
// skipped; its own date does not refuse it, with the option off as on.
TEST(PlmReader, PixeLoomFileReadsAsWifOfAnotherProgram) {
    for (const bool compat : {false, true}) {
        TempDir dir;
        const std::string path = dir.file("Point twill.PLM");
        writeFile(path, readFile(fixture("plm_pixeloom.plm")));
        ScriptedQuestions questions;
        Host host(questions, nullptr);
        host.options.WifReadCompat = compat;
        WV_File d(host);
        ASSERT_TRUE(ReadDraft(d, path)) << d.errorString;
        EXPECT_EQ(shaftsOf(d), (Ints{1, 2, 3, 4, 3, 2}));
        EXPECT_EQ(liftsOf(d), (std::vector<int32_t>{0x3, 0x6, 0xC, 0x9, 0x3}));
        EXPECT_TRUE(d.hasTieUp);
        EXPECT_EQ(endColorsOf(d), (Ints{0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(pickColorsOf(d), (Ints{0, 0, 0, 1, 1}));
        EXPECT_EQ(d.palette->Item(2), (ColorData{30, 60, 140}));
        EXPECT_TRUE(d.losses.empty());
        EXPECT_TRUE(questions.boxes.empty());
    }
    const InputFormat* plm = FindInputFormat("plm", Options());
    ASSERT_NE(plm, nullptr);
    EXPECT_STREQ(plm->imageKey, "PLM");
    EXPECT_FALSE(ReadsWifStrictly("a.plm", Options()));

    // The same text as a .wif file is refused by the standard reader.
    TempDir dir;
    writeFile(dir.file("a.wif"), readFile(fixture("plm_pixeloom.plm")));
    WV_File strict;
    EXPECT_FALSE(ReadDraft(strict, dir.file("a.wif")));
    EXPECT_EQ(strict.errorString, "Incorrect WIF Version");
}

// What cannot be read is named as for any WIF file of another program.
TEST(PlmReader, FailuresAreNamed) {
    TempDir dir;
    writeFile(dir.file("v2.plm"), "[WIF]\nVersion=2.0\n");
    WV_File d;
    EXPECT_FALSE(loadPLM(d, dir.file("v2.plm")));
    EXPECT_EQ(d.errorString, "[WIF] Version=2.0: Korvane reads WIF 1.x only");
    WV_File missing;
    EXPECT_FALSE(loadPLM(missing, dir.file("gone.plm")));
    EXPECT_EQ(missing.errorString, "GONE.PLM could not be opened.");
}
