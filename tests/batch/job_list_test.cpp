// The job list: the model, adding files, removing them.

#include "batch/job_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/job_list_commands.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Builds an entry with the given text, format and full path, and always the destination "/out/";
// every other field keeps the JobEntry default.
JobEntry entry(const std::string& text, const std::string& format, const std::string& full) {
    JobEntry e;
    e.text = text;
    e.format = format;
    e.destination = "/out/";
    e.fullPath = full;
    return e;
}

// Collects each entry's text in list order, so that one expectation can check the whole order of
// the list.
std::vector<std::string> texts(const JobList& list) {
    std::vector<std::string> t;
    for (const JobEntry& e : list.entries()) t.push_back(e.text);
    return t;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(JobListModel, PositionsFindAndRemove) {
    JobList list;
    EXPECT_TRUE(list.empty());
    list.append(entry("b.wv", "WIF 1.1 (*.WIF)", "/w/b.wv"));
    list.append(entry("a.wv", "Korvane 1.0 (*.WV)", "/w/a.wv"));
    ASSERT_EQ(list.count(), 2);
    // Positions are 1-based: at(1) is the first entry appended, not the first in any sorted order.
    EXPECT_EQ(list.at(1).text, "b.wv");
    EXPECT_EQ(list.at(2).column(kColumnFullPath), "/w/a.wv");
    // Valid positions run from 1 to count(); with two entries, both 3 and 0 throw
    // std::out_of_range.
    EXPECT_THROW(list.at(3), std::out_of_range);
    EXPECT_THROW(list.at(0), std::out_of_range);

    // findSubItem returns the position of an entry that has a column equal to the string, and 0
    // when none does.
    EXPECT_EQ(list.findSubItem("/w/a.wv"), 2);
    EXPECT_EQ(list.findSubItem("Korvane 1.0 (*.WV)"), 2);  // any sub-item counts
    EXPECT_EQ(list.findSubItem("a.wv"), 0);                // the text is not a sub-item
    // The match is case-sensitive, so the upper-case path finds nothing.
    EXPECT_EQ(list.findSubItem("/W/A.WV"), 0);
    // Passing true to findFullPath makes the comparison ignore case, so "/W/A.WV" finds "/w/a.wv"
    // at 2; passing false misses it.
    EXPECT_EQ(list.findFullPath("/W/A.WV", true), 2);
    EXPECT_EQ(list.findFullPath("/W/A.WV", false), 0);

    // Removing position 1 drops "b.wv", and "a.wv" moves up to position 1.
    list.remove(1);
    EXPECT_EQ(texts(list), Names{"a.wv"});
    list.clear();
    EXPECT_TRUE(list.empty());
}

TEST(JobListModel, SortsByAColumnInEitherOrderIgnoringCase) {
    JobList list;
    list.append(entry("b.wv", "WIF 1.1 (*.WIF)", "/z/b.wv"));
    list.append(entry("C.wv", "Fiberworks 3.x Files (*.DES)", "/y/C.wv"));
    list.append(entry("a.wv", "WIF 1.1 (*.WIF)", "/x/a.wv"));
    list.sort(kColumnFile, SortOrder::Ascending);
    // Case is ignored: in plain byte order 'C' (67) comes before 'b' (98), yet "C.wv" sorts last
    // here.
    EXPECT_EQ(texts(list), (Names{"a.wv", "b.wv", "C.wv"}));
    list.sort(kColumnFile, SortOrder::Descending);
    EXPECT_EQ(texts(list), (Names{"C.wv", "b.wv", "a.wv"}));
    // Equal texts keep their order.
    list.sort(kColumnFormat, SortOrder::Ascending);
    // "Fiberworks…" sorts before "WIF…", so "C.wv" leads; "b.wv" and "a.wv" both have "WIF 1.1
    // (*.WIF)" and stay in the descending order the previous sort left.
    EXPECT_EQ(texts(list), (Names{"C.wv", "b.wv", "a.wv"}));
    list.sort(kColumnFullPath, SortOrder::Ascending);
    // The full paths /x/a.wv, /y/C.wv and /z/b.wv decide this order even though the file column
    // would give a, b, C.
    EXPECT_EQ(texts(list), (Names{"a.wv", "C.wv", "b.wv"}));
    // A new entry goes to the end until the list is sorted again.
    list.append(entry("0.wv", "", "/a/0.wv"));
    EXPECT_EQ(list.at(4).text, "0.wv");
    list.resort();
    // After resort, the entry with full path "/a/0.wv" leads, which is where the last sort, full
    // path ascending, places it.
    EXPECT_EQ(list.at(1).text, "0.wv");
}

TEST(JobListModel, ListenerHearsEveryChange) {
    // Counter overrides only the two general hooks, so the count measures how often each mutating
    // call fires them.
    struct Counter : JobListListener {
        int before = 0, after = 0;
        void aboutToChange() override { ++before; }
        void changed() override { ++after; }
    } counter;
    JobList list;
    list.setListener(&counter);
    list.append(entry("a.wv", "", "/a.wv"));
    list.setSelected(1, true);
    list.resort();
    list.remove(1);
    list.clear();
    // Five mutating calls give five before and five after, so each call fired each hook exactly
    // once.
    EXPECT_EQ(counter.before, 5);
    EXPECT_EQ(counter.after, 5);
}

// A view follows the list row by row: what is inserted, removed, moved by a
// sort and changed, each announced before and told after.
TEST(JobListModel, ListenerIsToldWhichRowsChange) {
    // Each row call is written as text such as "inserted 2-2", so that the whole order of calls
    // can be compared with one list.
    struct Recorder : JobListListener {
        Names calls;
        void add(const std::string& what, int first, int last) {
            calls.push_back(what + " " + std::to_string(first) + "-" + std::to_string(last));
        }
        void rowsAboutToBeInserted(int f, int l) override { add("before insert", f, l); }
        void rowsInserted(int f, int l) override { add("inserted", f, l); }
        void rowsAboutToBeRemoved(int f, int l) override { add("before remove", f, l); }
        void rowsRemoved(int f, int l) override { add("removed", f, l); }
        void rowsAboutToBeMoved() override { calls.push_back("before move"); }
        void rowsMoved(const std::vector<int>& p) override {
            std::string text = "moved";
            for (int n : p) text += " " + std::to_string(n);
            calls.push_back(text);
        }
        void rowsChanged(int f, int l) override { add("changed", f, l); }
    } r;
    JobList list;
    list.setListener(&r);
    list.append(entry("c.wv", "", "/c.wv"));
    list.append(entry("a.wv", "", "/a.wv"));
    list.append(entry("b.wv", "", "/b.wv"));
    // Each append announces and then reports a single row at the new end, numbered from 1.
    EXPECT_EQ(r.calls, (Names{"before insert 1-1", "inserted 1-1", "before insert 2-2",
                              "inserted 2-2", "before insert 3-3", "inserted 3-3"}));
    r.calls.clear();
    list.sort(kColumnFile, SortOrder::Ascending);  // c a b -> a b c
    list.setSelected(2, true);
    list.setOutput(3, "WIF 1.1 (*.WIF)", "/x/");
    list.remove(1);
    list.clear();
    list.clear();  // nothing to remove: no row call
    // "moved 3 1 2" gives each old row its new row: c (old 1) goes to 3, a (old 2) to 1, b (old 3)
    // to 2. setSelected(2) and setOutput(3) each report their single row as changed. remove(1)
    // reports row 1, and clear on the two rows left reports 1-2.
    EXPECT_EQ(r.calls,
              (Names{"before move", "moved 3 1 2", "changed 2-2", "changed 3-3",
                     "before remove 1-1", "removed 1-1", "before remove 1-2", "removed 1-2"}));
}

TEST(AddFile, KeepsThePathMakesItAbsoluteAndTakesTheDefaults) {
    JobList list;
    ScriptedQuestions q;
    Options options;
    ASSERT_TRUE(AddFile(list, "/weave/./Lace.wv", options, q));
    const JobEntry& e = list.at(1);
    EXPECT_EQ(e.text, "Lace.wv");
    // The "." segment is dropped from the stored full path.
    EXPECT_EQ(e.fullPath, "/weave/Lace.wv");
    // When the options give no default directory, the destination is the file's own directory,
    // with a trailing slash.
    EXPECT_EQ(e.destination, "/weave/");
    EXPECT_EQ(e.format, "WIF 1.1 (*.WIF)");
    // The image key follows the extension; here ".wv" gives "WV1", while ".DES" gives "DES" below.
    EXPECT_EQ(e.imageKey, "WV1");
    EXPECT_FALSE(e.selected);
    EXPECT_EQ(e.tag, "");

    // A relative path is taken from the current directory.
    ASSERT_TRUE(AddFile(list, "twill.DES", options, q));
    // A relative name is joined to the current directory with a slash.
    EXPECT_EQ(list.at(2).fullPath, std::filesystem::current_path().string() + "/twill.DES");
    EXPECT_EQ(list.at(2).imageKey, "DES");
    // Neither addition raises a message box.
    EXPECT_TRUE(q.boxes.empty());
}

TEST(AddFile, AParentAfterALinkStillNamesTheFileGiven) {
    // link/.. is the parent of the link's target, not the directory of the link.
    test::TempDir dir;
    std::filesystem::create_directories(dir.file("deep/inner"));
    writeFile(dir.file("deep/x.wv"), "x");
    std::filesystem::create_directory_symlink("deep/inner", dir.file("link"));
    JobList list;
    ScriptedQuestions q;
    ASSERT_TRUE(AddFile(list, dir.file("link/../x.wv"), Options{}, q));
    // Folding "link/.." by text alone would give dir/x.wv, which does not exist; the path is kept
    // as given, so it still reaches deep/x.wv through the link.
    EXPECT_EQ(list.at(1).fullPath, dir.file("link/../x.wv"));
    EXPECT_TRUE(fileExists(list.at(1).fullPath));
    // The destination keeps the same unresolved "link/../" directory.
    EXPECT_EQ(list.at(1).destination, dir.file("link/../"));
}

TEST(AddFile, SameFileOnceOtherLetterCaseIsAnotherFile) {
    JobList list;
    ScriptedQuestions q;
    Options options;
    EXPECT_TRUE(AddFile(list, "/weave/lace.wv", options, q));
    // A second add of the same path returns false and adds nothing, as does one that differs only
    // by a "./" segment.
    EXPECT_FALSE(AddFile(list, "/weave/lace.wv", options, q));
    EXPECT_FALSE(AddFile(list, "/weave/./lace.wv", options, q));
    EXPECT_TRUE(AddFile(list, "/weave/LACE.WV", options, q));  // names keep their case on Linux
    EXPECT_EQ(list.count(), 2);
    // A refused duplicate raises no message box.
    EXPECT_TRUE(q.boxes.empty());
}

TEST(AddFile, DefaultDirectoryAndFormatOfTheOptions) {
    JobList list;
    ScriptedQuestions q;
    Options options;
    options.DefOutPath = "/out/";
    options.DefOutFormat = 0;
    // DefOutPath replaces the file's own directory, and a DefOutFormat of 0 selects the Fiberworks
    // 3.x format name.
    AddFile(list, "/a/x.pwa", options, q);
    options.DefOutFormat = 7;  // outside 0..4: no format name
    AddFile(list, "/b/y.Pwv", options, q);
    EXPECT_EQ(list.at(1).destination, "/out/");
    EXPECT_EQ(list.at(1).format, "Fiberworks 3.x Files (*.DES)");
    EXPECT_EQ(list.at(1).imageKey, "PWA");
    // Both entries take the default directory, whatever the format index.
    EXPECT_EQ(list.at(2).destination, "/out/");
    EXPECT_EQ(list.at(2).format, "");
    EXPECT_EQ(list.at(2).imageKey, "PWV");
    // Entries keep their format when the default changes later.
    EXPECT_EQ(list.at(1).format, "Fiberworks 3.x Files (*.DES)");
}

TEST(AddFiles, AddsTheSupportedFilesAndRefusesTheOthersInOrder) {
    JobList list;
    ScriptedBatchQuestions q;
    Options options;
    q.fileAnswers.push_back(chosen({"/w/zig.wv", "/w/LACE.PCL", "/w/notes.txt", "/w/alpha.wif"}));
    // AddFiles opens one file dialog, adds each supported name and warns once for each unsupported
    // name, in the order they were chosen.
    AddFiles(list, options, q);

    ASSERT_EQ(q.fileRequests.size(), 1u);
    const FileDialogRequest& r = q.fileRequests[0];
    EXPECT_EQ(r.title, "Add File");
    EXPECT_EQ(r.defaultExt, "WV");
    EXPECT_TRUE(r.multiSelect);
    // The filter is a sequence of label|pattern pairs: first one pair with every supported
    // pattern, then one pair for each format, and finally all files.
    EXPECT_EQ(
        r.filter,
        "All Weaving Files|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO;*.PLM;*.TWA|Fiberworks "
        "3.x Files (*.DES)|*.DES|Patternland 5.x Files (*.PWV;*.PWA;*.PWE)|*.PWV;*.PWA;*.PWE|"
        "Korvane 1.0 Files (*.WV)|*.WV|WIF 1.1 Files (*.WIF)|*.WIF|Fiberworks PCW 4.x Files "
        "(*.DTX)|*.DTX|WeavePoint Files (*.WPO)|*.WPO|PixeLoom Files (*.PLM)|*.PLM|TempoWeave "
        "Archives (*.TWA)|*.TWA|All Files (*.*)|*.*");

    ASSERT_EQ(q.boxes.size(), 2u);
    // The warning shows only the file name, upper-cased, without its directory: "/w/notes.txt"
    // appears as "NOTES.TXT".
    EXPECT_EQ(q.boxes[0].text, "LACE.PCL is not a supported file format.");
    EXPECT_EQ(q.boxes[1].text, "NOTES.TXT is not a supported file format.");
    for (const MessageBox& b : q.boxes) {
        EXPECT_EQ(b.title, "Unrecognized File Format");
        EXPECT_EQ(b.icon, MsgIcon::Warning);
        EXPECT_EQ(b.buttons, MsgButtons::Ok);
        EXPECT_EQ(b.helpContext, 501);
    }
    // Sorted again after the additions.
    EXPECT_EQ(texts(list), (Names{"alpha.wif", "zig.wv"}));
}

TEST(AddFiles, DialogFailuresAddNothing) {
    struct Case {
        FileDialogAnswer::Outcome outcome;
        const char* text;
        int help;
    };
    // Even though the answer carries a path, these outcomes add nothing; two of them warn with
    // their own help number, and a cancel stays silent.
    const Case cases[] = {
        {FileDialogAnswer::Outcome::NamesTooLong,
         "Error: You have selected too many files. \rPlease select fewer files.", 3001},
        {FileDialogAnswer::Outcome::Failed,
         "Error: An unknown error occurred while trying to add the files.", 3002},
        {FileDialogAnswer::Outcome::Canceled, nullptr, 0},
    };
    for (const Case& c : cases) {
        JobList list;
        ScriptedBatchQuestions q;
        FileDialogAnswer answer;
        answer.outcome = c.outcome;
        answer.paths = {"/w/a.wv"};
        q.fileAnswers.push_back(answer);
        AddFiles(list, Options{}, q);
        EXPECT_TRUE(list.empty());
        // A null text marks the cancel case, which must raise no box at all.
        if (!c.text) {
            EXPECT_TRUE(q.boxes.empty());
            continue;
        }
        ASSERT_EQ(q.boxes.size(), 1u);
        EXPECT_EQ(q.boxes[0].text, c.text);
        EXPECT_EQ(q.boxes[0].title, "Korvane");
        EXPECT_EQ(q.boxes[0].icon, MsgIcon::Warning);
        EXPECT_EQ(q.boxes[0].helpContext, c.help);
    }
}

namespace {
// Four entries a to d at positions 1 to 4, none of them selected and with no listener set.
JobList listOfFour() {
    JobList list;
    for (const char* name : {"a.wv", "b.wv", "c.wv", "d.wv"})
        list.append(entry(name, "", std::string("/w/") + name));
    return list;
}
}  // namespace

TEST(RemoveSelected, OneGoesWithoutAQuestion) {
    JobList list = listOfFour();
    ScriptedQuestions q;
    list.setSelected(2, true);
    // With one entry selected, RemoveSelected removes it without asking.
    RemoveSelected(list, q);
    EXPECT_TRUE(q.boxes.empty());
    EXPECT_EQ(texts(list), (Names{"a.wv", "c.wv", "d.wv"}));
}

TEST(RemoveSelected, SeveralAskOnceAndNoKeepsThem) {
    JobList list = listOfFour();
    list.setSelected(2, true);
    list.setSelected(4, true);
    ScriptedQuestions q;
    q.boxAnswers = {MsgResult::No};
    // With two entries selected, one Yes/No question is asked; the answer No keeps all four.
    RemoveSelected(list, q);
    ASSERT_EQ(q.boxes.size(), 1u);
    EXPECT_EQ(q.boxes[0].text,
              "This will remove all selected files from the conversion list.\rAre you sure?");
    EXPECT_EQ(q.boxes[0].title, "Korvane");
    EXPECT_EQ(q.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(q.boxes[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(q.boxes[0].helpContext, 4001);
    EXPECT_EQ(list.count(), 4);

    q.boxAnswers = {MsgResult::Yes};
    RemoveSelected(list, q);
    // The box list grows across calls; the second answer, Yes, removes positions 2 and 4 and
    // leaves a and c.
    EXPECT_EQ(q.boxes.size(), 2u);
    EXPECT_EQ(texts(list), (Names{"a.wv", "c.wv"}));
}

TEST(RemoveAll, AsksEvenWithEverythingSelectedAndClearsOnYes) {
    JobList list = listOfFour();
    for (int i = 1; i <= 4; ++i) list.setSelected(i, true);
    ScriptedQuestions q;
    q.boxAnswers = {MsgResult::No, MsgResult::Yes};
    // RemoveAll asks even when every entry is selected; the first answer, No, keeps all four
    // entries.
    RemoveAll(list, q);
    EXPECT_EQ(list.count(), 4);
    RemoveAll(list, q);
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(q.boxes.size(), 2u);
    // The text differs from RemoveSelected's ("all files" against "all selected files") but uses
    // the same help number, 4001.
    EXPECT_EQ(q.boxes[0].text,
              "This will remove all files from the conversion list.\rAre you sure?");
    EXPECT_EQ(q.boxes[0].helpContext, 4001);
    EXPECT_EQ(q.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(q.boxes[0].buttons, MsgButtons::YesNo);
}
