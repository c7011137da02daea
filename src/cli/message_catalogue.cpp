/*
 * Loads a translation catalogue for the user's language and installs it as the translator that
 * translate() uses. InstallMessageCatalogue takes the languages from the locale variables through
 * MessageLanguages and tries korvane_<code>.qm in each folder from CatalogueFolders; the first
 * file that load() reads becomes the static catalogue that catalogueTranslator answers from.
 * parse() checks the fixed header, then walks tagged sections with a bounds-checked Reader. Inside
 * the messages section it gathers context, source and translation into a map keyed by (context,
 * source), converting each translation from UTF-16BE to UTF-8.
 */
#include "cli/message_catalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/translate.h"
#include "platform/path_text.h"

namespace korvane {

namespace {

constexpr std::array<unsigned char, 16> kQmMagic = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                                    0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr unsigned char kSectionMessages = 0x69;
constexpr unsigned char kTagEnd = 0x01;
constexpr unsigned char kTagSourceText16 = 0x02;
constexpr unsigned char kTagTranslation = 0x03;
constexpr unsigned char kTagContext16 = 0x04;
constexpr unsigned char kTagObsolete1 = 0x05;
constexpr unsigned char kTagSourceText = 0x06;
constexpr unsigned char kTagContext = 0x07;
constexpr unsigned char kTagComment = 0x08;
constexpr unsigned char kTagObsolete2 = 0x09;
constexpr uint32_t kNoText = 0xFFFFFFFFu;

// Reads a range of bytes_ from front to back. Each read checks the bytes that remain before it
// advances, so at_ never passes end_ and a truncated file makes the read return false instead of
// reading past the end.
class Reader {
  public:
    Reader(const std::string& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), at_(begin), end_(end) {}
    bool done() const { return at_ >= end_; }
    bool byte(unsigned char& out) {
        if (at_ >= end_) return false;
        out = static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    bool u32(uint32_t& out) {
        if (end_ - at_ < 4) return false;
        out = 0;
        // Big-endian: the bytes 00 00 01 02 give 258.
        for (int i = 0; i < 4; ++i) out = (out << 8) | static_cast<unsigned char>(bytes_[at_++]);
        return true;
    }
    // A length and that many bytes; a length of kNoText gives no bytes.
    bool text(std::string& out) {
        uint32_t length = 0;
        if (!u32(length)) return false;
        out.clear();
        if (length == kNoText) return true;
        // The length is checked against the bytes that remain before anything is copied.
        if (length > end_ - at_) return false;
        out.assign(bytes_, at_, length);
        at_ += length;
        return true;
    }

  private:
    const std::string& bytes_;
    std::size_t at_;
    std::size_t end_;
};

void appendUtf8(std::string& out, uint32_t c) {
    // Picks 1 to 4 bytes by range: U+00E9 is below 0x800, so it gives 0xC0|(0xE9>>6) = C3, then
    // 0x80|(0xE9&0x3F) = A9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16BE to UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16beToUtf8(const std::string& bytes) {
    std::string out;
    // An odd trailing byte makes no whole unit and is dropped.
    const std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t i) {
        return static_cast<uint32_t>((static_cast<unsigned char>(bytes[2 * i]) << 8) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]));
    };
    for (std::size_t i = 0; i < units; ++i) {
        uint32_t c = unit(i);
        // A high surrogate followed by a low one is joined into one code point: D83D DE00 gives
        // 0x10000 + (0x3D<<10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

// The language of a locale name: "de_DE.UTF-8@euro" gives "de_DE" and "de".
void addLanguage(std::vector<std::string>& out, std::string name) {
    // Cuts off the codeset and the modifier; C and POSIX ask for no language.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return;
    // Adds the full name first, then its part before '_', each only once: for "de" both are "de",
    // so it is added once.
    for (const std::string& code : {name, name.substr(0, name.find('_'))}) {
        bool known = false;
        for (const auto& have : out) known = known || have == code;
        if (!known && !code.empty()) out.push_back(code);
    }
}

// Set only by InstallMessageCatalogue; while it is null, catalogueTranslator returns an empty
// string for every message.
const MessageCatalogue* gCatalogue = nullptr;

std::string catalogueTranslator(const char* context, const char* source) {
    if (!gCatalogue) return {};
    return gCatalogue->find(context, source).value_or(std::string());
}

}  // namespace

bool MessageCatalogue::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Reads the whole file; a read error fails the load before parse() is called.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !in.bad() && parse(bytes);
}

bool MessageCatalogue::parse(const std::string& bytes) {
    if (bytes.size() < kQmMagic.size() ||
        !std::equal(kQmMagic.begin(), kQmMagic.end(), bytes.begin(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }))
        return false;
    std::map<std::pair<std::string, std::string>, std::string> messages;
    Reader sections(bytes, kQmMagic.size(), bytes.size());
    // Each section is a tag byte followed by a length-prefixed body; sections other than
    // kSectionMessages are skipped whole.
    while (!sections.done()) {
        unsigned char tag = 0;
        std::string body;
        if (!sections.byte(tag) || !sections.text(body)) return false;
        if (tag != kSectionMessages) continue;
        Reader fields(body, 0, body.size());
        std::string translation, source, context, ignored;
        bool haveTranslation = false;
        // The fields before each kTagEnd build one message; kTagEnd stores it and clears the
        // fields for the next one.
        while (!fields.done()) {
            unsigned char field = 0;
            if (!fields.byte(field)) return false;
            switch (field) {
                case kTagEnd:
                    // Stores only messages that have a source and a non-empty translation; for a
                    // repeated (context, source) key, emplace keeps the first.
                    if (haveTranslation && !source.empty() && !translation.empty())
                        messages.emplace(std::make_pair(context, source),
                                         utf16beToUtf8(translation));
                    translation.clear();
                    source.clear();
                    context.clear();
                    haveTranslation = false;
                    break;
                case kTagTranslation:
                    // Plural forms repeat the tag: the first form is kept.
                    if (haveTranslation) {
                        if (!fields.text(ignored)) return false;
                    } else {
                        if (!fields.text(translation)) return false;
                        haveTranslation = true;
                    }
                    break;
                case kTagSourceText:
                    if (!fields.text(source)) return false;
                    break;
                case kTagContext:
                    if (!fields.text(context)) return false;
                    break;
                // These fields carry a length-prefixed text that is read and dropped.
                case kTagSourceText16:
                case kTagContext16:
                case kTagComment:
                    if (!fields.text(ignored)) return false;
                    break;
                // kTagObsolete1 has no payload, while kTagObsolete2 is followed by four bytes.
                case kTagObsolete1:
                    break;
                case kTagObsolete2: {
                    uint32_t unused = 0;
                    if (!fields.u32(unused)) return false;
                    break;
                }
                default:
                    return false;  // a field this reader does not know
            }
        }
    }
    // messages_ is replaced only after the whole file has parsed, so any failure above leaves the
    // catalogue as it was.
    messages_ = std::move(messages);
    return true;
}

std::optional<std::string> MessageCatalogue::find(const std::string& context,
                                                  const std::string& source) const {
    // Both the context and the source must match exactly.
    const auto it = messages_.find({context, source});
    if (it == messages_.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MessageLanguages(const char* lcAll, const char* lcMessages,
                                          const char* lang, const char* language) {
    // A variable set to an empty string counts as unset.
    auto set = [](const char* v) { return v && *v; };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG.
    const char* locale = set(lcAll) ? lcAll : set(lcMessages) ? lcMessages : set(lang) ? lang : "";
    std::vector<std::string> out;
    std::vector<std::string> fromLocale;
    addLanguage(fromLocale, locale);
    if (fromLocale.empty()) return out;  // C, POSIX or nothing: English
    // LANGUAGE is read only when the locale names a language, and its entries come first. With
    // LANGUAGE="fr:de" and LANG="de_DE.UTF-8" the result is fr, de, de_DE.
    if (set(language)) {
        std::istringstream list(language);
        for (std::string item; std::getline(list, item, ':');) addLanguage(out, item);
    }
    for (const auto& code : fromLocale) addLanguage(out, code);
    return out;
}

std::vector<std::string> CatalogueFolders(const std::string& programPath) {
    std::vector<std::string> folders;
    // The folder from KORVANE_TRANSLATIONS_DIR is searched first, then the folder beside the
    // program, then the install folder when one is compiled in.
    if (const char* dir = std::getenv("KORVANE_TRANSLATIONS_DIR"); dir && *dir)
        folders.emplace_back(dir);
    const std::string programDir = parentDirectory(programPath);
    if (!programDir.empty()) folders.push_back(programDir + "/../share/korvane/translations");
#ifdef KORVANE_TRANSLATIONS_INSTALL_DIR
    folders.emplace_back(KORVANE_TRANSLATIONS_INSTALL_DIR);
#endif
    return folders;
}

std::string InstallMessageCatalogue(const std::string& programPath) {
    const auto languages = MessageLanguages(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                            std::getenv("LANG"), std::getenv("LANGUAGE"));
    if (languages.empty()) return {};
    const auto folders = CatalogueFolders(programPath);
    for (const auto& code : languages) {
        // An English entry stops the search with no catalogue installed, so the languages after it
        // are never tried.
        if (code == "en" || code.rfind("en_", 0) == 0) return {};  // English asked for first
        for (const auto& folder : folders) {
            const std::string path = folder + "/korvane_" + code + ".qm";
            // Static, so it outlives this call while gCatalogue points at it. A path that cannot
            // be opened or parsed leaves it unchanged, and the next path is tried.
            static MessageCatalogue catalogue;
            if (catalogue.load(path)) {
                gCatalogue = &catalogue;
                setTranslator(&catalogueTranslator);
                // Returns the path that was loaded; an empty string means no catalogue was
                // installed.
                return path;
            }
        }
    }
    return {};
}

}  // namespace korvane
