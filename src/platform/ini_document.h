#pragma once
// An INI (private profile) file held in memory: parsed once, changed value by
// value, written once. It answers and changes values the way the Windows
// profile functions do on a file, so reading or writing a whole document costs
// time linear in its size. Names are found through sorted indexes, so no
// choice of names can make a look-up slower than a binary search.
//
// Reading rules:
//  - lines end at LF, a CR right before it dropped; only a file without any
//    LF ends its lines at CR; a UTF-8 byte-order mark is skipped;
//  - "[name]" starts a section (text after the first "]" is ignored);
//    "name=value" is a key; a line without "=" is a key with an empty value;
//    a line whose first non-blank character is ";" is a comment;
//  - blanks around section names, key names and values are dropped;
//  - section and key names match in any (ASCII) letter case;
//  - of repeated sections only the first is used, and of repeated keys in it
//    only the first; lines before the first section belong to no section;
//  - a value enclosed in a pair of double or single quotes loses them, and a
//    value read ends at its first NUL byte and is cut to its first 254
//    characters.
// Writing rules:
//  - a changed key keeps its place and is written "name=value";
//  - a new key goes after the last line of its section that is not blank, a
//    new section at the end of the document after one empty line (none before
//    the first line of a document);
//  - lines not changed are written as they were read; every line ends with
//    CR LF; a byte-order mark read is written back.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class IniDocument {
  public:
    // The longest value the profile reader hands out.
    static constexpr size_t kMaxValueLength = 254;
    // A parsed file may hold at most this many sections (a WIF file has a few
    // dozen): each costs far more memory than its bytes, so a hostile file of
    // nothing but section headers would otherwise grow us many times its size.
    static constexpr size_t kMaxSections = 10000;

    // A section looked up once and then asked for or given many keys. It
    // stays valid while the document lives: sections are never removed. A
    // document moved from may only be destroyed or assigned to.
    struct SectionRef {
        int64_t index = -1;  // -1: no such section
    };

    IniDocument();
    // Parses the bytes of a file (at most 4 GiB).
    explicit IniDocument(std::string bytes);
    IniDocument(IniDocument&&) noexcept;
    IniDocument& operator=(IniDocument&&) noexcept;
    ~IniDocument();

    // The value of key in section as the profile reader gives it; empty when
    // the section or key is missing. Valid until the document changes.
    std::string_view get(std::string_view section, std::string_view key) const;
    SectionRef findSection(std::string_view section) const;
    std::string_view get(SectionRef section, std::string_view key) const;

    // Stores key=value in section, creating the section and key as needed.
    // The value is one line of text: anything from an LF on is dropped.
    void set(std::string_view section, std::string_view key, std::string_view value);
    // The same in a section that findSection() found.
    void set(SectionRef section, std::string_view key, std::string_view value);

    // Removes every key and comment of section, creating it when it is missing,
    // so that the section exists with no keys.
    void emptySection(std::string_view section);

    // The whole document as file bytes.
    std::string serialize() const;

  private:
    enum class Kind : uint8_t { Blank, Comment, Header, Key, Removed };
    // One line, or a run of blank or comment lines that follow each other in
    // the file read (they are never looked up, and a file of nothing but
    // empty lines must not cost many times its size). Its text lies in the
    // file read or, for a line that set() made, in the text of its section;
    // name and value are found within the text.
    struct Line {
        uint32_t begin = 0;  // of the text in its buffer
        uint32_t length = 0;
        uint32_t nameLength = 0;  // the name starts at the first character
                                  // that is neither a blank nor "[" (headers)
        uint32_t valueBegin = 0;  // within the text
        uint32_t valueLength = 0;
        uint32_t tag = 0;      // number of a numbered key; lines in a run of the file
        uint32_t section = 0;  // the section the line belongs to
        Kind kind = Kind::Blank;
        bool made = false;  // text in its section's buffer rather than the file's
    };
    // A key found: a line, or the line of a section's tail that begins at
    // the given place of the section's text.
    struct KeyRef {
        int64_t line = -1;
        int64_t tail = -1;
        bool found() const { return line >= 0 || tail >= 0; }
    };
    // Keys of a section are found by number as long as every key name is a
    // plain decimal number above the one before it (the numbered lists that
    // make up most of a large file); otherwise through the key index.
    // Numbered keys that set() adds above all others are kept as a tail: the
    // last text of the section's buffer, "number=value" lines with CR LF,
    // written after lines[0, insertAt) and before the empty lines after them.
    // Whatever else changes the section turns its tail into lines first.
    struct Extra {
        std::string name;                // as in the header
        std::vector<uint32_t> numbered;  // key lines in number order
        mutable size_t next = 0;         // where the next look-up by number starts
        std::string made;                // text of the lines set() made, each with CR LF
        size_t tailBegin = 0;            // where the tail starts in made
        uint32_t tailKeys = 0;
        uint32_t tailLast = 0;        // the number of the last key of the tail
        mutable size_t tailHint = 0;  // where the next look-up in the tail starts
    };
    // A section; what only some sections need is kept apart (a file may hold
    // a great many sections), made for the first of each name and for any
    // section with numbered keys or lines of set().
    struct Section {
        uint32_t header = 0;           // line index; unused for the lines before any section
        std::vector<uint32_t> lines;   // line indexes after the header, in file order
        size_t insertAt = 0;           // where a new key goes in lines
        bool first = true;             // not a repeat of an earlier section
        bool hashed = false;           // keys are in the key index, not in numbered
        std::unique_ptr<Extra> extra;  // may be missing
    };

    std::string_view text(const Line& line) const;
    std::string_view name(const Line& line) const;
    std::string_view value(const Line& line) const;
    template <typename Visit>
    void forEachLine(size_t from, Visit visit) const;
    size_t countEntries(size_t from) const;
    void parse();
    void addLine(uint32_t begin, uint32_t length, size_t equals);
    bool extendRun(Section& section, Kind kind, uint32_t begin, uint32_t length);
    int compareKey(uint32_t line, uint32_t section, std::string_view name) const;
    void indexKeys(std::vector<uint32_t> keys);
    uint32_t storeText(uint32_t section, std::string_view text);
    uint32_t makeLine(uint32_t section, Kind kind, std::string_view text);
    int64_t findInTail(const Extra& section, uint32_t number) const;
    Extra& extra(uint32_t section);
    int64_t sectionIndexOf(std::string_view name) const;
    KeyRef findKey(uint32_t section, std::string_view name) const;
    std::string_view value(uint32_t section, KeyRef key) const;
    void materializeTail(uint32_t section);
    int64_t findHashedKey(uint32_t section, std::string_view name) const;
    uint32_t appendSection(std::string_view name);
    int64_t recentSection(std::string_view name, Extra*& extra);
    void setKey(uint32_t section, Extra& extra, std::string_view key, std::string_view value);
    static uint32_t storeLine(Extra& section, std::string_view name, std::string_view value);
    void registerKey(uint32_t line, std::string_view name);
    void hashKey(uint32_t line);
    template <typename Emit>
    void emitRun(const Line& line, Emit emit) const;
    void switchToHash(uint32_t section);

    // Orders names as their small-letter forms.
    struct NameLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    std::string source_;
    bool byteOrderMark_ = false;
    bool lfEnds_ = true;  // the file read ends its lines at LF (else at CR)
    bool parsing_ = false;
    std::vector<Line> lines_;
    std::deque<Section> sections_;                            // [0]: the lines before any section
    std::map<std::string, uint32_t, NameLess> sectionIndex_;  // first sections by name
    // Key lines of hashed sections, sorted by section and name; the first
    // line of each name only. While parsing, the lines to sort in.
    std::vector<uint32_t> keyIndex_;
    std::vector<uint32_t> unsortedKeys_;
    std::string scratch_;  // the text of a line being made
    std::string pending_;  // copies of arguments that point into this document
    // The sections of the last few set() calls, most recent first; 0: none.
    static constexpr size_t kRecentSections = 4;
    uint32_t recent_[kRecentSections] = {};
    Extra* recentExtra_[kRecentSections] = {};
};

}  // namespace korvane
