// The read-only INI view gives exactly the values of IniDocument: on the
// cases of the reading rules, on random documents built from the pieces
// that the rules treat apart, and on the files of the profile reader.

#include "platform/ini_view.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "platform/ini_document.h"
#include "platform/ini_file.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;
using namespace std::string_literals;

namespace {

// Asks both for every section and key name given.
void expectSameValues(const std::string& file, const std::vector<std::string>& sections,
                      const std::vector<std::string>& keys) {
    // Both readers parse the same text. The document serves as the reference that the view must
    // match.
    const IniDocument document(file);
    const IniView view(file);
    for (const std::string& s : sections) {
        const IniView::SectionRef ref = view.findSection(s);
        // Only whether a section is found is compared, through the sign of index, not the index
        // value itself.
        EXPECT_EQ(ref.index >= 0, document.findSection(s).index >= 0) << s << "\n" << file;
        for (const std::string& k : keys) {
            EXPECT_EQ(view.get(s, k), document.get(s, k)) << "[" << s << "] " << k << "\n" << file;
            // A lookup through the SectionRef must agree with the lookup by name, even when the
            // ref is for a section that is absent.
            EXPECT_EQ(view.get(ref, k), document.get(s, k)) << "[" << s << "] " << k;
        }
        // Keys asked for by number.
        for (int64_t n = -1; n <= static_cast<int64_t>(keys.size()); ++n)
            EXPECT_EQ(view.get(ref, n), document.get(s, std::to_string(n)))
                << "[" << s << "] " << n;
    }
}

// Each file isolates one reading rule. They cover case and blanks around names, the three line
// endings and their mixtures, NUL bytes kept by the s literals, comments, blank lines, repeated
// keys and sections, a key before any section, unclosed brackets, a 300-character value, numbered
// keys out of order, and the empty file.
TEST(IniView, GivesTheValuesOfTheDocumentOnTheReadingRules) {
    const std::vector<std::string> files = {
        "[WIF]\r\nVersion=1.1\r\n",
        "[wif]\r\nVERSION=1.1\r\n",
        "  [ WIF ]  \r\n  Version   =   1.1  \r\n",
        "[A]\r\nk=\t x y \t\r\n",
        "[A]\nk=1\n[B]\nk=2\n",
        "[A]\rk=1\r[B]\rk=2\r",
        "[A]\r\nk=1\n[B]\r\nk=2",
        "[A]\r\nk=a\rb\r\n",
        "[A]\nk=1\r[B]\nk=2\n",
        "[A]\r\nk=a\r\r\n",
        "[A]\r\nk=a\0b\r\n"s,
        "[A]\r\nk=\"a\0b\"\r\n"s,
        "[A]\r\nk=last",
        "\xEF\xBB\xBF[A]\r\nk=1\r\n",
        "\xEF\xBB\xBF",
        "[A]\r\n;k=0\r\n k=1\r\n",
        "[A]\r\n; k=0\r\n",
        "\r\n\r\n[A]\r\n\r\nk=1\r\n\r\n",
        "[A]\r\nk=1\r\nK=2\r\n",
        "[A]\r\nj=1\r\n[a]\r\nk=2\r\n",
        "[A]\r\nk=1\r\n[a]\r\nk=2\r\n",
        "[B]\r\nk=2\r\n[A]\r\nk=1\r\n",
        "k=0\r\n[A]\r\n",
        "[A]\r\nk=\r\n",
        "[A]\r\nk\r\nk=1\r\n",
        "[A]\r\nk=a=b\r\n",
        "[A]\r\nk=\" x \"\r\n[B]\r\nk='x'\r\n[C]\r\nk=\"x'\r\n[D]\r\nk=\"\r\n",
        "[A] ; the first\r\nk=1\r\n",
        "[A]\r\n[B\r\nk=1\r\n[B=2\r\n",
        "[A]\r\nk=" + std::string(300, 'v') + "\r\n",
        "[A]\r\n2=b\r\n1=a\r\n3=c\r\n",
        "[A]\r\n01=a\r\n1=b\r\n",
        "[A]\r\n1=a\r\n1=b\r\n2=c\r\n",
        "[A]\r\n1=a\r\n3=b\r\nk=c\r\n2=d\r\n",
        "[A]\r\nk=1\r\n\x1A",
        "[]\r\nk=1\r\n[ ]\r\nk=2\r\n",
        "[A]\r\n=1\r\n =2\r\nk=3\r\n",
        "[A]] x [\r\nk=1\r\n[A]\r\nj=2\r\n",
        "",
    };
    // Names are asked with blanks and in changed case. B=2 and A] occur only inside malformed
    // lines, and X occurs in no file.
    const std::vector<std::string> sections = {"WIF", "wif", " A ", "A",   "a",  "B",
                                               "C",   "D",   "",    "B=2", "A]", "X"};
    // Keys include near-misses such as " k ", 01 and 0 beside 1, the empty key, and [B, which
    // appears only as an unclosed header.
    const std::vector<std::string> keys = {"Version", "k",  "K", " k ", "j",  "1", "2",
                                           "3",       "01", "0", "",    "[B", "4"};
    for (const std::string& file : files) expectSameValues(file, sections, keys);
}

// The fixed seed makes the 3000 rounds the same on every run, so a failing file can be reproduced.
TEST(IniView, GivesTheValuesOfTheDocumentOnRandomDocuments) {
    std::mt19937 random(20261213);
    const std::vector<std::string> names = {"A", "a", " A", "B", "Notes", "NOTES", ""};
    const std::vector<std::string> keys = {"k", "K", "1", "2", "3", "10", "01", "0", "x y", ""};
    const std::vector<std::string> values = {"1", " v ",   "\"q\"", "'q", "a=b",
                                             "",  "a\0b"s, "1,2,3", "\r"};
    const std::vector<std::string> ends = {"\r\n", "\n", "\r", "\r\r\n"};
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };
    for (int round = 0; round < 3000; ++round) {
        std::string file = random() % 8 == 0 ? "\xEF\xBB\xBF" : "";
        // One file in four uses another single line ending. Below, about one line in six picks its
        // own ending, so mixed endings occur too.
        const std::string end = random() % 4 == 0 ? pick(ends) : "\r\n";
        int number = 0;
        const int lines = static_cast<int>(random() % 16);
        for (int i = 0; i < lines; ++i) {
            // Line kinds: 0 is a header, sometimes unclosed or with a trailing comment. 1 is a
            // commented-out pair, 2 is a blank or whitespace line, and 3 is a key with no =. 4 and
            // 5 are numbered keys, twice as likely as any other kind. The rest are ordinary pairs,
            // sometimes with spaces around =.
            switch (random() % 8) {
                case 0:
                    file += (random() % 2 ? "[" : " [ ") + pick(names) + (random() % 4 ? "]" : "") +
                            (random() % 3 ? "" : " ; x");
                    break;
                case 1:
                    file += (random() % 2 ? ";" : " ; ") + pick(keys) + "=" + pick(values);
                    break;
                case 2:
                    file += random() % 2 ? "" : " \t\x1A";
                    break;
                case 3:
                    file += pick(keys);
                    break;
                case 4:
                case 5:
                    // Mostly rising numbers, now and then one out of order.
                    number += random() % 5 == 0 ? -1 : 1 + static_cast<int>(random() % 2);
                    file += std::to_string(number) + "=" + pick(values);
                    break;
                default:
                    file += (random() % 3 ? "" : " ") + pick(keys) + (random() % 3 ? "=" : " = ") +
                            pick(values);
                    break;
            }
            // The last line ends with a line ending only half the time, so files that stop
            // mid-line are covered.
            if (i + 1 < lines || random() % 2) file += random() % 6 == 0 ? pick(ends) : end;
        }
        std::vector<std::string> asked = keys;
        // Every number from 0 to one past the last one written is asked, so gaps and the key after
        // the end are checked as well.
        for (int n = 0; n <= number + 1; ++n) asked.push_back(std::to_string(n));
        expectSameValues(file, names, asked);
        // Stopping at the first failing round keeps one bad pattern from producing thousands of
        // messages.
        if (HasFailure()) break;
    }
}

// Only the odd keys 1 to 499 exist. The asks go forward, back, repeat and step past both ends, so
// a result cannot depend on which key was asked before.
TEST(IniView, NumberedKeysFoundInAnyOrderOfAsking) {
    std::string file = "[N]\r\n";
    for (int i = 1; i <= 500; i += 2) file += std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
    const IniView view(file);
    const IniView::SectionRef n = view.findSection("N");
    for (int i : {1, 3, 5, 499, 1, 251, 3, 5, 2, 500, 0, 501, 249, 251, 253}) {
        // For example, 251 gives v251, while 2, 500 and 0 give the empty string.
        const std::string expected = i % 2 == 1 && i <= 499 ? "v" + std::to_string(i) : "";
        EXPECT_EQ(view.get(n, std::to_string(i)), expected) << i;
    }
}

// Headers repeating the seven names S0 to S6 still count one section each. Both readers accept
// exactly kMaxSections headers and both throw std::length_error for one more, here the empty-named
// [].
TEST(IniView, RefusesTheSectionsTheDocumentRefuses) {
    std::string file;
    for (size_t i = 0; i < IniDocument::kMaxSections; ++i)
        file += "[S" + std::to_string(i % 7) + "]\n";
    EXPECT_NO_THROW(IniView{file});
    EXPECT_NO_THROW(IniDocument{file});
    file += "[]\n";
    EXPECT_THROW(IniView{file}, std::length_error);
    EXPECT_THROW(IniDocument{file}, std::length_error);
}

// ReadIniView shares ReadIniFile's limits. One byte over the cap throws IniFileTooLarge, exactly
// the cap reads, and a missing file gives FileError with kFileNotFound.
TEST(IniView, ReadFromAFileWithTheDocumentsErrorsAndCap) {
    TempDir dir;
    const std::string path = dir.file("big.ini");
    writeFile(path, "[A]\r\nk=1\r\n");
    EXPECT_EQ(ReadIniView(path).get("A", "k"), "1");
    // truncate pads with zero bytes behind the [A] line, so after shrinking back to the cap k
    // still reads 1.
    ASSERT_EQ(::truncate(path.c_str(), kMaxIniFileBytes + 1), 0);
    EXPECT_THROW(ReadIniView(path), IniFileTooLarge);
    ASSERT_EQ(::truncate(path.c_str(), kMaxIniFileBytes), 0);
    EXPECT_EQ(ReadIniView(path).get("A", "k"), "1");
    try {
        ReadIniView(dir.file("none.ini"));
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.number(), kFileNotFound);
    }
}

}  // namespace
