#include "platform/ini_document.h"

#include <algorithm>
#include <stdexcept>
#include <cstring>
#include <utility>

#include "platform/ini_text.h"

namespace korvane {

using namespace ini;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

IniDocument::IniDocument() : IniDocument(std::string()) {}

IniDocument::IniDocument(std::string bytes) : source_(std::move(bytes)) {
    size32(source_.size());
    sections_.emplace_back();
    parse();
}

IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;
IniDocument::~IniDocument() = default;

IniDocument::Extra& IniDocument::extra(uint32_t section) {
    std::unique_ptr<Extra>& x = sections_[section].extra;
    if (!x) x = std::make_unique<Extra>();
    return *x;
}

std::string_view IniDocument::text(const Line& line) const {
    const std::string& buffer = line.made ? sections_[line.section].extra->made : source_;
    return std::string_view(buffer).substr(line.begin, line.length);
}

std::string_view IniDocument::name(const Line& line) const {
    const std::string_view t = text(line);
    size_t b = 0;
    while (b < t.size() && isBlank(t[b])) ++b;
    if (line.kind == Kind::Header) {
        ++b;  // "["
        while (b < t.size() && isBlank(t[b])) ++b;
    }
    return t.substr(std::min(b, t.size()), line.nameLength);
}

std::string_view IniDocument::value(const Line& line) const {
    return text(line).substr(line.valueBegin, line.valueLength);
}

void IniDocument::parse() {
    const std::string_view all(source_);
    size_t p = 0;
    if (all.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        byteOrderMark_ = true;
        p = kByteOrderMark.size();
    }
    size_t breaks = static_cast<size_t>(std::count(all.begin(), all.end(), '\n'));
    if (breaks == 0) breaks = static_cast<size_t>(std::count(all.begin(), all.end(), '\r'));
    lines_.reserve(breaks + 1);
    const size_t end = all.size();
    while (p < end) {
        // The line, and its first "=" on the way.
        size_t e = p;
        size_t equals = std::string_view::npos;
        for (; e < end; ++e) {
            const char c = all[e];
            if (c == '\r' || c == '\n') break;
            if (c == '=' && equals == std::string_view::npos) equals = e - p;
        }
        addLine(static_cast<uint32_t>(p), static_cast<uint32_t>(e - p), equals);
        if (e == end) break;
        // One line end: CR LF, LF or CR.
        if (all[e] == '\r' && e + 1 < end && all[e + 1] == '\n') ++e;
        p = e + 1;
    }
}

// A line read; equals is where its first "=" is, if it has one.
void IniDocument::addLine(uint32_t begin, uint32_t length, size_t equals) {
    const std::string_view text = std::string_view(source_).substr(begin, length);
    const std::string_view body = trim(text);
    Line line;
    line.begin = begin;
    line.length = length;
    line.section = static_cast<uint32_t>(sections_.size() - 1);
    if (body.empty()) {
        line.kind = Kind::Blank;
    } else if (body.front() == ';') {
        line.kind = Kind::Comment;
    } else if (body.front() != '[') {
        line.kind = Kind::Key;
    } else if (const size_t close = body.find(']'); close != std::string_view::npos) {
        const std::string_view sectionName = trim(body.substr(1, close - 1));
        line.kind = Kind::Header;
        line.nameLength = static_cast<uint32_t>(sectionName.size());
        line.tag = sectionHash(sectionName);
        line.section = static_cast<uint32_t>(sections_.size());
        if (sections_.size() > kMaxSections) throw std::length_error("too many sections");
        Section& section = sections_.emplace_back();
        section.header = static_cast<uint32_t>(lines_.size());
        section.first = !sectionName.empty() && sectionIndexOf(sectionName) < 0;
        lines_.push_back(line);
        if (section.first) {
            extra(line.section).name = sectionName;
            sectionIndex_.insert(line.tag, line.section);
        }
        return;
    } else {
        line.kind = Kind::Key;  // "[" without "]"
    }
    std::string_view keyName;
    if (line.kind == Kind::Key) {
        // "name=value", or a name alone.
        keyName = trim(text.substr(0, equals));
        line.nameLength = static_cast<uint32_t>(keyName.size());
        if (equals != std::string_view::npos) {
            const std::string_view v = trim(text.substr(equals + 1));
            line.valueBegin = static_cast<uint32_t>(v.data() - text.data());
            line.valueLength = static_cast<uint32_t>(v.size());
        }
    }
    const auto number = static_cast<uint32_t>(lines_.size());
    lines_.push_back(line);
    Section& section = sections_[line.section];
    section.lines.push_back(number);
    if (line.kind != Kind::Blank) section.insertAt = section.lines.size();
    if (line.kind == Kind::Key) registerKey(number, keyName);
}

// Makes a key line findable unless an earlier key of its section has its name.
void IniDocument::registerKey(uint32_t number, std::string_view keyName) {
    Line& line = lines_[number];
    if (line.section == 0 || line.nameLength == 0) return;
    Section& section = sections_[line.section];
    if (!section.first) return;
    if (!section.hashed) {
        uint32_t value = 0;
        if (plainNumber(keyName, value)) {
            std::vector<uint32_t>& numbered = extra(line.section).numbered;
            if (numbered.empty() || value > lines_[numbered.back()].tag) {
                line.tag = value;
                numbered.push_back(number);
                return;
            }
        }
        switchToHash(line.section);
    }
    hashKey(number);
}

void IniDocument::hashKey(uint32_t number) {
    Line& line = lines_[number];
    const std::string_view keyName = name(line);
    line.tag = keyHash(line.section, keyName);
    if (findHashedKey(line.section, keyName, line.tag) >= 0) return;
    keyIndex_.insert(line.tag, number);
}

void IniDocument::switchToHash(uint32_t id) {
    materializeTail(id);
    Section& section = sections_[id];
    section.hashed = true;
    if (!section.extra) return;
    std::vector<uint32_t>& numbered = section.extra->numbered;
    for (uint32_t number : numbered) hashKey(number);
    numbered.clear();
    numbered.shrink_to_fit();
}

int64_t IniDocument::sectionIndexOf(std::string_view sectionName) const {
    return sectionIndex_.find(sectionHash(sectionName), [&](uint32_t id) {
        return equalNoCase(sections_[id].extra->name, sectionName);
    });
}

int64_t IniDocument::findHashedKey(uint32_t section, std::string_view keyName,
                                   uint32_t hash) const {
    return keyIndex_.find(hash, [&](uint32_t id) {
        const Line& line = lines_[id];
        return line.kind == Kind::Key && line.section == section &&
               equalNoCase(name(line), keyName);
    });
}

// Where the tail line of number begins, or -1. The tail's numbers rise, so
// its text is searched by halves, a line at a time.
int64_t IniDocument::findInTail(const Extra& s, uint32_t number) const {
    if (s.tailKeys == 0 || number > s.tailLast) return -1;
    const std::string_view text = s.made;
    const auto found = [&](size_t at) {
        s.tailHint = text.find('\n', at) + 1;
        return static_cast<int64_t>(at);
    };
    // Keys are mostly asked for in the order of the file.
    if (s.tailHint >= s.tailBegin && s.tailHint < text.size() &&
        leadingDigits(text, s.tailHint) == number)
        return found(s.tailHint);
    // The line of number, if any, starts in [low, high); low is a line start.
    size_t low = s.tailBegin;
    size_t high = text.size();
    while (low < high) {
        const size_t mid = low + (high - low) / 2;
        size_t start = mid == low ? low : std::max(low, text.rfind('\n', mid - 1) + 1);
        if (start == low) {
            // mid lies in the line at low: look at the line after it.
            start = text.find('\n', mid) + 1;
            if (start >= high) return leadingDigits(text, low) == number ? found(low) : -1;
        }
        const uint32_t at = leadingDigits(text, start);
        if (at == number) return found(start);
        if (at < number)
            low = start;
        else
            high = start;
    }
    return -1;
}

IniDocument::KeyRef IniDocument::findKey(uint32_t section, std::string_view keyName) const {
    const Section& s = sections_[section];
    KeyRef key;
    if (s.hashed) {
        key.line = findHashedKey(section, keyName, keyHash(section, keyName));
        return key;
    }
    uint32_t number = 0;
    if (!s.extra || !plainNumber(keyName, number)) return key;
    const Extra& x = *s.extra;
    const std::vector<uint32_t>& keys = x.numbered;
    if (!keys.empty() && number <= lines_[keys.back()].tag) {
        // Keys are mostly asked for in the order of the file.
        size_t at = x.next;
        if (at >= keys.size() || lines_[keys[at]].tag != number) {
            const auto found = std::lower_bound(
                keys.begin(), keys.end(), number,
                [&](uint32_t line, uint32_t wanted) { return lines_[line].tag < wanted; });
            if (found == keys.end() || lines_[*found].tag != number) return key;
            at = static_cast<size_t>(found - keys.begin());
        }
        x.next = at + 1;
        key.line = keys[at];
        return key;
    }
    key.tail = findInTail(x, number);
    return key;
}

std::string_view IniDocument::value(uint32_t section, KeyRef key) const {
    if (key.line >= 0) return value(lines_[static_cast<size_t>(key.line)]);
    const std::string_view text = sections_[section].extra->made;
    const auto begin = static_cast<size_t>(key.tail);
    const size_t equals = text.find('=', begin);
    return trim(text.substr(equals + 1, text.find('\r', equals) - equals - 1));
}

IniDocument::SectionRef IniDocument::findSection(std::string_view section) const {
    section = trim(section);
    if (section.empty()) return SectionRef{};
    return SectionRef{sectionIndexOf(section)};
}

std::string_view IniDocument::get(std::string_view section, std::string_view key) const {
    return get(findSection(section), key);
}

std::string_view IniDocument::get(SectionRef section, std::string_view key) const {
    key = trim(key);
    if (section.index < 0 || key.empty()) return {};
    const auto id = static_cast<uint32_t>(section.index);
    const KeyRef found = findKey(id, key);
    if (!found.found()) return {};
    std::string_view v = value(id, found);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v.substr(0, kMaxValueLength);
}

std::string IniDocument::serialize() const {
    const auto tailSize = [](const Section& s) {
        return s.extra && s.extra->tailKeys > 0 ? s.extra->made.size() - s.extra->tailBegin
                                                : size_t{0};
    };
    size_t size = byteOrderMark_ ? kByteOrderMark.size() : 0;
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0) size += lines_[sections_[s].header].length + kLineEnd.size();
        for (uint32_t line : sections_[s].lines) size += lines_[line].length + kLineEnd.size();
        size += tailSize(sections_[s]);
    }
    std::string out(size, '\0');
    char* p = out.data();
    const auto put = [&](const char* data, size_t n) {
        if (n > 0) std::memcpy(p, data, n);
        p += n;
    };
    if (byteOrderMark_) put(kByteOrderMark.data(), kByteOrderMark.size());
    // Lines that follow each other in one buffer with CR LF between them are
    // copied at once.
    const char* runStart = nullptr;
    const char* runEnd = nullptr;
    const std::string* runBuffer = nullptr;
    const auto flush = [&] {
        if (runBuffer) {
            put(runStart, static_cast<size_t>(runEnd - runStart));
            put(kLineEnd.data(), kLineEnd.size());
        }
        runBuffer = nullptr;
    };
    const auto emitText = [&](const std::string& buffer, size_t begin, size_t length) {
        const char* start = buffer.data() + begin;
        if (runBuffer == &buffer && start == runEnd + kLineEnd.size() && runEnd[0] == '\r' &&
            runEnd[1] == '\n') {
            runEnd = start + length;
            return;
        }
        flush();
        runBuffer = &buffer;
        runStart = start;
        runEnd = start + length;
    };
    const auto emit = [&](uint32_t number) {
        const Line& line = lines_[number];
        emitText(line.made ? sections_[line.section].extra->made : source_, line.begin,
                 line.length);
    };
    for (size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        if (s > 0) emit(section.header);
        for (size_t i = 0; i < section.insertAt; ++i) emit(section.lines[i]);
        // The tail: its lines with their CR LF, but the last.
        if (const size_t tail = tailSize(section); tail > 0)
            emitText(section.extra->made, section.extra->tailBegin, tail - kLineEnd.size());
        for (size_t i = section.insertAt; i < section.lines.size(); ++i) emit(section.lines[i]);
    }
    flush();
    return out;
}

}  // namespace korvane
