#include "platform/ini_view.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/ini_document.h"
#include "platform/ini_text.h"

namespace korvane {

using namespace ini;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A first guess at the keys of a file from its size: a line of a numbered
// list takes some ten bytes or more.
constexpr size_t kBytesPerKeyGuess = 12;

}  // namespace

IniView::IniView() : IniView(std::string_view()) {}

IniView::IniView(std::unique_ptr<char[]> bytes, size_t size)
    : bytes_(std::move(bytes)), text_(bytes_.get(), size) {
    parse();
}

IniView::IniView(std::string_view text)
    : bytes_(std::make_unique_for_overwrite<char[]>(text.size())),
      text_(bytes_.get(), text.size()) {
    if (!text.empty()) std::memcpy(bytes_.get(), text.data(), text.size());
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
        const void* found = std::memchr(all + p, end, size - p);
        const size_t e = found ? static_cast<size_t>(static_cast<const char*>(found) - all) : size;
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
        const void* equals = std::memchr(all + b, '=', textEnd - b);
        size_t nameEnd =
            equals ? static_cast<size_t>(static_cast<const char*>(equals) - all) : textEnd;
        while (nameEnd > b && isBlank(all[nameEnd - 1])) --nameEnd;
        if (nameEnd == b) continue;  // no name
        if (current->numbered) {
            uint32_t number = 0;
            if (plainNumber(std::string_view(all + b, nameEnd - b), number) &&
                (current->keyEnd == current->keyBegin || number > lastNumber)) {
                lastNumber = number;
                keys_.push_back(static_cast<uint32_t>(lineBegin));
                ++current->keyEnd;
                continue;
            }
            current->numbered = false;
        }
        keys_.push_back(static_cast<uint32_t>(lineBegin));
        ++current->keyEnd;
    }
    if (current) endSection(*current);
}

// Sorts the keys of a section that is not a numbered list by name, keeping
// the first line of each name.
void IniView::endSection(Section& section) {
    if (section.numbered) return;
    const auto first = keys_.begin() + section.keyBegin;
    const auto last = keys_.begin() + section.keyEnd;
    std::stable_sort(first, last, [&](uint32_t a, uint32_t b) {
        return compareNoCase(nameAt(a), nameAt(b)) < 0;
    });
    const auto kept = std::unique(first, last, [&](uint32_t a, uint32_t b) {
        return compareNoCase(nameAt(a), nameAt(b)) == 0;
    });
    section.keyEnd = static_cast<uint32_t>(kept - keys_.begin());
}

// The text of the line at offset, without its line end.
std::string_view IniView::lineAt(uint32_t offset) const {
    const std::string_view rest = text_.substr(offset);
    const size_t e = rest.find(lfEnds_ ? '\n' : '\r');
    size_t textEnd = e == std::string_view::npos ? rest.size() : e;
    if (lfEnds_ && textEnd > 0 && rest[textEnd - 1] == '\r') --textEnd;
    return rest.substr(0, textEnd);
}

std::string_view IniView::nameAt(uint32_t offset) const {
    const std::string_view line = lineAt(offset);
    return trim(line.substr(0, line.find('=')));
}

// The number a key of a numbered list is named by.
uint32_t IniView::numberAt(uint32_t offset) const {
    size_t at = offset;
    while (at < text_.size() && isBlank(text_[at])) ++at;
    return leadingDigits(text_, at);
}

// The offset of the key's line, or -1.
int64_t IniView::findKey(const Section& s, std::string_view key) const {
    const auto first = keys_.begin() + s.keyBegin;
    const auto last = keys_.begin() + s.keyEnd;
    if (!s.numbered) {
        const auto at = std::lower_bound(first, last, key, [&](uint32_t line, std::string_view k) {
            return compareNoCase(nameAt(line), k) < 0;
        });
        if (at == last || compareNoCase(nameAt(*at), key) != 0) return -1;
        return *at;
    }
    uint32_t number = 0;
    if (first == last || !plainNumber(key, number)) return -1;
    // Keys are mostly asked for in the order of the file.
    uint32_t index = s.next;
    if (index >= s.keyEnd - s.keyBegin || numberAt(first[index]) != number) {
        const auto at = std::lower_bound(
            first, last, number, [&](uint32_t line, uint32_t n) { return numberAt(line) < n; });
        if (at == last || numberAt(*at) != number) return -1;
        index = static_cast<uint32_t>(at - first);
    }
    s.next = index + 1;
    return first[index];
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
    const int64_t offset = findKey(sections_[static_cast<size_t>(section.index)], key);
    if (offset < 0) return {};
    const std::string_view line = lineAt(static_cast<uint32_t>(offset));
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    std::string_view v = trim(line.substr(equals + 1));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return untilNul(v).substr(0, IniDocument::kMaxValueLength);
}

}  // namespace korvane
