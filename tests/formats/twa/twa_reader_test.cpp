// TempoWeave archives: the WIF file twamain.waf taken out of a ZIP archive
// and read as WIF from other programs; every limit of the archive checked.

#include "formats/twa/twa_reader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "support/draft_views.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

using Ints = std::vector<int>;

// The draft of an archive with a write-up beside it: its UTF-8 title in the
// draft's Windows-1252, its [TW ...] sections skipped, with the option off.
TEST(TwaReader, DraftOfTheArchiveReadsAsWifOfAnotherProgram) {
    TempDir dir;
    const std::string path = dir.file("Rose.TWA");
    writeFile(path, readFile(fixture("twa_tempoweave.twa")));
    ScriptedQuestions questions;
    Host host(questions, nullptr);
    WV_File d(host);
    ASSERT_TRUE(ReadDraft(d, path)) << d.errorString;
    EXPECT_EQ(shaftsOf(d), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(liftsOf(d), (std::vector<int32_t>{0x3, 0x6, 0xC, 0x9}));
    EXPECT_EQ(endColorsOf(d), (Ints{0, 0, 1, 0}));
    EXPECT_EQ(pickColorsOf(d), (Ints{1, 1, 1, 1}));
    EXPECT_EQ(d.palette->Item(2), (ColorData{120, 30, 60}));
    EXPECT_EQ(d.description, "Ros\xE9 twill");
    EXPECT_TRUE(d.losses.empty());
    EXPECT_TRUE(questions.boxes.empty());
    EXPECT_STREQ(FindInputFormat("twa", Options())->imageKey, "TWA");
    EXPECT_FALSE(ReadsWifStrictly(path, Options()));
}

// A stored entry is taken as it is; the entry's name is matched in any case.
TEST(TwaReader, StoredDraftOfAnyLetterCaseReads) {
    WV_File d;
    ASSERT_TRUE(loadTWA(d, fixture("twa_stored.twa"))) << d.errorString;
    EXPECT_EQ(shaftsOf(d), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(d.description, "Ros\xE9 twill");
}

// Each archive that cannot give its draft is refused with a message that
// names what is wrong; nothing is unpacked beyond the limits.
TEST(TwaReader, ArchivesThatCannotGiveTheirDraftAreNamed) {
    TempDir dir;
    writeFile(dir.file("text.twa"), readFile(fixture("wif_draft_library.wif")));
    writeFile(dir.file("empty.twa"), "");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {fixture("twa_no_main.twa"),
         "TWA_NO_MAIN.TWA holds no twamain.waf, the draft of a TempoWeave archive"},
        {fixture("twa_damaged_entry.twa"),
         "twamain.waf in TWA_DAMAGED_ENTRY.TWA is damaged (CRC error)"},
        {fixture("twa_size_lie.twa"), "twamain.waf in TWA_SIZE_LIE.TWA is damaged"},
        {fixture("twa_huge_claim.twa"),
         "twamain.waf in TWA_HUGE_CLAIM.TWA would unpack to 4000000000 bytes; a WIF file "
         "Korvane reads has at most 12582912"},
        {fixture("twa_packed_tight.twa"),
         "twamain.waf in TWA_PACKED_TIGHT.TWA would unpack 2080 bytes to 2097172, more than 200 "
         "times: the archive is damaged"},
        {fixture("twa_encrypted.twa"), "twamain.waf in TWA_ENCRYPTED.TWA is encrypted"},
        {fixture("twa_bzip2.twa"),
         "twamain.waf in TWA_BZIP2.TWA is packed by method 12, which Korvane does not unpack "
         "(only stored or deflated entries)"},
        {fixture("twa_cut_short.twa"),
         "twamain.waf in TWA_CUT_SHORT.TWA is damaged (Compressed data invalid)"},
        {fixture("twa_header_mismatch.twa"),
         "twamain.waf in TWA_HEADER_MISMATCH.TWA is damaged (Zip archive inconsistent)"},
        {dir.file("text.twa"), "TEXT.TWA is not a TempoWeave archive (Not a zip archive)"},
        {dir.file("empty.twa"), "EMPTY.TWA is not a TempoWeave archive (Not a zip archive)"},
        {dir.file("gone.twa"), "GONE.TWA could not be opened."},
    };
    for (const auto& [path, message] : cases) {
        WV_File d;
        EXPECT_FALSE(loadTWA(d, path)) << path;
        EXPECT_EQ(d.errorNumber, 32768) << path;
        EXPECT_EQ(d.errorString, message);
    }
}

// A file the archive cannot be read from gives the file error, as any
// reader's would.
TEST(TwaReader, UnreadableFileGivesItsFileError) {
    WV_File d;
    // A directory named as an archive is no ordinary file: not found.
    TempDir dir;
    std::filesystem::create_directory(dir.file("folder.twa"));
    EXPECT_FALSE(loadTWA(d, dir.file("folder.twa")));
    EXPECT_EQ(d.errorString, "FOLDER.TWA could not be opened.");
}
