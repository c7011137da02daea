/*
 * Formats numbers, shaft masks and colours into a fixed buffer and sets them as keys in an
 * IniBuilder. A WifSection keeps its ref once its first key creates it, so later numbered keys go
 * straight to that section. Shaft-list texts are cached in 256 slots keyed by a hash of the mask.
 */
#include "formats/wif/wif_key_writer.h"

#include <bit>
#include <charconv>
#include <limits>

namespace korvane {

namespace {
constexpr int kMaskBits = 32;

// IsBitSet(shaft - 1, mask): every shaft from 32 on reads bit 31.
bool isLifted(int shaft, int32_t mask) {
    const auto bits = static_cast<uint32_t>(mask);
    // Shafts 1 to 31 read their own bit; shaft 40, for example, counts as lifted whenever bit 31
    // is set.
    return shaft < kMaskBits ? ((bits >> (shaft - 1)) & 1u) != 0 : (bits >> 31) != 0;
}
}  // namespace

WifText& WifText::number(int64_t value) {
    size_ = static_cast<size_t>(std::to_chars(data_ + size_, data_ + kCapacity, value).ptr - data_);
    return *this;
}

WifKeyWriter::WifKeyWriter(IniBuilder& document) : document_(document), lists_(kLists) {}

void WifKeyWriter::number(std::string_view section, std::string_view key, int64_t value) {
    value_.clear();
    document_.set(section, key, value_.number(value).view());
}

void WifKeyWriter::number(WifSection& section, int64_t key, int64_t value) {
    value_.clear();
    set(section, key, value_.number(value).view());
}

// The list of the set bits of a mask of the shafts in use, lowest first.
// Picks mostly repeat a few lifts, so each list is made once.
std::string_view WifKeyWriter::shaftList(uint32_t bits) {
    // The top 8 bits of the product choose one of kLists slots. A slot keeps only the last mask
    // stored there, so two masks that share a slot rebuild their text in turn.
    ShaftList& list = lists_[(bits * 0x9E3779B1u) >> (kMaskBits - kListBits)];
    if (!list.used || list.bits != bits) {
        list.used = true;
        list.bits = bits;
        WifText text;
        // rest &= rest - 1 clears the lowest set bit, so the mask 0b101 gives "1,3".
        for (uint32_t rest = bits; rest != 0; rest &= rest - 1) {
            if (!text.empty()) text.put(',');
            text.number(std::countr_zero(rest) + 1);
        }
        list.text.assign(text.view());
    }
    return list.text;
}

void WifKeyWriter::shafts(WifSection& section, int64_t key, int32_t mask, int harnesses) {
    value_.clear();
    if (harnesses <= kMaskBits) {
        auto bits = static_cast<uint32_t>(mask);
        // This clears bits above harnesses; at exactly 32 the shift would be undefined, so the
        // whole mask is kept.
        if (harnesses < kMaskBits) bits &= (1u << harnesses) - 1;
        value_.put(shaftList(bits));
    } else {
        for (int shaft = 1; shaft <= harnesses; ++shaft) {
            if (!isLifted(shaft, mask)) continue;
            if (!value_.empty()) value_.put(',');
            value_.number(shaft);
        }
    }
    // A mask with no shaft in range sets no key.
    if (value_.empty()) return;
    set(section, key, value_.view());
}

void WifKeyWriter::color(WifSection& section, std::string_view key, std::string_view prefix,
                         const ColorData& c) {
    value_.clear();
    if (!prefix.empty()) value_.put(prefix).put(',');
    value_.number(c.red).put(',').number(c.green).put(',').number(c.blue);
    set(section, key, value_.view());
}

// Keys of the numbered lists; the section is made by the first of them.
void WifKeyWriter::set(WifSection& section, int64_t key, std::string_view value) {
    // A key that fits uint32 goes to the section by number once its ref exists; any other key, and
    // the first key of a section, is written as text.
    if (section.ref.index >= 0 && key >= 0 && key <= std::numeric_limits<uint32_t>::max()) {
        document_.set(section.ref, static_cast<uint32_t>(key), value);
        return;
    }
    key_.clear();
    set(section, key_.number(key).view(), value);
}

void WifKeyWriter::set(WifSection& section, std::string_view key, std::string_view value) {
    if (section.ref.index >= 0) {
        document_.set(section.ref, key, value);
        return;
    }
    document_.set(section.name, key, value);
    // The lookup follows the first set because that set is what creates the section.
    section.ref = document_.findSection(section.name);
}

}  // namespace korvane
