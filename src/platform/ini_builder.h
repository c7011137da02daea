#pragma once
// A new INI (private profile) file made key by key: the bytes an IniDocument
// started empty would write after the same calls (see the writing rules in
// ini_document.h). Sections come in the order they were first named, one
// empty line before every one but the first; each key goes after the keys
// its section already has, as "name=value" and CR LF. Each key is appended to
// its section's text as it comes, so a large file costs little more than
// its bytes. A call that changes what is already there (a key given again,
// a section with keys emptied) hands everything over to an IniDocument given
// the same keys again, which goes on from there.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_document.h"

namespace korvane {

class IniBuilder {
  public:
    // A section found once and then given many keys.
    struct SectionRef {
        int64_t index = -1;  // -1: no such section
    };

    IniBuilder();
    IniBuilder(IniBuilder&&) noexcept;
    IniBuilder& operator=(IniBuilder&&) noexcept;
    ~IniBuilder();

    SectionRef findSection(std::string_view section) const;
    // As IniDocument::set: key=value in section, the section made when new,
    // the value cut at its first LF.
    void set(std::string_view section, std::string_view key, std::string_view value);
    void set(SectionRef section, std::string_view key, std::string_view value);
    // The same for the key named by number in plain decimal.
    void set(SectionRef section, uint32_t number, std::string_view value);
    // As IniDocument::emptySection.
    void emptySection(std::string_view section);

    // The whole file as bytes; the builder is left empty.
    std::string finish();

  private:
    struct Section {
        std::string name;  // as first given, without blanks around it
        // Its key lines, each with CR LF, in pieces of about kPiece bytes
        // filled one after another: a large section grows without being
        // copied, and no line is split between pieces.
        std::vector<std::string> pieces;
        size_t size = 0;                 // of its key lines together
        std::vector<std::string> names;  // its keys that are not plain numbers
        std::vector<size_t> namedAt;     // where their lines begin in the key lines
        uint32_t lastNumber = 0;         // the highest plain number among its keys
        bool numbered = false;           // it has a key that is a plain number
    };

    static constexpr size_t kPiece = 64 * 1024;

    static std::string& room(Section& section, size_t bytes);
    int64_t indexOf(std::string_view name) const;
    int64_t add(std::string_view name);
    void handOver();
    std::string joined() const;

    std::vector<Section> sections_;
    std::unique_ptr<IniDocument> document_;  // once something was changed
};

}  // namespace korvane
