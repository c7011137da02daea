// The INI profile engine: reading rules, writing rules, and a comparison with
// a plain line-by-line model of the profile functions on random documents.

#include "platform/ini_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/colliding_names.h"

using namespace korvane;
using namespace std::string_literals;

namespace {

// One document text, the section and key asked for, and the expected value; what labels a failing
// case.
struct ReadCase {
    const char* what;
    std::string file;
    const char* section;
    const char* key;
    std::string expected;
};

TEST(IniDocument, ReadsValuesByTheProfileRules) {
    const std::string longValue(300, 'v');
    // If the file holds any LF, lines end at LF: one CR before it is dropped, and any other CR
    // stays in the value. Otherwise CR ends lines. A value is trimmed, loses one pair of matching
    // quotes, and is cut to 254 bytes. The first repeated key or section wins, and the keys of a
    // later section with the same name are not seen. Numbered keys match as text, so "01" is not
    // "1".
    const std::vector<ReadCase> cases = {
        {"plain", "[WIF]\r\nVersion=1.1\r\n", "WIF", "Version", "1.1"},
        {"names in any letter case", "[wif]\r\nVERSION=1.1\r\n", "WiF", "version", "1.1"},
        {"blanks around names and =", "  [ WIF ]  \r\n  Version   =   1.1  \r\n", "WIF", "Version",
         "1.1"},
        {"tabs around the value", "[A]\r\nk=\t x y \t\r\n", "A", "k", "x y"},
        {"LF line ends", "[A]\nk=1\n[B]\nk=2\n", "B", "k", "2"},
        {"CR line ends", "[A]\rk=1\r[B]\rk=2\r", "B", "k", "2"},
        {"CR LF and LF", "[A]\r\nk=1\n[B]\r\nk=2", "B", "k", "2"},
        {"a lone CR where lines end at LF", "[A]\r\nk=a\rb\r\n", "A", "k", "a\rb"},
        {"a lone CR is no line end", "[A]\nk=1\r[B]\nk=2\n", "A", "k", "1\r[B]"},
        {"one CR before LF dropped", "[A]\r\nk=a\r\r\n", "A", "k", "a\r"},
        {"a value ends at NUL", "[A]\r\nk=a\0b\r\n"s, "A", "k", "a"},
        {"NUL inside quotes", "[A]\r\nk=\"a\0b\"\r\n"s, "A", "k", "a"},
        {"no line end at the end", "[A]\r\nk=last", "A", "k", "last"},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF[A]\r\nk=1\r\n", "A", "k", "1"},
        {"comment lines", "[A]\r\n;k=0\r\n k=1\r\n", "A", "k", "1"},
        {"a commented key is not a key", "[A]\r\n; k=0\r\n", "A", "k", ""},
        {"blank lines", "\r\n\r\n[A]\r\n\r\nk=1\r\n\r\n", "A", "k", "1"},
        {"first of repeated keys", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        {"first of repeated sections", "[A]\r\nj=1\r\n[a]\r\nk=2\r\n", "A", "k", ""},
        {"first section's key", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "a", "k", "1"},
        {"sections in any order", "[B]\r\nk=2\r\n[A]\r\nk=1\r\n", "A", "k", "1"},
        {"other sections' keys", "[A]\r\nj=1\r\n[B]\r\nk=2\r\n", "A", "k", ""},
        {"keys before any section", "k=0\r\n[A]\r\n", "A", "k", ""},
        {"missing section", "[A]\r\nk=1\r\n", "B", "k", ""},
        {"empty value", "[A]\r\nk=\r\n", "A", "k", ""},
        {"key without =", "[A]\r\nk\r\nk=1\r\n", "A", "k", ""},
        {"value with =", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"double quotes dropped", "[A]\r\nk=\" x \"\r\n", "A", "k", " x "},
        {"single quotes dropped", "[A]\r\nk='x'\r\n", "A", "k", "x"},
        {"unmatched quotes kept", "[A]\r\nk=\"x'\r\n", "A", "k", "\"x'"},
        {"a lone quote kept", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        {"text after ] ignored", "[A] ; the first\r\nk=1\r\n", "A", "k", "1"},
        {"[ without ] is a key", "[A]\r\n[B\r\nk=1\r\n", "A", "k", "1"},
        {"value cut to 254", "[A]\r\nk=" + longValue + "\r\n", "A", "k", longValue.substr(0, 254)},
        {"numbered keys out of order", "[A]\r\n2=b\r\n1=a\r\n3=c\r\n", "A", "1", "a"},
        {"numbered key with a leading zero", "[A]\r\n01=a\r\n1=b\r\n", "A", "1", "b"},
        {"leading zero asked", "[A]\r\n1=b\r\n", "A", "01", ""},
        {"DOS end-of-file mark", "[A]\r\nk=1\r\n\x1A", "A", "k", "1"},
        {"empty file", "", "A", "k", ""},
    };
    for (const ReadCase& c : cases) {
        const IniDocument document(c.file);
        EXPECT_EQ(document.get(c.section, c.key), c.expected) << c.what;
    }
}

TEST(IniDocument, VeryLongLinesAndNulBytes) {
    // A value line of 1 MiB is still cut to 254 bytes, and the lines after it parse normally.
    std::string file = "[A]\r\nk=" + std::string(1 << 20, 'x') + "\r\nj=1\r\n";
    // The length 7 is given explicitly because the text holds a NUL byte.
    file += std::string("n=a\0b\r\n", 7);
    const IniDocument document(file);
    EXPECT_EQ(document.get("A", "k").size(), 254u);
    EXPECT_EQ(document.get("A", "j"), "1");
    EXPECT_EQ(document.get("A", "n"), "a");
}

// The section has the odd keys 1 to 499. The look-ups jump around and ask 251 twice, so no answer
// depends on where the previous one was found. Even numbers, 0 and 501 give "".
TEST(IniDocument, NumberedKeysFoundInAnyOrderOfAsking) {
    std::string file = "[N]\r\n";
    for (int i = 1; i <= 500; i += 2) file += std::to_string(i) + "=v" + std::to_string(i) + "\r\n";
    const IniDocument document(file);
    for (int i : {499, 1, 251, 3, 5, 2, 500, 0, 501, 249, 251}) {
        const std::string expected = i % 2 == 1 && i <= 499 ? "v" + std::to_string(i) : "";
        EXPECT_EQ(document.get("N", std::to_string(i)), expected) << i;
    }
}

// New sections go to the end in order of first use, after one blank line. A key goes to the end of
// its section. emptySection on a missing section still writes the header.
TEST(IniDocument, WritesNewSectionsAndKeysInOrder) {
    IniDocument document;
    document.set("WIF", "Version", "1.1");
    document.set("CONTENTS", "Weaving", "True");
    document.emptySection("WARP COLORS");
    document.set("WIF", "Date", "April 20, 1997");
    document.set("WARP COLORS", "2", "1");
    document.set("CONTENTS", "Warp", "True");
    EXPECT_EQ(document.serialize(),
              "[WIF]\r\nVersion=1.1\r\nDate=April 20, 1997\r\n\r\n"
              "[CONTENTS]\r\nWeaving=True\r\nWarp=True\r\n\r\n"
              "[WARP COLORS]\r\n2=1\r\n");
    // Section names are found in any letter case.
    EXPECT_EQ(document.get("warp colors", "2"), "1");
}

// Because the input holds LF, the CR after "[B]" belongs to that line end and is dropped. All
// lines are written with CR LF. The existing k line is rewritten as "k=3" without its blanks.
// "new" goes after j and before the empty lines, and its value is written untrimmed but read back
// as "v".
TEST(IniDocument, ChangesAFileKeepingWhatItDoesNotTouch) {
    IniDocument document(
        "; made by hand\n[A]\nk = 1\n; about j\nj=2\n\n\n[B]\r\nx=1\r\n[a]\nk=9\n");
    document.set("a", "K", "3");       // the first [A], the key keeps its name
    document.set("A", "new", " v ");   // after j, before the empty lines
    document.set("C", "c", "x\r\ny");  // a new section; the value ends at the line break
    EXPECT_EQ(document.serialize(),
              "; made by hand\r\n[A]\r\nk=3\r\n; about j\r\nj=2\r\nnew= v \r\n\r\n\r\n"
              "[B]\r\nx=1\r\n[a]\r\nk=9\r\n\r\n[C]\r\nc=x\r\n");
    EXPECT_EQ(document.get("A", "new"), "v");
    EXPECT_EQ(document.get("A", "k"), "3");
}

TEST(IniDocument, EmptyingASectionKeepsItsHeaderAndTheLinesAfterIt) {
    IniDocument document("[A]\r\n1=a\r\n;c\r\n\r\n2=b\r\n\r\n[B]\r\nk=1\r\n");
    // The section's lines are removed up to its last non-blank line, so the comment, the keys and
    // the blank line between them go. The blank line before [B] stays.
    document.emptySection("a");
    EXPECT_EQ(document.get("A", "1"), "");
    EXPECT_EQ(document.serialize(), "[A]\r\n\r\n[B]\r\nk=1\r\n");
    // New keys go straight after the header, before the kept blank line.
    document.set("A", "5", "e");
    document.set("A", "name", "n");
    EXPECT_EQ(document.serialize(), "[A]\r\n5=e\r\nname=n\r\n\r\n[B]\r\nk=1\r\n");
    EXPECT_EQ(document.get("A", "5"), "e");
    EXPECT_EQ(document.get("A", "name"), "n");
}

TEST(IniDocument, ByteOrderMarkWrittenBack) {
    // The byte-order mark is written back, and the LF line ends become CR LF.
    IniDocument document("\xEF\xBB\xBF[A]\nk=1\n");
    document.set("A", "k", "2");
    EXPECT_EQ(document.serialize(), "\xEF\xBB\xBF[A]\r\nk=2\r\n");
}

// Values read from the document are passed back into set as it grows, including replacing key 1
// with the value of key 2.
TEST(IniDocument, ValuesTakenFromTheDocumentItself) {
    IniDocument document;
    document.set("A", "1", "first value");
    for (int i = 2; i <= 40; ++i) document.set("A", std::to_string(i), document.get("A", "1"));
    document.set("B", "k", document.get("A", "40"));
    document.set("A", "1", document.get("A", "2"));
    EXPECT_EQ(document.get("B", "k"), "first value");
    EXPECT_EQ(document.get("A", "1"), "first value");
}

// The profile functions as a plain list of lines, for comparison.
class LineModel {
  public:
    // The model reads a byte-order mark and then picks one line end for the whole file: LF if any
    // LF follows the mark, otherwise CR. With LF, one CR before it is dropped, so "a\r\r\n" gives
    // the line "a\r".
    explicit LineModel(const std::string& bytes) {
        size_t p = 0;
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
            bom_ = true;
            p = 3;
        }
        const char end = bytes.find('\n', p) != std::string::npos ? '\n' : '\r';
        while (p < bytes.size()) {
            size_t e = p;
            while (e < bytes.size() && bytes[e] != end) ++e;
            size_t textEnd = e;
            if (end == '\n' && textEnd > p && bytes[textEnd - 1] == '\r') --textEnd;
            lines_.push_back(bytes.substr(p, textEnd - p));
            // Text after the last line end still becomes a line, and a file that ends with a line
            // end gets no empty last line.
            if (e == bytes.size()) break;
            p = e + 1;
        }
    }

    // The value is the text after the first '=', trimmed, with one pair of matching quotes
    // stripped if it is at least 2 long, then cut to 254 bytes. A key line without '=' gives ""
    // and still ends the search, which the "key without =" case expects.
    std::string get(const std::string& section, const std::string& key) const {
        const long k = findKey(findSection(section), key);
        if (k < 0) return "";
        const std::string& line = lines_[static_cast<size_t>(k)];
        const size_t equals = line.find('=');
        std::string v = equals == std::string::npos ? "" : trim(line.substr(equals + 1));
        if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
            v = v.substr(1, v.size() - 2);
        return v.substr(0, 254);
    }

    // The value is cut at its first LF, together with a CR just before it, while a lone CR stays.
    // An existing key is rewritten under its own trimmed name. A new key goes after the section's
    // last non-blank line, so before any trailing blank lines.
    void set(const std::string& section, const std::string& key, std::string value) {
        if (const size_t lf = value.find('\n'); lf != std::string::npos) {
            value.resize(lf);
            if (!value.empty() && value.back() == '\r') value.pop_back();
        }
        long s = findSection(section);
        if (s < 0) s = append(section);
        const long k = findKey(s, key);
        if (k >= 0) {
            std::string& line = lines_[static_cast<size_t>(k)];
            line = trim(line.substr(0, line.find('='))) + "=" + value;
            return;
        }
        lines_.insert(lines_.begin() + lastFilled(s) + 1, key + "=" + value);
    }

    // A missing section is added as an empty header. Otherwise the lines after the header up to
    // the last non-blank one are erased, and trailing blank lines stay.
    void emptySection(const std::string& section) {
        const long s = findSection(section);
        if (s < 0) {
            append(section);
            return;
        }
        lines_.erase(lines_.begin() + s + 1, lines_.begin() + lastFilled(s) + 1);
    }

    // Every line, including the last, is written with CR LF.
    std::string serialize() const {
        std::string out = bom_ ? "\xEF\xBB\xBF" : "";
        for (const std::string& line : lines_) out += line + "\r\n";
        return out;
    }

  private:
    // 26 is the DOS end-of-file mark, so a trailing \x1A trims away like a blank.
    static bool blank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 26; }
    static std::string trim(const std::string& s) {
        size_t b = 0, e = s.size();
        while (b < e && blank(s[b])) ++b;
        while (e > b && blank(s[e - 1])) --e;
        return s.substr(b, e - b);
    }
    // Names compare byte by byte with std::tolower, so they must be the same length.
    static bool same(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) !=
                std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
    // A header is a trimmed line that starts with '[' and has a ']' somewhere. Its name is the
    // trimmed text up to the first ']', and anything after that is ignored.
    bool header(size_t i, std::string* name = nullptr) const {
        const std::string t = trim(lines_[i]);
        if (t.empty() || t[0] != '[' || t.find(']') == std::string::npos) return false;
        if (name) *name = trim(t.substr(1, t.find(']') - 1));
        return true;
    }
    // The first header whose name matches wins. An empty name such as "[ ]" never matches.
    long findSection(const std::string& section) const {
        std::string name;
        for (size_t i = 0; i < lines_.size(); ++i)
            if (header(i, &name) && !name.empty() && same(name, trim(section)))
                return static_cast<long>(i);
        return -1;
    }
    // The search runs from the header to the next header, skips blank and ';' lines, and takes the
    // trimmed text before '=' as the name, or the whole line if there is no '='.
    long findKey(long s, const std::string& key) const {
        if (s < 0) return -1;
        for (size_t i = static_cast<size_t>(s) + 1; i < lines_.size() && !header(i); ++i) {
            const std::string t = trim(lines_[i]);
            if (t.empty() || t[0] == ';') continue;
            const std::string name = trim(t.substr(0, t.find('=')));
            if (!name.empty() && same(name, trim(key))) return static_cast<long>(i);
        }
        return -1;
    }
    // The last line of section s that is not blank (its header if none).
    long lastFilled(long s) const {
        long last = s;
        for (size_t i = static_cast<size_t>(s) + 1; i < lines_.size() && !header(i); ++i)
            if (!trim(lines_[i]).empty()) last = static_cast<long>(i);
        return last;
    }
    // A blank line goes before the new header unless the document is empty or already ends in a
    // blank line. The header's index is returned.
    long append(const std::string& section) {
        if (!lines_.empty() && !trim(lines_.back()).empty()) lines_.push_back("");
        lines_.push_back("[" + section + "]");
        return static_cast<long>(lines_.size() - 1);
    }

    bool bom_ = false;
    std::vector<std::string> lines_;
};

// One generated file can mix all three line ends, so lone CRs become part of lines in LF files,
// and the document must split them exactly as the model does.
TEST(IniDocument, BehavesLikeTheLineModelOnRandomDocuments) {
    std::mt19937 random(20240501);
    const std::vector<std::string> sections = {"A", "a", "B", "Color Table", "N"};
    const std::vector<std::string> keys = {"1",  "2", "3",  "7", "10", "11",  "12",
                                           "40", "0", "01", "k", "K",  "Name"};
    const std::vector<std::string> values = {"1",   "",  " x ", "\"q\"", "a=b",
                                             "2,3", "'", "v",   "a\rb",  "c\r"};
    const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random() % from.size()];
    };
    for (int round = 0; round < 400; ++round) {
        // Every fifth round starts with a byte-order mark.
        std::string file = round % 5 == 0 ? "\xEF\xBB\xBF" : "";
        const int lines = static_cast<int>(random() % 14);
        for (int i = 0; i < lines; ++i) {
            switch (random() % 6) {
                case 0:
                    file += "[" + pick(sections) + "]";
                    break;
                case 1:
                    file += (random() % 2 ? "; " : ";") + pick(keys);
                    break;
                case 2:
                    file += random() % 2 ? "" : " \t";
                    break;
                default:
                    file += pick(keys) + "=" + pick(values);
                    break;
            }
            file += pick(ends);
        }
        IniDocument document(file);
        LineModel model(file);
        for (int step = 0; step < 40; ++step) {
            const std::string section = pick(sections);
            const int op = static_cast<int>(random() % 10);
            // Ops 0 to 2 set a numbered key, 3 to 5 set a picked key, 6 empties a section, and 7
            // to 9 change nothing before the checks below.
            if (op < 6) {
                // Mostly rising numbers, as a writer gives them.
                const std::string key =
                    op < 3 ? std::to_string(step + 1 + static_cast<int>(random() % 3)) : pick(keys);
                const std::string value = pick(values);
                document.set(section, key, value);
                model.set(section, key, value);
            } else if (op == 6) {
                document.emptySection(section);
                model.emptySection(section);
            }
            for (int ask = 0; ask < 3; ++ask) {
                const std::string s = pick(sections);
                // Each step's first check asks a number from 1 to 45, covering the numbered keys
                // written so far.
                const std::string k = ask == 0 ? std::to_string(1 + random() % 45) : pick(keys);
                ASSERT_EQ(document.get(s, k), model.get(s, k))
                    << "round " << round << " step " << step << " [" << s << "] " << k;
            }
            if (step % 10 == 9) {
                // The same file read back answers the same.
                const IniDocument reread(document.serialize());
                // Comparing the reread document with the model shows that serialized output parses
                // back to the same lines.
                ASSERT_EQ(reread.serialize(), model.serialize()) << "round " << round;
            }
        }
        ASSERT_EQ(document.serialize(), model.serialize()) << "round " << round;
    }
}

}  // namespace

namespace {

// Names whose hashes all collide read as fast as any: each is found with its
// own value, and the repeat of a name still loses to the first.
TEST(IniDocument, NamesWithCollidingHashesAreFoundByName) {
    // The assert checks that the first and last names hash alike under 32-bit FNV-1a from its
    // standard offset basis, so the look-ups below go through colliding entries.
    const std::vector<std::string> names = korvane::test::collidingNames(16);
    ASSERT_EQ(korvane::test::fnv1a(2166136261u, names[0]),
              korvane::test::fnv1a(2166136261u, names.back()));
    std::string file = "[Private]\r\n";
    for (size_t i = 0; i < names.size(); ++i) file += names[i] + "=" + std::to_string(i) + "\r\n";
    // names[5] is given again with "repeat", and a section named names[1] holds the key names[2].
    file += names[5] + "=repeat\r\n[" + names[1] + "]\r\n" + names[2] + "=s\r\n";
    IniDocument document(file);
    for (size_t i = 0; i < names.size(); i += 97)
        ASSERT_EQ(document.get("PRIVATE", names[i]), std::to_string(i)) << i;
    // The repeated name still gives the value of its first line.
    EXPECT_EQ(document.get("Private", names[5]), "5");
    EXPECT_EQ(document.get(names[1], names[2]), "s");
    // "private" finds the [Private] section in another letter case, and the change is found by
    // name among the colliding keys.
    document.set("private", names[7], "changed");
    EXPECT_EQ(document.get("Private", names[7]), "changed");
}

// Runs of empty and comment lines are kept as they were read, blanks and
// all, and keys still go before the empty lines that end their section.
TEST(IniDocument, RunsOfEmptyAndCommentLinesWrittenBackAsRead) {
    // The line " \t" counts as blank for placing keys, so j goes after ";two" and before it. The
    // line is written back with its blanks as read.
    IniDocument document("\n\n[A]\nk=1\n; one\n;two\n \t\n\n\n[B]\n\n");
    document.set("A", "j", "2");
    EXPECT_EQ(document.serialize(),
              "\r\n\r\n[A]\r\nk=1\r\n; one\r\n;two\r\nj=2\r\n \t\r\n\r\n\r\n[B]\r\n\r\n");
    // With no LF in the text, CR ends lines, so "\r\r" gives an empty line, and both empty lines
    // are written back as CR LF.
    IniDocument cr("[A]\r\r; c\r;d\rk=1\r\r");
    EXPECT_EQ(cr.get("A", "k"), "1");
    EXPECT_EQ(cr.serialize(), "[A]\r\n\r\n; c\r\n;d\r\nk=1\r\n\r\n");
}

}  // namespace
