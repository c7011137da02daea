#pragma once
// An INI (private profile) file held in memory: parsed once, changed value by
// value, written once. It answers and changes values the way the Windows
// profile functions do on a file, so reading or writing a whole document costs
// time linear in its size.
//
// Reading rules:
//  - lines end with CR LF, LF or CR; a UTF-8 byte-order mark is skipped;
//  - "[name]" starts a section (text after the first "]" is ignored);
//    "name=value" is a key; a line without "=" is a key with an empty value;
//    a line whose first non-blank character is ";" is a comment;
//  - blanks around section names, key names and values are dropped;
//  - section and key names match in any (ASCII) letter case;
//  - of repeated sections only the first is used, and of repeated keys in it
//    only the first; lines before the first section belong to no section;
//  - a value enclosed in a pair of double or single quotes loses them, and a
//    value read is cut to its first 254 characters.
// Writing rules:
//  - a changed key keeps its place and is written "name=value";
//  - a new key goes after the last line of its section that is not blank, a
//    new section at the end of the document after one empty line (none before
//    the first line of a document);
//  - lines not changed are written as they were read; every line ends with
//    CR LF.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class IniDocument {
  public:
    // The longest value the profile reader hands out.
    static constexpr size_t kMaxValueLength = 254;

    IniDocument();
    // Parses the bytes of a file.
    explicit IniDocument(std::string bytes);
    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;
    ~IniDocument();

    // The value of key in section as the profile reader gives it; empty when
    // the section or key is missing. Valid until the document changes.
    std::string_view get(std::string_view section, std::string_view key) const;

    // Stores key=value in section, creating the section and key as needed.
    // The value is one line of text.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // Removes every key and comment of section, creating it when it is missing,
    // so that the section exists with no keys.
    void emptySection(std::string_view section);

    // The whole document as file bytes.
    std::string serialize() const;

  private:
    enum class Kind : uint8_t { Blank, Comment, Header, Key, Removed };
    // One line; name and value are offsets into text.
    struct Line {
        std::string_view text;
        uint32_t nameBegin = 0;
        uint32_t nameLength = 0;
        uint32_t valueBegin = 0;
        uint32_t valueLength = 0;
        uint32_t hash = 0;     // of the name, for headers and keys
        uint32_t section = 0;  // the section a key belongs to
        Kind kind = Kind::Blank;
        std::string_view name() const { return text.substr(nameBegin, nameLength); }
        std::string_view value() const { return text.substr(valueBegin, valueLength); }
    };
    struct Section {
        uint32_t header = 0;          // line index; unused for the lines before any section
        std::vector<uint32_t> lines;  // line indexes after the header, in file order
        size_t insertAt = 0;          // where a new key goes in lines
        bool first = true;            // not a repeat of an earlier section
    };
    class Arena;
    class Index;

    void parse(std::string_view bytes);
    void addLine(std::string_view text);
    void addToSection(uint32_t section, uint32_t line);
    int64_t findSection(std::string_view name) const;
    int64_t findKey(uint32_t section, std::string_view name) const;
    uint32_t appendSection(std::string_view name);
    void indexKey(uint32_t line);

    std::unique_ptr<const std::string> source_;  // on the heap: lines point into it
    bool byteOrderMark_ = false;
    std::vector<Line> lines_;
    std::vector<Section> sections_;  // [0]: the lines before any section
    std::unique_ptr<Arena> arena_;   // text of lines made by set()
    std::unique_ptr<Index> sectionIndex_;
    std::unique_ptr<Index> keyIndex_;
};

}  // namespace korvane
