// The output filename dialog's logic: proposal, list, typing, picking, OK.

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/output_filename_model.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

using Names = std::vector<std::string>;

TEST(OutputFilename, ProposesTheBaseNameAndListsFilesOfTheFormat) {
    TempDir dir;
    writeFile(dir.file("lace.des"), "x");
    writeFile(dir.file("TWILL.DES"), "x");
    writeFile(dir.file("other.wif"), "x");
    writeFile(dir.file(".hidden.des"), "x");
    std::filesystem::create_directory(dir.file("folder.des"));
    ScriptedBatchQuestions q;
    OutputFilenameModel dialog(dir.file("LACE.DES"), q);
    EXPECT_EQ(dialog.text(), "LACE");
    EXPECT_EQ(dialog.directory(), dir.path() + "/");
    EXPECT_EQ(dialog.extension(), "DES");
    EXPECT_EQ(dialog.imageKey(), "DES");
    // Only regular, non-hidden files whose extension matches "DES" in any case are listed;
    // other.wif, .hidden.des and the folder are left out. The order is case-sensitive, and 'T'
    // (84) comes before 'l' (108).
    EXPECT_EQ(dialog.existingFiles(), (Names{"TWILL.DES", "lace.des"}));
    EXPECT_FALSE(dialog.boolCanceled());

    // pickFiles takes indexes into existingFiles(); index 1 is "lace.des", so its stem replaces
    // the text.
    dialog.pickFiles({1});
    EXPECT_EQ(dialog.text(), "lace");  // as stored
    dialog.pickFiles({});
    // An empty pick leaves the text unchanged.
    EXPECT_EQ(dialog.text(), "lace");
    dialog.pickFiles({1, 0});  // the first in list order wins
    EXPECT_EQ(dialog.text(), "TWILL");
    EXPECT_TRUE(dialog.ok());
    EXPECT_EQ(dialog.result(), "TWILL.DES");
    EXPECT_TRUE(q.boxes.empty());
}

TEST(OutputFilename, OkCutsTheLastExtension) {
    struct Case {
        const char* proposed;
        const char* typed;  // nullptr: keep the proposal
        const char* result;
    };
    const Case cases[] = {
        {"/out/LACE.DES", "TWILL2.WIF", "TWILL2.DES"},
        {"/out/MY.LACE.DES", nullptr, "MY.DES"},
        {"/out/MY.LACE.DES", "MY.LACE.", "MY.LACE.DES"},
        {"/out/LACE.DES", nullptr, "LACE.DES"},
        {"/out/lace.WIF", "a b", "a b.WIF"},
    };
    for (const Case& c : cases) {
        ScriptedBatchQuestions q;
        // ok cuts the text at its last dot and appends the proposal's extension: "TWILL2.WIF"
        // becomes "TWILL2.DES", and "MY.LACE." becomes "MY.LACE.DES".
        OutputFilenameModel dialog(c.proposed, q);
        if (c.typed) dialog.setText(c.typed);
        EXPECT_TRUE(dialog.ok()) << c.proposed;
        EXPECT_EQ(dialog.result(), c.result) << c.proposed;
    }
}

TEST(OutputFilename, AnEmptyNameWarnsAndStaysOpen) {
    for (const char* typed : {"", ".des"}) {
        ScriptedBatchQuestions q;
        OutputFilenameModel dialog("/out/LACE.DES", q);
        dialog.setText(typed);
        // Both "" and ".des" leave an empty name after the cut, so ok warns, clears the text and
        // keeps the dialog shown; a later "X" then succeeds.
        EXPECT_FALSE(dialog.ok());
        EXPECT_FALSE(dialog.hidden());
        EXPECT_EQ(dialog.text(), "");
        ASSERT_EQ(q.boxes.size(), 1u);
        EXPECT_EQ(q.boxes[0].text, "You must enter a filename.");
        EXPECT_EQ(q.boxes[0].title, "Korvane");
        EXPECT_EQ(q.boxes[0].icon, MsgIcon::Warning);
        EXPECT_EQ(q.boxes[0].helpContext, 0);
        dialog.setText("X");
        EXPECT_TRUE(dialog.ok());
        EXPECT_EQ(dialog.result(), "X.DES");
    }
}

TEST(OutputFilename, RefusedCharactersAreSwallowed) {
    ScriptedBatchQuestions q;
    OutputFilenameModel dialog("/out/LACE.DES", q);
    dialog.setText("");
    // Each of these nine characters is refused by typeCharacter and does not reach the text.
    for (char c : std::string("\"*/:<>?\\|")) EXPECT_FALSE(dialog.typeCharacter(c)) << c;
    for (char c : std::string("A.b -_'")) EXPECT_TRUE(dialog.typeCharacter(c)) << c;
    EXPECT_EQ(dialog.text(), "A.b -_'");
    dialog.setText("a:b");  // pasted text is not filtered
    EXPECT_EQ(dialog.text(), "a:b");
}

TEST(OutputFilename, CancelGivesNothingAndTheNextQuestionStartsFresh) {
    TempDir dir;
    writeFile(dir.file("A.WIF"), "x");
    ScriptedBatchQuestions q;
    q.filenameScripts.push_back([](OutputFilenameModel& d) {
        d.setText("OTHER");
        d.cancel();
    });
    // A canceled dialog yields "" even though text was typed.
    EXPECT_EQ(AskOutputFilename(dir.file("LACE.WIF"), q), "");
    writeFile(dir.file("B.WIF"), "x");
    Names listed;
    q.filenameScripts.push_back([&listed](OutputFilenameModel& d) {
        listed = d.existingFiles();
        EXPECT_FALSE(d.boolCanceled());
        d.ok();
    });
    // The second call reads the directory again, so it lists B.WIF, starts with the canceled flag
    // clear, and proposes "LACE" again.
    EXPECT_EQ(AskOutputFilename(dir.file("LACE.WIF"), q), "LACE.WIF");
    EXPECT_EQ(listed, (Names{"A.WIF", "B.WIF"}));
    EXPECT_EQ(q.filenamesProposed, (Names{"LACE", "LACE"}));
}
