// korvane-convert end to end: --dump, --to, exit statuses and messages.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli/json_dump.h"
#include "support/test_support.h"

using namespace korvane::test;

namespace {
// Runs the built converter with the already quoted arguments and returns its exit status; out and
// err are filled only when given.
int convert(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
    return runCommand(shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}
}  // namespace

// The whole line is compared, so key order is fixed. An empty draft gives zero counts, false
// flags, empty strings and null for every collection, not empty arrays.
TEST(CliDump, EmptyDraftHasNullCollections) {
    std::string out;
    ASSERT_EQ(convert("--dump " + shellQuote(fixture("wv_empty.wv")), &out), 0);
    EXPECT_EQ(out,
              "{\"numWarp\": 0, \"numWeft\": 0, \"numHarness\": 0, \"numTieUp\": 0, "
              "\"hasColorPalette\": false, \"hasDescription\": false, \"hasNotes\": false, "
              "\"hasTieUp\": false, \"description\": \"\", \"notes\": \"\", \"warp\": null, "
              "\"weft\": null, \"tieUp\": null, \"palette\": null}\n");
}

TEST(CliDump, FullDraftShowsSignedMasksAndWindows1252Text) {
    TempDir dir;
    // Any letter case of the extension selects the reader.
    writeFile(dir.file("FULL.Wv"), readFile(fixture("wv_full.wv")));
    std::string out;
    ASSERT_EQ(convert("--dump " + shellQuote(dir.file("FULL.Wv")), &out), 0);
    // Warp and weft entries are pairs, and masks are printed as signed 32-bit numbers. A mask with
    // the top bit set therefore shows as negative, such as -2147483647 in the weft and tie-up.
    EXPECT_NE(out.find("\"warp\": [[1, 13], [2, 0], [32, 5]]"), std::string::npos) << out;
    EXPECT_NE(out.find("\"weft\": [[3, 8], [-2147483647, 1]]"), std::string::npos) << out;
    EXPECT_NE(out.find("\"tieUp\": [3, -2147483647, 0, "), std::string::npos) << out;
    EXPECT_NE(out.find("\"palette\": [[0, 1, 2], [7, 8, 9], "), std::string::npos) << out;
    // The draft's Windows-1252 description comes out as UTF-8, with é as C3 A9. The CR LF inside
    // the notes is escaped as \r\n in the JSON string.
    EXPECT_NE(out.find("\"description\": \"Twill \xc3\xa9t\xc3\xa9\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"notes\": \"line one\\r\\nline two\""), std::string::npos) << out;
}

TEST(CliDump, EdgeCasesThroughDump) {
    std::string out;
    ASSERT_EQ(convert("--dump " + shellQuote(fixture("wv_300_ends.wv")), &out), 0);
    // rfind with position 0 is a prefix test: the dump must begin with numWarp 300, a count above
    // what one byte can hold.
    EXPECT_EQ(out.rfind("{\"numWarp\": 300,", 0), 0u) << out;
    ASSERT_EQ(convert("--dump " + shellQuote(fixture("wv_long_description.wv")), &out), 0);
    // A 300-character description is dumped in full, not cut.
    EXPECT_NE(out.find("\"description\": \"" + std::string(300, 'x') + "\""), std::string::npos);
    // With zero counts the flags still report a tie-up and the text fields are kept, while the
    // warp stays null.
    ASSERT_EQ(convert("--dump " + shellQuote(fixture("wv_flags0f_zero_counts.wv")), &out), 0);
    EXPECT_NE(
        out.find("\"hasTieUp\": true, \"description\": \"D\", \"notes\": \"N\", \"warp\": null"),
        std::string::npos)
        << out;
    // A lower-case signature, version 99 and version 101 each exit 1 with the same generic
    // message.
    for (const char* bad : {"wv_lower_signature.wv", "wv_version99.wv", "wv_version101.wv"}) {
        ASSERT_EQ(convert("--dump " + shellQuote(fixture(bad)), &out), 1) << bad;
        EXPECT_EQ(out, "{\"errorNumber\": 32768, \"errorString\": \"Not a valid WV file\"}\n");
    }
}

TEST(CliDump, MissingInputCouldNotBeOpened) {
    TempDir dir;
    std::string out;
    // A missing input still produces JSON on standard output with exit 1. Only the base name is
    // upper-cased in the message.
    EXPECT_EQ(convert("--dump " + shellQuote(dir.file("lace.wv")), &out), 1);
    EXPECT_EQ(out, "{\"errorNumber\": 32768, \"errorString\": \"LACE.WV could not be opened.\"}\n");
}

// Copying wv to wv must reproduce the fixture exactly. The written name takes the upper-case
// extension, so full.wv becomes full.WV in the output folder.
TEST(CliConvert, WvToWvComesBackByteForByte) {
    TempDir in;
    TempDir outDir;
    writeFile(in.file("full.wv"), readFile(fixture("wv_full.wv")));
    std::string out, err;
    ASSERT_EQ(
        convert("--to wv -o " + shellQuote(outDir.path()) + " " + shellQuote(in.file("full.wv")),
                &out, &err),
        0)
        << err;
    EXPECT_EQ(readFile(outDir.file("full.WV")), readFile(fixture("wv_full.wv")));
}

// Without -o the output a.WV lands beside the input a.wv, a name differing only in case. Without
// --overwrite it is refused, the message names the input, and the old contents stay. With
// --overwrite the same run replaces them.
TEST(CliConvert, RefusesToReplaceWithoutOverwrite) {
    TempDir dir;
    writeFile(dir.file("a.wv"), readFile(fixture("wv_full.wv")));
    writeFile(dir.file("a.WV"), "keep me");
    std::string err;
    EXPECT_EQ(convert("--to wv " + shellQuote(dir.file("a.wv")), nullptr, &err), 1);
    EXPECT_NE(err.find(dir.file("a.wv")), std::string::npos) << err;
    EXPECT_NE(err.find("already exists"), std::string::npos) << err;
    EXPECT_EQ(readFile(dir.file("a.WV")), "keep me");
    EXPECT_EQ(convert("--to wv --overwrite " + shellQuote(dir.file("a.wv")), nullptr, &err), 0)
        << err;
    EXPECT_EQ(readFile(dir.file("a.WV")), readFile(fixture("wv_full.wv")));
}

// A failing input does not stop the others: good.WV is still written, but the run exits 1. Each
// failure is one line on standard error, prefixed with the program name and the path, in the order
// the inputs were given.
TEST(CliConvert, FailuresNameTheirFileAndSetTheStatus) {
    TempDir dir, out;
    writeFile(dir.file("good.wv"), readFile(fixture("wv_empty.wv")));
    writeFile(dir.file("notes.txt"), "not a draft");
    std::string err;
    EXPECT_EQ(
        convert("--to wv -o " + shellQuote(out.path()) + " " + shellQuote(dir.file("good.wv")) +
                    " " + shellQuote(dir.file("lace.wv")) + " " +
                    shellQuote(dir.file("notes.txt")) + " " + shellQuote(dir.file("nosuchdir/")),
                nullptr, &err),
        1);
    EXPECT_TRUE(fileExists(out.file("good.WV")));
    // A missing file gets the system's error text and an unknown extension gets the reader's
    // message with the upper-cased name. A path with a trailing slash to a missing folder is
    // reported like a missing file.
    EXPECT_EQ(err, "korvane-convert: " + dir.file("lace.wv") + ": No such file or directory\n" +
                       "korvane-convert: " + dir.file("notes.txt") +
                       ": NOTES.TXT is not a supported file format.\n" + "korvane-convert: " +
                       dir.file("nosuchdir/") + ": No such file or directory\n");
}

// Each malformed command line exits 2. These include a missing or unknown --to format, no inputs,
// an unknown option, --draft 0, --dump together with --to, and an empty name as an input or as the
// -o folder. --help exits 0 and lists --to FORMAT.
TEST(CliConvert, UsageErrorsExitWithTwo) {
    for (const char* args : {"", "--to", "--to xyz a.wv", "--to wv", "--bogus a.wv",
                             "--draft 0 --to wv a.wv", "--dump a.wv --to wv", "--to wv ''",
                             "--to wv -- a.wv ''", "--dump ''", "--to wv -o '' a.wv"}) {
        EXPECT_EQ(convert(args), 2) << args;
    }
    std::string out;
    EXPECT_EQ(convert("--help", &out), 0);
    EXPECT_NE(out.find("--to FORMAT"), std::string::npos);
}

// Only ASCII letters of the name are upper-cased and the UTF-8 letters are kept, so déjà becomes
// DéJà.
TEST(CliDump, ErrorTextKeepsUtf8FileNames) {
    TempDir dir;
    std::string out;
    EXPECT_EQ(convert("--dump " + shellQuote(dir.file("d\xc3\xa9j\xc3\xa0.wv")), &out), 1);
    EXPECT_EQ(out,
              "{\"errorNumber\": 32768, \"errorString\": \"D\xc3\xa9J\xc3\xa0.WV could not be "
              "opened.\"}\n");
}

// IsValidUtf8 accepts sequences up to U+10FFFF. It rejects cut-short sequences, a lone
// continuation byte, overlong forms, surrogates and anything above that limit.
TEST(CliText, Utf8IsKeptOnlyWhenWellFormed) {
    const std::pair<const char*, bool> cases[] = {
        {"abc", true},
        {"d\xc3\xa9j\xc3\xa0", true},
        {"\xe2\x82\xac", true},
        {"\xf0\x9f\x98\x80", true},
        {"\xf4\x8f\xbf\xbf", true},
        {"\xc3", false},              // cut short
        {"\xe2\x82", false},          // cut short
        {"\x80", false},              // continuation without a lead
        {"\xe9t\xe9", false},         // Windows-1252
        {"\xc0\xaf", false},          // overlong
        {"\xe0\x80\xaf", false},      // overlong
        {"\xf0\x8f\xbf\xbf", false},  // overlong
        {"\xed\xa0\x80", false},      // surrogate
        {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xf5\x80\x80\x80", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(korvane::IsValidUtf8(text), valid) << text;
    // DisplayText turns a CR into a blank and reads text that is not valid UTF-8 as Windows-1252.
    // That is why the single byte E9 becomes the two-byte é and each byte of the overlong sequence
    // becomes its own character.
    EXPECT_EQ(korvane::DisplayText("a\rb \xe9"), "a b \xc3\xa9");
    EXPECT_EQ(korvane::DisplayText("\xe0\x80\xaf"), "\xc3\xa0\xe2\x82\xac\xc2\xaf");
}

TEST(CliText, ControlCharactersAreEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb", "a\\nb"},
        {"tab\there\r", "tab\\there\\r"},
        {"\x1b[7mrev", "\\x1b[7mrev"},
        {std::string("nul\0", 4), "nul\\x00"},
        {"del\x7f", "del\\x7f"},
        {"csi\xc2\x9b", "csi\\u009b"},                                         // C1 in UTF-8
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac"},  // kept
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(korvane::EscapeControls(text), shown) << shown;
    // Windows-1252 text of a draft: 0x9B is a character there, 0x81 a C1 control.
    EXPECT_EQ(korvane::DraftText("a\x9b\x81\n"), "a\xe2\x80\xba\\u0081\\n");
    // A message's own line breaks become blanks; a newline from a file does not.
    EXPECT_EQ(korvane::DisplayText("A\nB.WV could not be opened.\rSkipping file"),
              "A\\nB.WV could not be opened. Skipping file");
}

// Every fixture, good or bad, must produce valid JSON whatever the exit status, which is ignored
// here. .md files are skipped, and --no-companions keeps each file from pulling in files beside
// it. The size check guards substr against names shorter than three characters.
TEST(CliDump, EveryFixtureDumpsAsValidJson) {
    for (const auto& entry : std::filesystem::directory_iterator(KORVANE_FIXTURES)) {
        const std::string path = entry.path().string();
        if (path.size() < 3 || path.substr(path.size() - 3) == ".md") continue;
        std::string out;
        convert("--dump --no-companions " + shellQuote(path), &out);
        EXPECT_TRUE(nlohmann::json::accept(out)) << path << "\n" << out;
    }
}

// The warning names the companion .pcl by its own UTF-8 name, not upper-cased, and the run still
// succeeds because the bad palette file is only ignored.
TEST(CliDump, MessagesKeepUtf8FileNames) {
    TempDir dir;
    writeFile(dir.file("\xc3\xa9t\xc3\xa9.pwa"), readFile(fixture("pat5_lace.pwa")));
    writeFile(dir.file("\xc3\xa9t\xc3\xa9.pcl"), readFile(fixture("pat5_170_bytes.pcl")));
    std::string out, err;
    ASSERT_EQ(convert("--dump " + shellQuote(dir.file("\xc3\xa9t\xc3\xa9.pwa")), &out, &err), 0)
        << err;
    EXPECT_EQ(err, "korvane-convert: " + dir.file("\xc3\xa9t\xc3\xa9.pwa") +
                       ": \xc3\xa9t\xc3\xa9.pcl does not contain a VGA color palette, ignoring "
                       "file.\n");
}

// The WIF reader fills the same fields as the .wv reader. The prefix fixes the counts and flags,
// and the later checks pin the warp, weft, tie-up and palette start.
TEST(CliWif, DumpOfAWifFile) {
    std::string out;
    ASSERT_EQ(convert("--dump " + shellQuote(fixture("wif_worked_example.wif")), &out), 0);
    EXPECT_EQ(
        out.rfind("{\"numWarp\": 2, \"numWeft\": 2, \"numHarness\": 4, \"numTieUp\": 2, "
                  "\"hasColorPalette\": true, \"hasDescription\": false, \"hasNotes\": false, "
                  "\"hasTieUp\": true, ",
                  0),
        0u)
        << out;
    EXPECT_NE(out.find("\"warp\": [[1, 13], [2, 0]], \"weft\": [[3, 8], [12, 1]], "
                       "\"tieUp\": [3, 12, 0, "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\"palette\": [[0, 0, 0], [128, 0, 0], "), std::string::npos) << out;

    // Quotes in the description are escaped, and notes keep their CR LF line ends, including a
    // trailing one.
    ASSERT_EQ(convert("--dump " + shellQuote(fixture("wif_other_programs.wif")), &out), 0);
    EXPECT_NE(out.find("\"description\": \"Rosepath \\\"variation\\\"\", "
                       "\"notes\": \"From a guild sample.\\r\\nEnds sleyed 2 per dent.\\r\\n\""),
              std::string::npos)
        << out;
}

// A [COLOR PALETTE] holding only a Range is an unsupported palette. The message goes to standard
// error, the dump still exits 0, and the palette is reported as absent.
TEST(CliWif, PaletteMessagesAndFailuresOnStandardError) {
    TempDir dir;
    const std::string head =
        "[WIF]\r\nVersion=1.1\r\nDate=April 20, 1997\r\n[CONTENTS]\r\nWeaving=1\r\n";
    writeFile(dir.file("odd.wif"),
              head +
                  "Color Palette=1\r\nColor Table=1\r\n[WEAVING]\r\n"
                  "Shafts=4\r\nTreadles=0\r\n[COLOR PALETTE]\r\nRange=0,100\r\n");
    std::string out, err;
    ASSERT_EQ(convert("--dump " + shellQuote(dir.file("odd.wif")), &out, &err), 0);
    EXPECT_NE(err.find("ODD.WIF contains a custom color palette in a format not supported by "
                       "Korvane. The color Palette witll not be converted."),
              std::string::npos)
        << err;
    EXPECT_NE(out.find("\"hasColorPalette\": false"), std::string::npos);

    // Thirty-three shafts is one over the limit: the conversion exits 1 and leaves no .WV behind.
    writeFile(dir.file("wide.wif"), head + "[WEAVING]\r\nShafts=33\r\nTreadles=0\r\n");
    EXPECT_EQ(convert("--to wv " + shellQuote(dir.file("wide.wif")), nullptr, &err), 1);
    EXPECT_NE(err.find(dir.file("wide.wif") +
                       ": Korvane cannot convert a WIF file that contains more that 32 Shafts "
                       "(Harnesses)"),
              std::string::npos)
        << err;
    EXPECT_FALSE(fileExists(dir.file("wide.WV")));
}

// A WIF file of another program refused by the standard reader: the message
// names the flag that reads it; with the flag the file converts.
TEST(CliWif, RefusedWifOfAnotherProgramNamesTheFlag) {
    TempDir dir;
    writeFile(dir.file("library.wif"), readFile(fixture("wif_draft_library.wif")));
    std::string err;
    // The refusal names --wif-read-compat in its own message. With that flag the same file
    // converts and is written beside the input, since there is no -o.
    EXPECT_EQ(convert("--to wv " + shellQuote(dir.file("library.wif")), nullptr, &err), 1);
    EXPECT_EQ(err, "korvane-convert: " + dir.file("library.wif") +
                       ": Incorrect WIF Version Skipping file (--wif-read-compat reads it as WIF "
                       "from another program)\n");
    EXPECT_EQ(
        convert("--wif-read-compat --to wv " + shellQuote(dir.file("library.wif")), nullptr, &err),
        0)
        << err;
    EXPECT_TRUE(fileExists(dir.file("library.WV")));
}

// The first conversion writes beside its input and the second into another folder, so the final
// .WV cannot collide with the original. The round trip must give back the fixture byte for byte.
TEST(CliWif, WvToWifToWvKeepsWhatWifCarries) {
    TempDir first;
    TempDir second;
    writeFile(first.file("carried.wv"), readFile(fixture("wv_wif_carried.wv")));
    std::string err;
    ASSERT_EQ(convert("--to wif " + shellQuote(first.file("carried.wv")), nullptr, &err), 0) << err;
    ASSERT_TRUE(fileExists(first.file("carried.WIF")));
    ASSERT_EQ(convert("--to wv -o " + shellQuote(second.path()) + " " +
                          shellQuote(first.file("carried.WIF")),
                      nullptr, &err),
              0)
        << err;
    EXPECT_EQ(readFile(second.file("carried.WV")), readFile(fixture("wv_wif_carried.wv")));
}
