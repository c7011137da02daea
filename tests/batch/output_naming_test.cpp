// Output naming and overwrite: directory check, name question, replace
// question in any letter case, and an existing file that cannot be replaced.

#include "batch/output_naming.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/replace_check.h"
#include "support/scripted_batch_questions.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

Options options(bool promptForFilename, bool promptForOverwrite) {
    Options o;
    o.PromptForFilename = promptForFilename;
    o.PromptForOverwrite = promptForOverwrite;
    return o;
}

// Sets or clears the immutable flag; false where the file system has none.
bool setImmutable(const std::string& path, bool on) {
    // The flags ioctls need only an open descriptor, so read-only access is enough even to set the
    // bit. A failed open reports false, the same as a file system without the flags.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes. If either ioctl
    // fails, done stays false and the descriptor is still closed below.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Checks every field of the replace question: the path and the two message lines joined by
// carriage returns, a warning icon, Yes/No/Cancel and help context 4003. Callers pass the name the
// file is stored under, which is how the letter-case tests show which file was asked about.
void expectReplaceQuestion(const MessageBox& box, const std::string& path) {
    EXPECT_EQ(box.text, path + "\rThis file already exists.\rReplace Existing file?");
    EXPECT_EQ(box.title, "Korvane");
    EXPECT_EQ(box.icon, MsgIcon::Warning);
    EXPECT_EQ(box.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(box.helpContext, 4003);
}

}  // namespace

// With nothing at the path the check accepts it at once: path is left as given and no box appears,
// though the replace prompt is on.
TEST(CheckOutputFile, ANewFileNeedsNoQuestion) {
    TempDir dir;
    ScriptedBatchQuestions q;
    std::string path = dir.file("LACE.WIF");
    EXPECT_TRUE(CheckOutputFile(path, options(false, true), q));
    EXPECT_EQ(path, dir.file("LACE.WIF"));
    EXPECT_TRUE(q.boxes.empty());
}

TEST(CheckOutputFile, BothOptionsOffReplaceWithoutAskingAndKeepTheOldFileUntilWritten) {
    TempDir dir;
    writeFile(dir.file("LACE.WIF"), "old");
    ScriptedBatchQuestions q;
    std::string path = dir.file("LACE.WIF");
    // With both prompts off an existing file is accepted silently, and the check itself does not
    // remove it.
    EXPECT_TRUE(CheckOutputFile(path, options(false, false), q));
    EXPECT_TRUE(q.boxes.empty());
    EXPECT_EQ(readFile(dir.file("LACE.WIF")), "old");  // the writer replaces it
}

// Each answer gets a fresh ScriptedBatchQuestions, so boxes and proposals recorded in one block
// cannot leak into the next. Yes accepts the path, Cancel gives up before any name question, and
// No leads on to the name question.
TEST(CheckOutputFile, ReplaceQuestionAnswers) {
    TempDir dir;
    writeFile(dir.file("LACE.WIF"), "old");
    {
        ScriptedBatchQuestions q;
        q.boxAnswers = {MsgResult::Yes};
        std::string path = dir.file("LACE.WIF");
        EXPECT_TRUE(CheckOutputFile(path, options(false, true), q));
        // ASSERT rather than EXPECT, so a missing box ends the block before boxes[0] is read.
        ASSERT_EQ(q.boxes.size(), 1u);
        expectReplaceQuestion(q.boxes[0], dir.file("LACE.WIF"));
    }
    {
        ScriptedBatchQuestions q;
        q.boxAnswers = {MsgResult::Cancel};
        std::string path = dir.file("LACE.WIF");
        EXPECT_FALSE(CheckOutputFile(path, options(false, true), q));
        EXPECT_EQ(path, dir.file("LACE.WIF"));
        EXPECT_TRUE(q.filenamesProposed.empty());
    }
    {
        // No, then the name dialog is cancelled.
        ScriptedBatchQuestions q;
        q.boxAnswers = {MsgResult::No};
        q.filenameScripts.push_back(cancelName());
        std::string path = dir.file("LACE.WIF");
        EXPECT_FALSE(CheckOutputFile(path, options(false, true), q));
        // The name question is offered the base name alone, without folder or extension.
        // Cancelling it fails the whole check and leaves path as it was.
        EXPECT_EQ(q.filenamesProposed, std::vector<std::string>{"LACE"});
        EXPECT_EQ(path, dir.file("LACE.WIF"));
    }
}

// Traced chain: LACE exists, and No opens the name question proposing LACE. The typed TWILL also
// exists, so the replace question is asked for TWILL.WIF. No again proposes TWILL, and NEW is
// free, so path ends as NEW.WIF, with .WIF added to the typed name.
TEST(CheckOutputFile, NoLeadsToTheNameQuestionAndATakenNameIsAskedAgain) {
    TempDir dir;
    writeFile(dir.file("LACE.WIF"), "old");
    writeFile(dir.file("TWILL.WIF"), "old");
    ScriptedBatchQuestions q;
    q.boxAnswers = {MsgResult::No, MsgResult::No};
    q.filenameScripts = {enterName("TWILL"), enterName("NEW")};
    std::string path = dir.file("LACE.WIF");
    EXPECT_TRUE(CheckOutputFile(path, options(false, true), q));
    EXPECT_EQ(path, dir.file("NEW.WIF"));
    ASSERT_EQ(q.boxes.size(), 2u);
    expectReplaceQuestion(q.boxes[0], dir.file("LACE.WIF"));
    expectReplaceQuestion(q.boxes[1], dir.file("TWILL.WIF"));
    EXPECT_EQ(q.filenamesProposed, (std::vector<std::string>{"LACE", "TWILL"}));
}

// With the name prompt on, the name is asked before any replace question. A typed name that exists
// then gets the replace question, and Yes accepts TWILL.WIF.
TEST(CheckOutputFile, NameFirstThenReplace) {
    TempDir dir;
    writeFile(dir.file("TWILL.WIF"), "old");
    ScriptedBatchQuestions q;
    q.filenameScripts = {enterName("TWILL")};
    q.boxAnswers = {MsgResult::Yes};
    std::string path = dir.file("LACE.WIF");
    EXPECT_TRUE(CheckOutputFile(path, options(true, true), q));
    EXPECT_EQ(path, dir.file("TWILL.WIF"));
    ASSERT_EQ(q.boxes.size(), 1u);
    expectReplaceQuestion(q.boxes[0], dir.file("TWILL.WIF"));

    // Keeping the proposed name of a file that does not exist.
    ScriptedBatchQuestions keep;
    // No filename script is given here. The expectations show the name question was still asked
    // with LACE, the proposal was kept, and no box followed for the absent file.
    path = dir.file("LACE.WIF");
    EXPECT_TRUE(CheckOutputFile(path, options(true, true), keep));
    EXPECT_EQ(path, dir.file("LACE.WIF"));
    EXPECT_EQ(keep.filenamesProposed, std::vector<std::string>{"LACE"});
    EXPECT_TRUE(keep.boxes.empty());

    // Cancelling the name question.
    ScriptedBatchQuestions cancel;
    cancel.filenameScripts = {cancelName()};
    // path still holds LACE.WIF from the part above. Cancelling the name question fails the check
    // before any box.
    EXPECT_FALSE(CheckOutputFile(path, options(true, true), cancel));
    EXPECT_TRUE(cancel.boxes.empty());
}

// A parent that does not exist and a parent that is a regular file both count as a missing
// directory. The check stops with a critical OK box before the name question, even with the name
// prompt on.
TEST(CheckOutputFile, AMissingDirectoryComesBeforeTheNameQuestion) {
    TempDir dir;
    writeFile(dir.file("file"), "");
    for (const std::string& missing : {dir.file("gone/LACE.WIF"), dir.file("file/LACE.WIF")}) {
        ScriptedBatchQuestions q;
        std::string path = missing;
        EXPECT_FALSE(CheckOutputFile(path, options(true, true), q));
        EXPECT_TRUE(q.filenamesProposed.empty());
        ASSERT_EQ(q.boxes.size(), 1u);
        EXPECT_EQ(q.boxes[0].text, "Output directory does not exist, skipping file");
        EXPECT_EQ(q.boxes[0].title, "Korvane");
        EXPECT_EQ(q.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(q.boxes[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(q.boxes[0].helpContext, 0);
    }
}

// Mode 0444 removes every write bit. Without the replace prompt only the error box appears. With
// it, the replace question comes first and is answered Yes, so the error is the second box; that
// is why the last box is the one checked.
TEST(CheckOutputFile, AReadOnlyFileCannotBeReplaced) {
    TempDir dir;
    writeFile(dir.file("LACE.WIF"), "old");
    ::chmod(dir.file("LACE.WIF").c_str(), 0444);
    for (bool prompt : {false, true}) {
        ScriptedBatchQuestions q;
        q.boxAnswers = {MsgResult::Yes};
        std::string path = dir.file("LACE.WIF");
        EXPECT_FALSE(CheckOutputFile(path, options(false, prompt), q));
        ASSERT_EQ(q.boxes.size(), prompt ? 2u : 1u);
        const MessageBox& box = q.boxes.back();
        EXPECT_EQ(box.text, "Error: Permission denied");
        EXPECT_EQ(box.title, "Error deleting file");
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.helpContext, 0);
    }
    EXPECT_EQ(readFile(dir.file("LACE.WIF")), "old");
    // Anyone's write permission makes it replaceable.
    ::chmod(dir.file("LACE.WIF").c_str(), 0404 | S_IWOTH);
    // Here the owner's write bit stays off and only the others' write bit is set; that alone lets
    // the silent check pass.
    ScriptedBatchQuestions q;
    std::string path = dir.file("LACE.WIF");
    EXPECT_TRUE(CheckOutputFile(path, options(false, false), q));
}

TEST(CheckOutputFile, AFileInAnotherLetterCaseIsTheExistingOutput) {
    // Asked about and replaced under its stored name; the exact name wins
    // over other spellings. A directory of that name is no existing file.
    TempDir dir;
    writeFile(dir.file("LACE.wif"), "old");
    writeFile(dir.file("Twill.WIF"), "old");
    writeFile(dir.file("twill.wif"), "old");
    std::filesystem::create_directory(dir.file("ROSE.WIF"));
    const struct {
        const char* proposed;
        const char* stored;  // "" when nothing is in the way
    } cases[] = {
        {"lace.WIF", "LACE.wif"},
        {"twill.wif", "twill.wif"},
        {"TWILL.WIF", "Twill.WIF"},
        {"rose.wif", ""},
    };
    for (const auto& c : cases) {
        for (bool prompt : {true, false}) {
            ScriptedBatchQuestions q;
            q.boxAnswers = {MsgResult::Yes};
            std::string path = dir.file(c.proposed);
            EXPECT_TRUE(CheckOutputFile(path, options(false, prompt), q)) << c.proposed;
            const bool existing = *c.stored != '\0';
            EXPECT_EQ(path, dir.file(existing ? c.stored : c.proposed)) << c.proposed;
            // A box appears only when a file is in the way and the prompt is on. Without the
            // prompt, path still switches to the stored name, silently.
            ASSERT_EQ(q.boxes.size(), existing && prompt ? 1u : 0u) << c.proposed;
            if (!q.boxes.empty()) expectReplaceQuestion(q.boxes[0], dir.file(c.stored));
        }
    }
}

// Rather than building each real obstacle, a hook is installed that returns an errno for the path
// it is asked about. EPERM, EROFS and EACCES all give the same permission text, while EIO keeps
// its own.
TEST(CheckOutputFile, AnyOldFileThatCannotBeReplacedIsADeletionFailure) {
    // Whatever keeps the old file (another user's file in a sticky directory,
    // an immutable file, a read-only mount) is reported with the system's
    // reason, and the old file stays.
    TempDir dir;
    writeFile(dir.file("lace.wif"), "old");
    const struct {
        int err;
        const char* text;
    } cases[] = {
        {EPERM, "Error: Permission denied"},
        {EROFS, "Error: Permission denied"},
        {EACCES, "Error: Permission denied"},
        {EIO, "Error: Device I/O error"},
    };
    for (const auto& c : cases) {
        std::string asked;
        setReplaceBlockerForTesting([&](const std::string& p) {
            asked = p;
            return c.err;
        });
        ScriptedBatchQuestions q;
        std::string path = dir.file("LACE.WIF");
        EXPECT_FALSE(CheckOutputFile(path, options(false, false), q));
        // The hook is cleared straight after the call and before any ASSERT can leave the test
        // early, because the lambda refers to locals of this loop pass.
        setReplaceBlockerForTesting({});
        // The hook is asked about the stored name lace.wif. Yet on failure, path keeps the
        // spelling it came in with.
        EXPECT_EQ(asked, dir.file("lace.wif"));
        EXPECT_EQ(path, dir.file("LACE.WIF"));
        ASSERT_EQ(q.boxes.size(), 1u);
        EXPECT_EQ(q.boxes[0].text, c.text);
        EXPECT_EQ(q.boxes[0].title, "Error deleting file");
        EXPECT_EQ(q.boxes[0].icon, MsgIcon::Critical);
        EXPECT_EQ(readFile(dir.file("lace.wif")), "old");
    }
}

// replaceBlocker gives 0 for a replaceable file, ENOENT for a missing one, EACCES without write
// bits and EPERM for the immutable cases. The mode goes back to 0644 before the immutable part, so
// EACCES cannot hide EPERM.
TEST(ReplaceBlocker, WhatTheSystemRefuses) {
    TempDir dir;
    writeFile(dir.file("a"), "");
    EXPECT_EQ(replaceBlocker(dir.file("a")), 0);
    EXPECT_EQ(replaceBlocker(dir.file("missing")), ENOENT);
    ::chmod(dir.file("a").c_str(), 0444);
    EXPECT_EQ(replaceBlocker(dir.file("a")), EACCES);
    ::chmod(dir.file("a").c_str(), 0644);

    // An immutable file, or any file in an immutable directory, cannot be
    // replaced by root either.
    std::filesystem::create_directory(dir.file("sub"));
    writeFile(dir.file("sub/b"), "");
    // Setting the flag needs a file system that has it and enough privilege. The skip comes only
    // after the permission checks above have run.
    if (!setImmutable(dir.file("a"), true)) GTEST_SKIP() << "no immutable files here";
    EXPECT_EQ(replaceBlocker(dir.file("a")), EPERM);
    // Each immutable bit is cleared after its check so the temporary folder can be removed. The
    // last expectation shows sub/b becomes replaceable once the directory flag is off.
    setImmutable(dir.file("a"), false);
    ASSERT_TRUE(setImmutable(dir.file("sub"), true));
    EXPECT_EQ(replaceBlocker(dir.file("sub/b")), EPERM);
    setImmutable(dir.file("sub"), false);
    EXPECT_EQ(replaceBlocker(dir.file("sub/b")), 0);
}

// Cancel on the replace question fails the check. Once the file is read-only, a check with both
// prompts off fails with the deletion error box alone, and the hidden file keeps its bytes.
TEST(CheckOutputFile, AHiddenFileOfThatNameIsAskedForAndKeptWhenReadOnly) {
    // A name the user gives may start with "."; the file of that name is
    // replaced only as any other would be.
    TempDir dir;
    writeFile(dir.file(".lace.WIF"), "old");
    ScriptedBatchQuestions q;
    q.boxAnswers = {MsgResult::Cancel};
    std::string path = dir.file(".lace.WIF");
    EXPECT_FALSE(CheckOutputFile(path, options(false, true), q));
    ASSERT_EQ(q.boxes.size(), 1u);
    expectReplaceQuestion(q.boxes[0], dir.file(".lace.WIF"));

    ::chmod(dir.file(".lace.WIF").c_str(), 0444);
    ScriptedBatchQuestions silent;
    EXPECT_FALSE(CheckOutputFile(path, options(false, false), silent));
    ASSERT_EQ(silent.boxes.size(), 1u);
    EXPECT_EQ(silent.boxes[0].title, "Error deleting file");
    EXPECT_EQ(readFile(dir.file(".lace.WIF")), "old");
}
