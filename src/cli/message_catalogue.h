#pragma once
// korvane-convert's texts in the user's language, without Qt: reads the
// window's compiled catalogue (korvane_LANG.qm, the output of lrelease) and
// serves it to the core's translate().
//
// A .qm file: a 16-byte magic, then sections of a tag byte and a 4-byte
// big-endian length. The messages section (tag 0x69) holds one record per
// message, each a run of fields: a tag byte, then for text fields a 4-byte
// big-endian length and the bytes: 0x03 the translation (UTF-16BE; length
// 0xFFFFFFFF for none), 0x06 the source text (UTF-8), 0x07 the context
// (UTF-8), 0x08 the comment; 0x01 ends the record.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvane {

class MessageCatalogue {
  public:
    // Reads a .qm file; false when it cannot be read or is not a catalogue.
    bool load(const std::string& path);
    bool parse(const std::string& bytes);

    // The translation (UTF-8) of source in context, or nothing.
    std::optional<std::string> find(const std::string& context, const std::string& source) const;
    std::size_t size() const { return messages_.size(); }

  private:
    std::map<std::pair<std::string, std::string>, std::string> messages_;
};

// The languages the environment asks for, most wanted first ("de_DE", "de"),
// by the POSIX order: LC_ALL, then LC_MESSAGES, then LANG; GNU's LANGUAGE list
// goes before them unless the locale is C or POSIX. Empty for C, POSIX or
// nothing set: English.
std::vector<std::string> MessageLanguages(const char* lcAll, const char* lcMessages,
                                          const char* lang, const char* language);

// Where korvane-convert looks for its catalogues, in order: the folder in
// KORVANE_TRANSLATIONS_DIR, share/korvane/translations beside the
// program's folder, the folder the build installs them in.
std::vector<std::string> CatalogueFolders(const std::string& programPath);

// Loads the catalogue of the environment's language, if any, and makes it the
// core's translator. Returns the file loaded, or an empty text for English.
std::string InstallMessageCatalogue(const std::string& programPath);

}  // namespace korvane
