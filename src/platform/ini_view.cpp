#include "platform/ini_view.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/ini_document.h"
#include "platform/ini_text.h"

namespace korvane {

using namespace ini;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A first guess at the keys of a file from its size: a line of a numbered
// list takes some ten bytes or more.
constexpr size_t kBytesPerKeyGuess = 12;
// The digits of a plain number as a key name.
constexpr size_t kMaxPlainDigits = 9;

// The first place of end at or after p, or size. Most lines of a large file
// are short: their end lies in the 16 bytes that one comparison looks at,
// which costs less than a memchr call.
size_t lineEnd(const char* all, size_t p, size_t size, char end) {
#if defined(__SSE2__)
    constexpr size_t kBlock = 16;
    if (size - p >= kBlock) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(all + p));
        const auto mask =
            static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(end))));
        if (mask != 0) return p + static_cast<size_t>(std::countr_zero(mask));
        p += kBlock;
    }
#endif
    const void* found = std::memchr(all + p, end, size - p);
    return found ? static_cast<size_t>(static_cast<const char*>(found) - all) : size;
}

}  // namespace

IniView::IniView() : IniView(std::string_view()) {}

IniView::IniView(BulkBytes bytes) : bytes_(std::move(bytes)), text_(bytes_.data(), bytes_.size()) {
    parse();
}

IniView::IniView(std::string_view text) : bytes_(text.size()), text_(bytes_.data(), text.size()) {
    if (!text.empty()) std::memcpy(bytes_.data(), text.data(), text.size());
    parse();
}

IniView::IniView(IniView&&) noexcept = default;
IniView& IniView::operator=(IniView&&) noexcept = default;
IniView::~IniView() = default;

bool IniView::NameLess::operator()(std::string_view a, std::string_view b) const {
    return compareNoCase(a, b) < 0;
}

void IniView::parse() {
    size32(text_.size());
    const char* const all = text_.data();
    const size_t size = text_.size();
    size_t p = text_.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    lfEnds_ = p < size && std::memchr(all + p, '\n', size - p) != nullptr;
    const char end = lfEnds_ ? '\n' : '\r';
    keys_.reserve(size / kBytesPerKeyGuess);

    // Every header counts towards the cap, repeated ones too.
    size_t headers = 0;
    Section* current = nullptr;  // null: keys are not looked up (before any section, a repeat)
    uint32_t lastNumber = 0;
    while (p < size) {
        const size_t e = lineEnd(all, p, size, end);
        size_t textEnd = e;
        if (lfEnds_ && textEnd > p && all[textEnd - 1] == '\r') --textEnd;
        const size_t lineBegin = p;
        p = e + 1;
        size_t b = lineBegin;
        while (b < textEnd && isBlank(all[b])) ++b;
        if (b == textEnd || all[b] == ';') continue;  // blank or comment
        const std::string_view text(all + lineBegin, textEnd - lineBegin);
        if (all[b] == '[') {
            const std::string_view body = trim(text);
            if (const size_t close = body.find(']'); close != std::string_view::npos) {
                if (headers + 1 > IniDocument::kMaxSections)
                    throw std::length_error("too many sections");
                ++headers;
                if (current) endSection(*current);
                current = nullptr;
                const std::string_view name = trim(body.substr(1, close - 1));
                if (name.empty() || sectionIndex_.find(name) != sectionIndex_.end()) continue;
                sectionIndex_.emplace(std::string(name), static_cast<uint32_t>(sections_.size()));
                current = &sections_.emplace_back();
                current->keyBegin = current->keyEnd = static_cast<uint32_t>(keys_.size());
                continue;
            }
            // "[" without "]": a key.
        }
        if (!current) continue;
        if (current->numbered) {
            // Most keys of a large file are plain numbers: read as the name
            // is scanned.
            size_t d = b;
            uint32_t number = 0;
            while (d < textEnd && d - b < kMaxPlainDigits && all[d] >= '0' && all[d] <= '9')
                number = number * 10 + static_cast<uint32_t>(all[d++] - '0');
            size_t after = d;
            while (after < textEnd && isBlank(all[after])) ++after;
            const bool plain =
                d > b && (after == textEnd || all[after] == '=') && (all[b] != '0' || d - b == 1);
            if (plain && (current->keyEnd == current->keyBegin || number > lastNumber)) {
                lastNumber = number;
                keys_.push_back(
                    Key{static_cast<uint32_t>(after), number, static_cast<uint32_t>(textEnd)});
                ++current->keyEnd;
                continue;
            }
        }
        // The name is short: a loop finds its end sooner than memchr.
        size_t nameEnd = b;
        while (nameEnd < textEnd && all[nameEnd] != '=') ++nameEnd;
        while (nameEnd > b && isBlank(all[nameEnd - 1])) --nameEnd;
        if (nameEnd == b) continue;  // no name
        if (current->numbered) unnumber(*current);
        keys_.push_back(Key{static_cast<uint32_t>(lineBegin), 0, static_cast<uint32_t>(textEnd)});
        ++current->keyEnd;
    }
    if (current) endSection(*current);
}

// A section found not to be a numbered list: its keys so far get where
// their lines begin.
void IniView::unnumber(Section& section) {
    section.numbered = false;
    const char* const all = text_.data();
    const char end = lfEnds_ ? '\n' : '\r';
    for (uint32_t k = section.keyBegin; k < section.keyEnd; ++k) {
        uint32_t at = keys_[k].at;
        while (at > 0 && all[at - 1] != end) --at;
        keys_[k].at = at;
    }
}

// Sorts the keys of a section that is not a numbered list by name, keeping
// the first line of each name.
void IniView::endSection(Section& section) {
    if (section.numbered) return;
    const auto first = keys_.begin() + section.keyBegin;
    const auto last = keys_.begin() + section.keyEnd;
    std::stable_sort(first, last, [&](const Key& a, const Key& b) {
        return compareNoCase(nameAt(a), nameAt(b)) < 0;
    });
    const auto kept = std::unique(first, last, [&](const Key& a, const Key& b) {
        return compareNoCase(nameAt(a), nameAt(b)) == 0;
    });
    section.keyEnd = static_cast<uint32_t>(kept - keys_.begin());
}

// The name of a key of a section that is not a numbered list.
std::string_view IniView::nameAt(const Key& key) const {
    const std::string_view line = text_.substr(key.at, key.end - key.at);
    return trim(line.substr(0, line.find('=')));
}

// The key, or null.
const IniView::Key* IniView::findKey(const Section& s, std::string_view key) const {
    const auto first = keys_.begin() + s.keyBegin;
    const auto last = keys_.begin() + s.keyEnd;
    if (!s.numbered) {
        const auto at =
            std::lower_bound(first, last, key, [&](const Key& line, std::string_view k) {
                return compareNoCase(nameAt(line), k) < 0;
            });
        if (at == last || compareNoCase(nameAt(*at), key) != 0) return nullptr;
        return &*at;
    }
    uint32_t number = 0;
    if (!plainNumber(key, number)) return nullptr;
    return findNumber(s, number);
}

// The key of a numbered list, or null.
const IniView::Key* IniView::findNumber(const Section& s, uint32_t number) const {
    const Key* const first = keys_.data() + s.keyBegin;
    const Key* const last = keys_.data() + s.keyEnd;
    if (first == last) return nullptr;
    // Keys are mostly asked for in the order of the file.
    uint32_t index = s.next;
    if (index >= s.keyEnd - s.keyBegin || first[index].number != number) {
        const Key* at = std::lower_bound(
            first, last, number, [](const Key& line, uint32_t n) { return line.number < n; });
        if (at == last || at->number != number) return nullptr;
        index = static_cast<uint32_t>(at - first);
    }
    s.next = index + 1;
    return first + index;
}

IniView::SectionRef IniView::findSection(std::string_view section) const {
    section = trim(section);
    if (section.empty()) return SectionRef{};
    const auto found = sectionIndex_.find(section);
    return SectionRef{found == sectionIndex_.end() ? -1 : static_cast<int64_t>(found->second)};
}

std::string_view IniView::get(std::string_view section, std::string_view key) const {
    return get(findSection(section), key);
}

std::string_view IniView::get(SectionRef section, std::string_view key) const {
    key = trim(key);
    if (section.index < 0 || key.empty()) return {};
    const Section& s = sections_[static_cast<size_t>(section.index)];
    return valueOf(findKey(s, key), s.numbered);
}

std::string_view IniView::get(SectionRef section, int64_t number) const {
    // Names of up to 9 digits: the largest plain number.
    constexpr int64_t kLargestPlain = 999999999;
    if (section.index < 0) return {};
    const Section& s = sections_[static_cast<size_t>(section.index)];
    if (number < 0 || number > kLargestPlain || !s.numbered) {
        char text[24];
        const char* end = std::to_chars(text, text + sizeof text, number).ptr;
        return get(section, std::string_view(text, static_cast<size_t>(end - text)));
    }
    return valueOf(findNumber(s, static_cast<uint32_t>(number)), true);
}

// The value of a key as the profile reader gives it; empty for null.
std::string_view IniView::valueOf(const Key* key, bool numbered) const {
    if (!key) return {};
    const char* const all = text_.data();
    size_t at = key->at;
    const size_t end = key->end;
    // The name is short: a loop finds the "=" sooner than memchr.
    if (!numbered)
        while (at < end && all[at] != '=') ++at;
    if (at == end) return {};
    std::string_view v = text_.substr(at + 1, end - at - 1);
    if (!v.empty() && (isBlank(v.front()) || isBlank(v.back()))) v = trim(v);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && std::memchr(v.data(), '\0', v.size())) v = untilNul(v);
    return v.substr(0, IniDocument::kMaxValueLength);
}

}  // namespace korvane
