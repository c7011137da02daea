#pragma once
// An INI (private profile) file held in memory for reading only: the values
// IniDocument gives, by the same reading rules (see ini_document.h), from an
// index built in one pass over the bytes. Per key it keeps one offset, and
// nothing per blank line, comment or line of a repeated section, so reading
// a large file costs little more than finding its line ends. A document to
// change and write back is an IniDocument.
//
// Keys of a section are found by number as long as every key name is a
// plain decimal number above the one before it (the numbered lists that make
// up most of a large file), with a hint for look-ups in file order; any other
// section is sorted by name once read, so no choice of names can make a
// look-up slower than a binary search.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bulk_memory.h"

namespace korvane {

class IniView {
  public:
    // A section looked up once and then asked for many keys.
    struct SectionRef {
        int64_t index = -1;  // -1: no such section
    };

    IniView();
    // Parses the bytes (at most 4 GiB), taken over.
    explicit IniView(BulkBytes bytes);
    // Parses a copy of text.
    explicit IniView(std::string_view text);
    IniView(IniView&&) noexcept;
    IniView& operator=(IniView&&) noexcept;
    ~IniView();

    // The value of key in section as the profile reader gives it; empty when
    // the section or key is missing. Valid while the view lives.
    std::string_view get(std::string_view section, std::string_view key) const;
    SectionRef findSection(std::string_view section) const;
    std::string_view get(SectionRef section, std::string_view key) const;
    // The same for the key named by number in plain decimal.
    std::string_view get(SectionRef section, int64_t number) const;

  private:
    // A key line: the number it is named by in a numbered list, and where
    // its text ends (before the line end). In a numbered list at is where
    // its "=" is (or its text ends, when it has none); in any other section
    // it is where the line begins.
    struct Key {
        uint32_t at = 0;
        uint32_t number = 0;
        uint32_t end = 0;
    };
    // A section that keys can be found in (the first of its name): its keys
    // are keys_[keyBegin, keyEnd), in file order while numbered, else sorted
    // by name with the first line of each name.
    struct Section {
        uint32_t keyBegin = 0;
        uint32_t keyEnd = 0;
        bool numbered = true;
        mutable uint32_t next = 0;  // where the next look-up by number starts
    };

    // Orders names as their small-letter forms.
    struct NameLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    void parse();
    void endSection(Section& section);
    void unnumber(Section& section);
    std::string_view nameAt(const Key& key) const;
    const Key* findKey(const Section& section, std::string_view key) const;
    const Key* findNumber(const Section& section, uint32_t number) const;
    std::string_view valueOf(const Key* key, bool numbered) const;

    BulkBytes bytes_;
    std::string_view text_;
    bool lfEnds_ = true;  // lines end at LF (else at CR)
    std::vector<Key, BulkAllocator<Key>> keys_;
    std::vector<Section> sections_;
    std::map<std::string, uint32_t, NameLess> sectionIndex_;  // first sections by name
};

}  // namespace korvane
