#pragma once
// Setting the keys of a new WIF file the way the WIF writer writes them:
// numbers in plain decimal, shaft lists as "1,3,5", colours as
// "red,green,blue".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/elements.h"
#include "platform/ini_builder.h"

namespace korvane {

// A short text built in place: a key or a value.
class WifText {
  public:
    // The longest value: the shafts 1 to 255 of a mask with bit 31 set.
    static constexpr size_t kCapacity = 1024;

    void clear() { size_ = 0; }
    bool empty() const { return size_ == 0; }
    WifText& put(char c) {
        if (size_ < kCapacity) data_[size_++] = c;
        return *this;
    }
    WifText& put(std::string_view text) {
        size_ += text.copy(data_ + size_, kCapacity - size_);
        return *this;
    }
    WifText& number(int64_t value);
    std::string_view view() const { return std::string_view(data_, size_); }

  private:
    char data_[kCapacity];
    size_t size_ = 0;
};

// A section of the file being written, found once it exists.
struct WifSection {
    std::string_view name;
    IniBuilder::SectionRef ref{};
};

class WifKeyWriter {
  public:
    explicit WifKeyWriter(IniBuilder& document);

    void text(std::string_view section, std::string_view key, std::string_view value) {
        document_.set(section, key, value);
    }
    void number(std::string_view section, std::string_view key, int64_t value);
    void number(WifSection& section, int64_t key, int64_t value);
    // key=the shafts 1 to harnesses that mask lifts or ties, when there is any.
    void shafts(WifSection& section, int64_t key, int32_t mask, int harnesses);
    // key=[prefix,]red,green,blue
    void color(WifSection& section, std::string_view key, std::string_view prefix,
               const ColorData& c);
    void emptySection(std::string_view section) { document_.emptySection(section); }

  private:
    // A shaft list made before, for a mask of the shafts in use.
    struct ShaftList {
        bool used = false;
        uint32_t bits = 0;
        std::string text;
    };
    static constexpr int kListBits = 8;
    static constexpr size_t kLists = size_t{1} << kListBits;

    void set(WifSection& section, std::string_view key, std::string_view value);
    void set(WifSection& section, int64_t key, std::string_view value);
    std::string_view shaftList(uint32_t bits);

    IniBuilder& document_;
    WifText key_;
    WifText value_;
    std::vector<ShaftList> lists_;
};

}  // namespace korvane
