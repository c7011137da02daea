// korvane-convert's translations without Qt: the compiled catalogue read
// field by field, the language the environment asks for, and the messages of
// a run in German, Swedish and (under LC_ALL=C) English: the core's and
// korvane-convert's own.

#include "cli/message_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/translate.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// A .qm file's bytes, big-endian, built field by field.
class Qm {
  public:
    // Begins every built catalogue with a fixed 16-byte opening. The "other magic" case shows that
    // text without it is refused.
    Qm() {
        for (int b : {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf, 0x60,
                      0xa1, 0xbd, 0xdd})
            bytes_ += static_cast<char>(b);
    }
    // A messages section: each message's translation (UTF-16BE of ASCII and
    // one two-byte character), source and context.
    Qm& messages(const std::string& body) {
        // A section is a tag byte, then a 32-bit big-endian length, then the body. The length is
        // taken from the body, so a well-formed section always results here.
        bytes_ += '\x69';
        u32(bytes_, static_cast<uint32_t>(body.size()));
        bytes_ += body;
        return *this;
    }
    // Appends bytes unchecked, so tests can build sections whose stated length does not match what
    // follows.
    Qm& raw(const std::string& more) {
        bytes_ += more;
        return *this;
    }
    // Builds one message: a translation tag with its byte length, which is twice the UTF-16 unit
    // count (so "Schuss" gives 12), then each unit high byte first. Source and context follow,
    // each with its own tag and length, and a closing tag byte ends it.
    static std::string message(const std::u16string& translation, const std::string& source,
                               const std::string& context) {
        std::string m;
        m += '\x03';
        u32(m, static_cast<uint32_t>(translation.size() * 2));
        for (char16_t c : translation) {
            m += static_cast<char>(c >> 8);
            m += static_cast<char>(c & 0xFF);
        }
        m += '\x06';
        u32(m, static_cast<uint32_t>(source.size()));
        m += source;
        m += '\x07';
        u32(m, static_cast<uint32_t>(context.size()));
        m += context;
        m += '\x01';
        return m;
    }
    const std::string& str() const { return bytes_; }

  private:
    // Appends v as four bytes, most significant first, so 4096 gives 00 00 10 00.
    static void u32(std::string& s, uint32_t v) {
        for (int shift : {24, 16, 8, 0}) s += static_cast<char>((v >> shift) & 0xFF);
    }
    std::string bytes_;
};

// env is a prefix of VAR=value words placed before the program on the shell line. Unlike the other
// helpers, err comes before out.
int convert(const std::string& env, const std::string& args, std::string* err,
            std::string* out = nullptr) {
    return runCommand(env + " " + shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}

// The catalogues exist only when the build produced them, so the tests that run the program in
// another language skip themselves without them.
bool haveCatalogues() {
    return fileExists(std::string(KORVANE_BUILT_TRANSLATIONS) + "/korvane_de.qm");
}

// The environment of a run that finds the built catalogues.
std::string withCatalogues(const std::string& env) {
    // Empties LANGUAGE so a value inherited from the test's own environment cannot override the
    // language each case asks for.
    return "KORVANE_TRANSLATIONS_DIR=" + shellQuote(KORVANE_BUILT_TRANSLATIONS) +
           " LANGUAGE= " + env;
}

}  // namespace

// Both messages sit in one section. find looks up by context and source and returns the
// translation as UTF-8, with ä as C3 A4; the same source under another context is not found.
TEST(MessageCatalogue, ReadsMessagesByContextAndSource) {
    MessageCatalogue catalogue;
    ASSERT_TRUE(
        catalogue.parse(Qm().messages(Qm::message(u"Kette w\u00e4hlen", "Select warp", "Batch") +
                                      Qm::message(u"Schuss", "Weft", "Status"))
                            .str()));
    EXPECT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue.find("Batch", "Select warp"),
              std::optional<std::string>("Kette w\xc3\xa4hlen"));
    EXPECT_EQ(catalogue.find("Status", "Weft"), std::optional<std::string>("Schuss"));
    EXPECT_EQ(catalogue.find("Batch", "Weft"), std::nullopt);  // another context
}

// Each broken input must make parse fail and leave the catalogue empty, so a failed parse keeps no
// messages. The "longer than the file" case declares a 4096-byte body with nothing after it.
TEST(MessageCatalogue, RefusesWhatIsNotACatalogue) {
    const std::string good = Qm().messages(Qm::message(u"Schuss", "Weft", "Status")).str();
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"other magic", "<?xml version=\"1.0\"?><TS></TS>"},
        {"cut in a section", good.substr(0, good.size() - 3)},
        {"section longer than the file", Qm().raw(std::string("\x69\x00\x00\x10\x00", 5)).str()},
        {"unknown field", Qm().messages(std::string("\x42", 1)).str()},
    };
    for (const auto& c : cases) {
        MessageCatalogue catalogue;
        EXPECT_FALSE(catalogue.parse(c.bytes)) << c.what;
        EXPECT_EQ(catalogue.size(), 0u) << c.what;
    }
}

// LC_ALL, then LC_MESSAGES, then LANG choose the locale, and an empty value counts as unset. C,
// C.UTF-8 and POSIX give no languages, and LANGUAGE is ignored under them. The codeset and
// @modifier are dropped and each locale is followed by its bare language. LANGUAGE's colon list
// comes first, as in sv, de, en_GB, en.
TEST(MessageCatalogue, LanguagesFollowTheLocaleVariables) {
    using V = std::vector<std::string>;
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        V expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, V{}},
        {"C", nullptr, "de_DE.UTF-8", nullptr, V{}},     // scripts: LC_ALL=C
        {"C.UTF-8", nullptr, "de_DE.UTF-8", "de", V{}},  // LANGUAGE ignored under C
        {"POSIX", nullptr, nullptr, nullptr, V{}},
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, V{"de_DE", "de"}},
        {nullptr, "sv_SE.UTF-8", "de_DE.UTF-8", nullptr, V{"sv_SE", "sv"}},
        {"", "", "sv_FI@euro", nullptr, V{"sv_FI", "sv"}},
        {nullptr, nullptr, "en_GB.UTF-8", "sv:de", V{"sv", "de", "en_GB", "en"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageLanguages(c.lcAll, c.lcMessages, c.lang, c.language), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
}

// translate returns the English source both when no translator is installed and when the
// translator returns an empty string. The translator stays installed for later calls, so it is
// removed again before the test ends. withArgument replaces %1.
TEST(MessageCatalogue, CoreTextsGoThroughTheTranslator) {
    EXPECT_EQ(translate("Batch", "Add File"), "Add File");  // none installed: English
    setTranslator([](const char*, const char* source) -> std::string {
        return std::string(source) == "Add File" ? "Datei hinzuf\xc3\xbcgen" : "";
    });
    EXPECT_EQ(translate("Batch", "Add File"), "Datei hinzuf\xc3\xbcgen");
    EXPECT_EQ(translate("Batch", "Error deleting file"), "Error deleting file");
    setTranslator(nullptr);
    EXPECT_EQ(withArgument("Select %1 file", "PWE"), "Select PWE file");
}

// A run's messages from the core in the locale's language; English under
// LC_ALL=C and for a language without a catalogue.
TEST(MessageCatalogue, RunSpeaksTheLocalesLanguage) {
    if (!haveCatalogues()) GTEST_SKIP() << "no compiled catalogues (built with the window only)";
    TempDir dir;
    writeFile(dir.file("BROKEN.DES"), "not a draft");
    // --info on a .DES file that is not a draft fails. Standard error carries the reader's message
    // in the locale's language, with English under LC_ALL=C and for French, which has no
    // catalogue.
    const std::string args = "--info " + shellQuote(dir.file("BROKEN.DES"));
    const struct {
        const char* env;
        const char* expected;
    } cases[] = {
        {"LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "Keine g\xc3\xbcltige DES-Datei"},
        {"LC_ALL= LC_MESSAGES= LANG=sv_SE.UTF-8", "Inte en giltig DES-fil"},
        {"LC_ALL=C LANG=de_DE.UTF-8", "Not a valid DES file"},
        {"LC_ALL= LC_MESSAGES= LANG=fr_FR.UTF-8", "Not a valid DES file"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_NE(convert(withCatalogues(c.env), args, &err), 0) << c.env;
        EXPECT_NE(err.find(c.expected), std::string::npos) << c.env << ": " << err;
    }
}

// korvane-convert's own words in the locale's language: the labels of --info,
// their values in one column after the longest label, the mark of a warning
// and a usage error of the option parser with its names and numbers kept.
// English, byte for byte, under LC_ALL=C.
TEST(MessageCatalogue, OwnWordsSpeakTheLocalesLanguage) {
    // In each language the values start in one column after that language's longest label, which
    // is why the padding differs between the three cases.
    if (!haveCatalogues()) GTEST_SKIP() << "no compiled catalogues (built with the window only)";
    const std::string draft = fixture("dtx_treadled.dtx");
    const struct {
        const char* env;
        const char* file;
        const char* summary;
        const char* warning;
        const char* usage;
    } cases[] = {
        {"LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8", "Datei:            ",
         "Kettf\u00e4den:        8\n"
         "Schussf\u00e4den:      7\n"
         "Benutzte Sch\u00e4fte: 4 von 4\n"
         "Benutzte Tritte:  keine (Schaftfolge)\n"
         "Benutzte Farben:  4\n"
         "Anschn\u00fcrung:      nein\n"
         "Farbpalette:      ja\n"
         "Beschreibung:     \"two color twill.wif\"\n"
         "Notizen:          3 Zeilen, 41 Zeichen\n",
         ": Warnung: Fadenabstände: nicht erhalten\n",
         "korvane-convert: --jobs: h\u00f6chstens 1 erlaubt, aber 2 angegeben\n"
         "\u201ekorvane-convert --help\u201c liefert weitere Informationen.\n"},
        {"LC_ALL= LC_MESSAGES= LANG=sv_SE.UTF-8", "Fil:             ",
         "Varptr\u00e5dar:      8\n"
         "Inslag:          7\n"
         "Anv\u00e4nda skaft:   4 av 4\n"
         "Anv\u00e4nda trampor: inga (lyftplan)\n"
         "Anv\u00e4nda f\u00e4rger:  4\n"
         "Uppknytning:     nej\n"
         "F\u00e4rgpalett:      ja\n"
         "Beskrivning:     \"two color twill.wif\"\n"
         "Anteckningar:    3 rader, 41 tecken\n",
         ": varning: trådavstånd: behålls inte\n",
         "korvane-convert: --jobs: h\u00f6gst 1 till\u00e5ts men 2 angavs\n"
         "F\u00f6rs\u00f6k med \u201dkorvane-convert --help\u201d f\u00f6r mer information.\n"},
        {"LC_ALL=C LANG=de_DE.UTF-8", "File:          ",
         "Ends:          8\n"
         "Picks:         7\n"
         "Shafts used:   4 of 4\n"
         "Treadles used: none (lift plan)\n"
         "Colours used:  4\n"
         "Tie-up:        no\n"
         "Palette:       yes\n"
         "Description:   \"two color twill.wif\"\n"
         "Notes:         3 lines, 41 characters\n",
         ": warning: thread spacing: not kept\n",
         "korvane-convert: --jobs: At Most 1 required but received 2\n"
         "Try 'korvane-convert --help' for more information.\n"},
    };
    for (const auto& c : cases) {
        std::string out, err;
        EXPECT_EQ(convert(withCatalogues(c.env), "--info " + shellQuote(draft), &err, &out), 0)
            << c.env;
        // Standard output is compared whole: the File label, the path, then the summary. The
        // warning about thread spacing goes to standard error after the path.
        EXPECT_EQ(out, std::string(c.file) + draft + "\n" + c.summary) << c.env;
        EXPECT_NE(err.find(draft + c.warning), std::string::npos) << c.env << ": " << err;

        // Giving --jobs twice makes the option parser refuse the run with exit 2. Its error and
        // the help hint are translated, with the option name and the numbers kept.
        EXPECT_EQ(convert(withCatalogues(c.env), "--jobs 1 --jobs 2 --to wv a.wv", &err), 2);
        EXPECT_EQ(err, c.usage) << c.env;
    }
}
