// korvane-convert's messages: "korvane-convert: FILE: message" on standard
// error (standard output holds only what was asked for), a full standard
// output is a failure, and control sequences reach a terminal only when it
// takes them (not TERM=dumb, not a file or pipe).

#include "cli/cli_message.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

int convert(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
    return runCommand(shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}

std::string q(const std::string& s) {
    return shellQuote(s);
}

}  // namespace

TEST(CliMessage, EveryMessageNamesTheProgramAndTheFile) {
    TempDir dir;
    writeFile(dir.file("notes.txt"), "x");
    writeFile(dir.file("lace.wv"), readFile(fixture("wv_long_description.wv")));
    struct Case {
        std::string args;
        std::string err;
    };
    const Case cases[] = {
        {"--to wif " + q(dir.file("missing.wv")),
         "korvane-convert: " + dir.file("missing.wv") + ": No such file or directory\n"},
        {"--info " + q(fixture("wv_version99.wv")),
         "korvane-convert: " + fixture("wv_version99.wv") + ": Not a valid WV file\n"},
        {"--dump " + q(dir.file("missing.wv")),
         "korvane-convert: " + dir.file("missing.wv") + ": MISSING.WV could not be opened.\n"},
        {"--to des -o " + q(dir.path()) + " " + q(dir.file("lace.wv")),
         "korvane-convert: " + dir.file("lace.wv") +
             ": warning: writing DES: the description is cut to 28 characters: "},
        {"--to wif -o " + q(dir.path()) + " " + q(dir.path()), "korvane-convert: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string out, err;
        convert(c.args, &out, &err);
        EXPECT_EQ(err.substr(0, c.err.size()), c.err) << err;
        // Each line of standard error is a message of its own.
        for (size_t at = 0; at < err.size(); at = err.find('\n', at) + 1)
            EXPECT_EQ(err.compare(at, 17, "korvane-convert: "), 0) << err;
        EXPECT_EQ(out.find("korvane-convert: "), std::string::npos) << out;
    }
}

TEST(CliMessage, FullStandardOutputFailsTheRun) {
    TempDir dir;
    writeFile(dir.file("lace.wv"), readFile(fixture("wv_full.wv")));
    for (const std::string& args : std::vector<std::string>{
             "--dump " + q(fixture("wv_full.wv")), "--info " + q(fixture("wv_full.wv")),
             "--to wif " + q(dir.file("lace.wv")), "--help", "--version"}) {
        SCOPED_TRACE(args);
        std::string err;
        // (In braces: the test's own redirection is for the group.)
        EXPECT_EQ(
            runCommand("{ " + q(KORVANE_CONVERT) + " " + args + " >/dev/full; }", nullptr, &err),
            1);
        // The last line says why, after any warnings of the conversion.
        const std::string message = "korvane-convert: standard output: No space left on device\n";
        ASSERT_GE(err.size(), message.size()) << err;
        EXPECT_EQ(err.substr(err.size() - message.size()), message) << err;
    }
    // The conversion itself was done; only its report could not be printed.
    EXPECT_TRUE(fileExists(dir.file("lace.WIF")));
}

// On a terminal (a pseudo-terminal from script(1)) the progress line draws
// with control sequences, unless TERM says the terminal takes none.
TEST(CliMessage, ControlSequencesOnlyForATerminalThatTakesThem) {
    if (runCommand("command -v script >/dev/null") != 0) GTEST_SKIP() << "script(1) is missing";
    TempDir dir;
    for (const char* name : {"a.wv", "b.wv", "c.wv"})
        writeFile(dir.file(name), readFile(fixture("wv_full.wv")));
    const std::string run = q(KORVANE_CONVERT) + " --to wif -j 1 " + q(dir.file("a.wv")) + " " +
                            q(dir.file("b.wv")) + " " + q(dir.file("c.wv"));
    struct Case {
        std::string command;
        bool escapes;
    };
    const Case cases[] = {
        {"script -qec " + q("TERM=xterm " + run + " --overwrite") + " /dev/null", true},
        {"script -qec " + q("TERM=dumb " + run + " --overwrite") + " /dev/null", false},
        {"script -qec " + q("env -u TERM " + run + " --overwrite") + " /dev/null", false},
        {"TERM=xterm " + run + " --overwrite 2>&1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        std::string out;
        ASSERT_EQ(runCommand(c.command, &out), 0) << out;
        EXPECT_EQ(out.find('\x1b') != std::string::npos, c.escapes) << out;
    }
}

TEST(CliMessage, TakesControlSequencesNeedsATerminal) {
    // The tests' standard input, output and error are files or pipes.
    EXPECT_FALSE(TakesControlSequences(-1));
    EXPECT_EQ(FileMessage("/a/b\nc.wv"), "korvane-convert: /a/b\\nc.wv: ");
}
