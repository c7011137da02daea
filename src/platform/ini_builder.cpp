#include "platform/ini_builder.h"

#include <algorithm>
#include <charconv>

#include "platform/ini_text.h"

namespace korvane {

using namespace ini;

namespace {
// The largest key name that is a plain number: nine digits.
constexpr uint32_t kLargestPlain = 999999999;
// A line of a numbered list made in one piece, and the room for its number.
constexpr size_t kShortLine = 128;
constexpr size_t kNumberRoom = 10;
}  // namespace

IniBuilder::IniBuilder() = default;
IniBuilder::IniBuilder(IniBuilder&&) noexcept = default;
IniBuilder& IniBuilder::operator=(IniBuilder&&) noexcept = default;
IniBuilder::~IniBuilder() = default;

int64_t IniBuilder::indexOf(std::string_view name) const {
    for (size_t i = 0; i < sections_.size(); ++i)
        if (equalNoCase(sections_[i].name, name)) return static_cast<int64_t>(i);
    return -1;
}

// A new section at the end; the document, once there is one, makes it
// through the call that asked for it.
int64_t IniBuilder::add(std::string_view name) {
    sections_.emplace_back().name.assign(name);
    return static_cast<int64_t>(sections_.size() - 1);
}

IniBuilder::SectionRef IniBuilder::findSection(std::string_view section) const {
    section = trim(section);
    if (section.empty()) return SectionRef{};
    return SectionRef{indexOf(section)};
}

void IniBuilder::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    if (section.empty() || trim(key).empty()) return;
    int64_t index = indexOf(section);
    if (index < 0) {
        if (document_) {
            add(section);
            document_->set(section, key, value);
            return;
        }
        index = add(section);
    }
    set(SectionRef{index}, key, value);
}

void IniBuilder::set(SectionRef section, std::string_view key, std::string_view value) {
    key = trim(key);
    if (section.index < 0 || key.empty()) return;
    Section& s = sections_[static_cast<size_t>(section.index)];
    if (!document_) {
        if (uint32_t number = 0; plainNumber(key, number)) {
            set(section, number, value);
            return;
        }
        bool given = false;
        for (const std::string& name : s.names) given = given || equalNoCase(name, key);
        if (!given) {
            s.names.emplace_back(key);
            s.namedAt.push_back(s.size);
            value = firstLine(value);
            const size_t length = key.size() + 1 + value.size() + kLineEnd.size();
            room(s, length).append(key).append(1, '=').append(value).append(kLineEnd);
            s.size += length;
            return;
        }
        handOver();
    }
    document_->set(s.name, key, value);
}

void IniBuilder::set(SectionRef section, uint32_t number, std::string_view value) {
    if (section.index < 0) return;
    Section& s = sections_[static_cast<size_t>(section.index)];
    if (document_ || number > kLargestPlain || (s.numbered && number <= s.lastNumber)) {
        // A number that may be there already, or a key the fast way does not take.
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        if (!document_ && number <= kLargestPlain) handOver();
        set(section, std::string_view(digits, static_cast<size_t>(end - digits)), value);
        return;
    }
    value = firstLine(value);
    // Most lines are short: made whole here and appended at once.
    char line[kShortLine];
    char* p = std::to_chars(line, line + kNumberRoom, number).ptr;
    *p++ = '=';
    const auto head = static_cast<size_t>(p - line);
    const size_t length = head + value.size() + kLineEnd.size();
    if (length <= kShortLine) {
        p = std::copy(value.begin(), value.end(), p);
        p = std::copy(kLineEnd.begin(), kLineEnd.end(), p);
        room(s, length).append(line, length);
    } else {
        room(s, length).append(line, head).append(value).append(kLineEnd);
    }
    s.size += length;
    s.numbered = true;
    s.lastNumber = number;
}

void IniBuilder::emptySection(std::string_view section) {
    section = trim(section);
    if (section.empty()) return;
    const int64_t index = indexOf(section);
    if (index < 0) add(section);
    if (!document_ && index >= 0 && sections_[static_cast<size_t>(index)].size > 0) handOver();
    if (document_) document_->emptySection(section);
}

// Every call so far made again on an IniDocument, which takes every call
// from now on. A section's lines come in the order they were set; a value
// holds no LF, so each line ends at its first LF.
void IniBuilder::handOver() {
    auto document = std::make_unique<IniDocument>();
    for (Section& s : sections_) {
        if (s.size == 0) document->emptySection(s.name);
        size_t named = 0;
        size_t pieceAt = 0;  // where the piece begins in the key lines
        for (const std::string& piece : s.pieces) {
            for (size_t at = 0; at < piece.size();) {
                const size_t end = piece.find('\n', at);
                const std::string_view line(piece.data() + at, end - 1 - at);
                size_t keyLength = line.find('=');
                if (named < s.namedAt.size() && s.namedAt[named] == pieceAt + at)
                    keyLength = s.names[named++].size();
                document->set(s.name, line.substr(0, keyLength), line.substr(keyLength + 1));
                at = end + 1;
            }
            pieceAt += piece.size();
        }
        s.pieces = std::vector<std::string>();
        s.size = 0;
        s.names = std::vector<std::string>();
        s.namedAt = std::vector<size_t>();
    }
    document_ = std::move(document);
}

// The piece that the next bytes of the section's key lines go to.
std::string& IniBuilder::room(Section& section, size_t bytes) {
    if (section.pieces.empty() ||
        section.pieces.back().capacity() - section.pieces.back().size() < bytes)
        section.pieces.emplace_back().reserve(std::max(kPiece, bytes));
    return section.pieces.back();
}

std::string IniBuilder::joined() const {
    size_t size = 0;
    for (const Section& s : sections_) size += s.name.size() + 2 + 2 * kLineEnd.size() + s.size;
    std::string out;
    out.reserve(size);
    for (const Section& s : sections_) {
        if (!out.empty()) out.append(kLineEnd);
        out.append(1, '[').append(s.name).append(1, ']').append(kLineEnd);
        for (const std::string& piece : s.pieces) out.append(piece);
    }
    return out;
}

std::string IniBuilder::finish() {
    std::string bytes = document_ ? document_->serialize() : joined();
    *this = IniBuilder();
    return bytes;
}

}  // namespace korvane
