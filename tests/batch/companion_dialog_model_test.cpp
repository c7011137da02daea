// The Patternland companion-file dialogs: finding the files, the row rules,
// browsing, OK and Cancel.

#include <gtest/gtest.h>

#include "batch/companion_dialog_model.h"
#include "batch/settings.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// What a row shows in place of a name when no companion was found or a ticked row was left empty.
constexpr const char* kNone = "No matching file found";
// Row indices of the Pat5 dialog; the PTL dialog has a single row 0.
constexpr int kWeft = 0, kColor = 1, kTitle = 2;

// Each test gets its own temporary folder, default options and scripted questions, and reads the
// model's effects back through f.options and f.q.
struct Pat5Fixture {
    TempDir dir;
    Options options;
    ScriptedBatchQuestions q;
    CompanionDialogModel dialog{CompanionDialogKind::Pat5, options, q};
};

// An answer carrying only an outcome and no paths.
FileDialogAnswer withOutcome(FileDialogAnswer::Outcome outcome) {
    FileDialogAnswer a;
    a.outcome = outcome;
    return a;
}

}  // namespace

// Three companions exist in differing letter cases and are all found; the dot-prefixed palette is
// not, so the colour row keeps the placeholder, unticked.
TEST(CompanionDialog, FindsCompanionsInAnyLetterCase) {
    Pat5Fixture f;
    writeFile(f.dir.file("LACE.PWA"), "");
    writeFile(f.dir.file("Lace.pwe"), "");
    writeFile(f.dir.file("lace.ptl"), "");
    writeFile(f.dir.file(".lace.pcl"), "");  // hidden: not found
    // The input is a PWA, so the first row is the weft and the companions are looked for by the
    // input's base name.
    f.dialog.SetupForm(f.dir.file("LACE.PWA"));

    EXPECT_EQ(f.dialog.caption(), "Confirm Patternland Files");
    EXPECT_EQ(f.dialog.message1(),
              "Patternland can save the warp, weft, color palette and weaving title information "
              "in separate files.  ");
    EXPECT_EQ(f.dialog.message2(),
              "Korvane has found the following files that appear to go with LACE.PWA. Please "
              "confirm that you want these files used while converting.");
    // Help context of the Pat5 dialog; the PTL dialog uses 1013.
    EXPECT_EQ(f.dialog.helpContext(), 1004);
    EXPECT_EQ(f.dialog.row(kWeft).caption, "&Weft");
    EXPECT_EQ(f.dialog.row(kWeft).kind, "PWE");
    EXPECT_EQ(f.dialog.row(kWeft).text, f.dir.file("Lace.pwe"));
    EXPECT_TRUE(f.dialog.row(kWeft).checked);
    EXPECT_EQ(f.dialog.row(kColor).caption, "&Color: ");
    EXPECT_EQ(f.dialog.row(kColor).text, kNone);
    EXPECT_FALSE(f.dialog.row(kColor).checked);
    EXPECT_EQ(f.dialog.row(kTitle).caption, "&Title: ");
    EXPECT_EQ(f.dialog.row(kTitle).text, f.dir.file("lace.ptl"));

    // After activate, a row's text field is enabled only while the row is ticked.
    f.dialog.activate();
    EXPECT_TRUE(f.dialog.row(kWeft).enabled);
    EXPECT_FALSE(f.dialog.row(kColor).enabled);
    // With every ticked row naming an existing file, ok() succeeds and hides the dialog, copying
    // the ticked names into strPWEName and its siblings and leaving strPCLName empty for the
    // unticked colour row.
    EXPECT_TRUE(f.dialog.ok());
    EXPECT_TRUE(f.dialog.hidden());
    EXPECT_EQ(f.dialog.strPWAName, f.dir.file("LACE.PWA"));
    EXPECT_EQ(f.dialog.strPWEName, f.dir.file("Lace.pwe"));
    EXPECT_EQ(f.dialog.strPCLName, "");
    EXPECT_EQ(f.dialog.strPTLName, f.dir.file("lace.ptl"));
    EXPECT_FALSE(f.dialog.boolCanceled);
    // Without the don't-ask box the prompt option stays on, and no message box was shown.
    EXPECT_TRUE(f.options.PromptForPat5Files);
    EXPECT_TRUE(f.q.boxes.empty());
}

// For MY.LACE.pwe only the last dot starts the extension, so the warp found is MY.LACE.PWA, not
// MY.PWA, and the message names the input in capitals.
TEST(CompanionDialog, WeftInputAsksForTheWarpAndDotsStayInTheBaseName) {
    Pat5Fixture f;
    writeFile(f.dir.file("MY.LACE.PWA"), "");
    writeFile(f.dir.file("MY.PWA"), "");
    f.dialog.SetupForm(f.dir.file("MY.LACE.pwe"));
    EXPECT_EQ(f.dialog.row(kWeft).caption, "&Warp");
    EXPECT_EQ(f.dialog.row(kWeft).text, f.dir.file("MY.LACE.PWA"));
    EXPECT_NE(f.dialog.message2().find(" go with MY.LACE.PWE. "), std::string::npos);
    f.dialog.activate();
    // The browse request is checked and then cancelled, leaving the row as found.
    f.q.fileAnswers.push_back(withOutcome(FileDialogAnswer::Outcome::Canceled));
    f.dialog.browse(kWeft);
    ASSERT_EQ(f.q.fileRequests.size(), 1u);
    EXPECT_EQ(f.q.fileRequests[0].title, "Select PWA file");
    EXPECT_EQ(f.q.fileRequests[0].filter, "Patternland 5.x Warp (*.PWA)|*.PWA|All Files (*.*)|*.*");
    EXPECT_EQ(f.q.fileRequests[0].defaultExt, "PWA");
    // The browse dialog starts at the row's current name.
    EXPECT_EQ(f.q.fileRequests[0].fileName, f.dir.file("MY.LACE.PWA"));
    EXPECT_FALSE(f.q.fileRequests[0].multiSelect);

    // Not shown: the found companions are used as they are.
    f.dialog.AssignFiles();
    // AssignFiles takes the input itself and the companions as found.
    EXPECT_EQ(f.dialog.strPWEName, f.dir.file("MY.LACE.pwe"));
    EXPECT_EQ(f.dialog.strPWAName, f.dir.file("MY.LACE.PWA"));
}

// A placeholder row ticked by the user is cleared for typing; moving focus out of the row while
// its text is still empty unticks it and brings the placeholder back.
TEST(CompanionDialog, TickingAPlaceholderRowAndLeavingItEmpty) {
    Pat5Fixture f;
    writeFile(f.dir.file("a.pwe"), "");
    f.dialog.SetupForm(f.dir.file("a.pwa"));
    f.dialog.activate();
    // The user clicks the palette box: it gets the focus, then its tick.
    f.dialog.focus(CompanionControl::RowCheck, kColor);
    f.dialog.setChecked(kColor, true);
    EXPECT_EQ(f.dialog.row(kColor).text, "");
    EXPECT_TRUE(f.dialog.row(kColor).enabled);
    // Ticking moves focus to that row's text with all of it selected.
    EXPECT_EQ(f.dialog.focusedControl(), CompanionControl::RowText);
    EXPECT_EQ(f.dialog.focusedRow(), kColor);
    EXPECT_TRUE(f.dialog.wholeTextSelected());
    // Controls of the same row keep it.
    f.dialog.focus(CompanionControl::RowBrowse, kColor);
    EXPECT_TRUE(f.dialog.row(kColor).checked);
    // Any control outside the row unticks it and brings the placeholder back.
    f.dialog.focus(CompanionControl::RowText, kTitle);
    EXPECT_FALSE(f.dialog.row(kColor).checked);
    EXPECT_EQ(f.dialog.row(kColor).text, kNone);
    EXPECT_FALSE(f.dialog.row(kColor).enabled);
    EXPECT_TRUE(f.dialog.row(kWeft).checked);  // rows with a name keep their tick

    // The same through OK, a control of no row.
    f.dialog.setChecked(kTitle, true);
    // OK belongs to no row, so focusing it applies the same rule to the title row.
    f.dialog.focus(CompanionControl::OK);
    EXPECT_FALSE(f.dialog.row(kTitle).checked);
    EXPECT_EQ(f.dialog.row(kTitle).text, kNone);
}

// Unticking keeps a found name, greyed out, instead of clearing it; ticking again enables it
// unchanged, and ok() hands over only ticked rows.
TEST(CompanionDialog, UntickingKeepsTheNameAndOnlyTickedRowsCount) {
    Pat5Fixture f;
    writeFile(f.dir.file("a.pwe"), "");
    writeFile(f.dir.file("a.pcl"), "");
    f.dialog.SetupForm(f.dir.file("a.pwa"));
    f.dialog.activate();
    f.dialog.setChecked(kColor, false);
    EXPECT_EQ(f.dialog.row(kColor).text, f.dir.file("a.pcl"));
    EXPECT_FALSE(f.dialog.row(kColor).enabled);
    f.dialog.setChecked(kColor, true);
    EXPECT_EQ(f.dialog.row(kColor).text, f.dir.file("a.pcl"));
    EXPECT_TRUE(f.dialog.row(kColor).enabled);
    f.dialog.setChecked(kWeft, false);
    EXPECT_TRUE(f.dialog.ok());
    EXPECT_EQ(f.dialog.strPWEName, "");
    EXPECT_EQ(f.dialog.strPCLName, f.dir.file("a.pcl"));
}

// Each browse outcome on the colour row, with a fresh fixture per case: only a chosen file with
// the PCL extension replaces the placeholder and ticks the row, and the three failing outcomes
// each show one warning box with their own help context.
TEST(CompanionDialog, BrowsingOutcomes) {
    struct Case {
        const char* name;
        FileDialogAnswer answer;
        const char* boxText;  // nullptr: no box
        int boxHelp;
        bool keepsPlaceholder;
    };
    const Case cases[] = {
        {"cancel", withOutcome(FileDialogAnswer::Outcome::Canceled), nullptr, 0, true},
        {"other extension", chosen({"/w/x.txt"}), "You must select a PCL file.", 0, true},
        {"too long", withOutcome(FileDialogAnswer::Outcome::NamesTooLong),
         "Error: Korvane cannot load a file from a directory where the path & filename are over "
         "2000 characters long. ",
         3005, true},
        {"failed", withOutcome(FileDialogAnswer::Outcome::Failed),
         "Error: An unknown error occoured while trying to select the file.", 3002, true},
        {"chosen", chosen({"/w/Other.pcl"}), nullptr, 0, false},
    };
    for (const Case& c : cases) {
        Pat5Fixture f;
        f.dialog.SetupForm(f.dir.file("a.pwa"));
        f.dialog.activate();
        f.q.fileAnswers.push_back(c.answer);
        f.dialog.focus(CompanionControl::RowBrowse, kColor);
        f.dialog.browse(kColor);
        EXPECT_EQ(f.q.fileRequests.at(0).title, "Select PCL file") << c.name;
        // Focusing Browse on the placeholder row already emptied its text, so the request carries
        // no file name.
        EXPECT_EQ(f.q.fileRequests.at(0).fileName, "") << c.name;  // the placeholder gave way
        // ... and the dialog opens in the input's folder.
        EXPECT_EQ(f.q.fileRequests.at(0).directory, f.dir.path() + "/") << c.name;
        EXPECT_EQ(f.q.fileRequests.at(0).filter,
                  "Patternland 5.x Color Palette (*.PCL)|*.PCL|All Files (*.*)|*.*");
        if (c.boxText) {
            ASSERT_EQ(f.q.boxes.size(), 1u) << c.name;
            EXPECT_EQ(f.q.boxes[0].text, c.boxText);
            EXPECT_EQ(f.q.boxes[0].title, "Korvane");
            EXPECT_EQ(f.q.boxes[0].icon, MsgIcon::Warning);
            EXPECT_EQ(f.q.boxes[0].helpContext, c.boxHelp);
        } else {
            EXPECT_TRUE(f.q.boxes.empty()) << c.name;
        }
        EXPECT_EQ(f.dialog.row(kColor).checked, !c.keepsPlaceholder) << c.name;
        EXPECT_EQ(f.dialog.row(kColor).text, c.keepsPlaceholder ? kNone : "/w/Other.pcl") << c.name;
    }
}

// A ticked row naming a missing file: ok() refuses, stays open, warns once and puts focus back on
// that row's text, yet the don't-ask choice is already written to the options.
TEST(CompanionDialog, OkWritesTheOptionFirstAndRefusesAMissingFile) {
    Pat5Fixture f;
    writeFile(f.dir.file("a.pwe"), "");
    f.dialog.SetupForm(f.dir.file("a.pwa"));
    f.dialog.activate();
    f.dialog.setDontAsk(true);
    f.dialog.setChecked(kTitle, true);
    f.dialog.setText(kTitle, f.dir.file("gone.ptl"));
    EXPECT_FALSE(f.dialog.ok());
    EXPECT_FALSE(f.dialog.hidden());
    EXPECT_FALSE(f.options.PromptForPat5Files);
    ASSERT_EQ(f.q.boxes.size(), 1u);
    EXPECT_EQ(f.q.boxes[0].text, "\"" + f.dir.file("gone.ptl") +
                                     "\" does not exist or cannot be opened.\rPlease select a "
                                     "different file.");
    EXPECT_EQ(f.q.boxes[0].title, "File not found");
    EXPECT_EQ(f.q.boxes[0].icon, MsgIcon::Warning);
    EXPECT_EQ(f.dialog.focusedControl(), CompanionControl::RowText);
    EXPECT_EQ(f.dialog.focusedRow(), kTitle);
    // Nothing is assigned while ok() fails.
    EXPECT_EQ(f.dialog.strPTLName, "");

    // Cancel afterwards does not undo the option and empties every member.
    f.dialog.cancel();
    EXPECT_TRUE(f.dialog.boolCanceled);
    EXPECT_FALSE(f.options.PromptForPat5Files);
    EXPECT_EQ(f.dialog.strPWAName, "");
    EXPECT_EQ(f.dialog.strPWEName, "");

    // Quitting afterwards stores the option as "False".
    MemorySettingsStore store;
    WriteOptions(store, f.options);
    // A false option is saved as the text "False" under the Options section.
    EXPECT_EQ(store.read("Options", "PromptForPat5Files", ""), "False");
}

// A row ticked but left empty is not a missing file: ok() succeeds, that member stays empty and
// the option is untouched.
TEST(CompanionDialog, ATickedEmptyRowGivesNothing) {
    Pat5Fixture f;
    f.dialog.SetupForm(f.dir.file("a.pwa"));
    f.dialog.activate();
    f.dialog.setChecked(kColor, true);
    EXPECT_TRUE(f.dialog.ok());
    EXPECT_EQ(f.dialog.strPCLName, "");
    EXPECT_EQ(f.dialog.strPWAName, f.dir.file("a.pwa"));
    EXPECT_TRUE(f.options.PromptForPat5Files);
}

// The PTL variant has one row for the title file, found despite the name's letter case, with its
// own texts and help context; its don't-ask box turns off PromptforPTL and leaves
// PromptForPat5Files alone.
TEST(CompanionDialog, TitleFileDialog) {
    TempDir dir;
    writeFile(dir.file("Web.PTL"), "");
    Options options;
    ScriptedBatchQuestions q;
    CompanionDialogModel dialog(CompanionDialogKind::PTL, options, q);
    dialog.SetupForm(dir.file("web.pwv"));
    EXPECT_EQ(dialog.caption(), "Confirm Weaving Title File");
    EXPECT_EQ(dialog.message1(), "Patternland saves the weaving title as separate file.  ");
    EXPECT_EQ(dialog.message2(),
              "Korvane has found the following title file that appears to go with WEB.PWV. "
              "Please confirm that you want to use this file while converting.");
    EXPECT_EQ(dialog.helpContext(), 1013);
    ASSERT_EQ(dialog.rowCount(), 1);
    EXPECT_EQ(dialog.row(0).text, dir.file("Web.PTL"));
    EXPECT_TRUE(dialog.row(0).checked);

    dialog.activate();
    // Emptying a found row's text: focusing the row's own Browse keeps it ticked, while the
    // don't-ask box, outside the row, unticks it and restores the placeholder.
    dialog.setText(0, "");
    dialog.focus(CompanionControl::RowBrowse, 0);  // no rule for the row's own controls
    EXPECT_TRUE(dialog.row(0).checked);
    dialog.focus(CompanionControl::DontAsk);
    EXPECT_FALSE(dialog.row(0).checked);
    EXPECT_EQ(dialog.row(0).text, kNone);

    dialog.setDontAsk(true);
    EXPECT_TRUE(dialog.ok());
    EXPECT_FALSE(options.PromptforPTL);
    EXPECT_TRUE(options.PromptForPat5Files);
    // A row unticked this way hands over an empty name.
    EXPECT_EQ(dialog.strPTLName, "");
}
