#include "platform/ini_document.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace korvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kMaxBuffer = std::numeric_limits<uint32_t>::max();

// Blanks around names and values; 0x1A is the end-of-file mark of old DOS
// editors, which the Windows profile functions also skip.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

std::string_view trim(std::string_view s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

unsigned char fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u | 0x20) : u;
}

bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// Murmur3's finalizer: spreads the bits over the whole word.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// FNV-1a of the name in small letters.
uint32_t nameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= fold(c);
        h *= 16777619u;
    }
    return h;
}

uint32_t sectionHash(std::string_view name) {
    return mix(nameHash(name));
}

uint32_t keyHash(uint32_t section, std::string_view name) {
    return mix(nameHash(name) ^ (section * 0x9E3779B1u));
}

// A key name that is a plain decimal number: "0" or up to 9 digits without a
// leading zero.
bool plainNumber(std::string_view name, uint32_t& number) {
    constexpr size_t kMaxDigits = 9;
    if (name.empty() || name.size() > kMaxDigits || (name[0] == '0' && name.size() > 1))
        return false;
    uint32_t n = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint32_t>(c - '0');
    }
    number = n;
    return true;
}

// The text up to the first line break.
std::string_view firstLine(std::string_view s) {
    size_t end = 0;
    while (end < s.size() && s[end] != '\r' && s[end] != '\n') ++end;
    return s.substr(0, end);
}

uint32_t size32(size_t size) {
    if (size > kMaxBuffer) throw std::length_error("profile text too long");
    return static_cast<uint32_t>(size);
}

}  // namespace

// Open-addressing table from a hash to line or section numbers; each slot
// holds the hash in its high word and the number + 1 in its low word.
class IniDocument::Index {
  public:
    template <typename Match>
    int64_t find(uint32_t hash, Match match) const {
        if (slots_.empty()) return -1;
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const uint64_t slot = slots_[i];
            if (slot == 0) return -1;
            const auto id = static_cast<uint32_t>(slot) - 1;
            if (static_cast<uint32_t>(slot >> 32) == hash && match(id)) return id;
        }
    }

    void insert(uint32_t hash, uint32_t id) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        place(hash, id);
        ++count_;
    }

  private:
    void place(uint32_t hash, uint32_t id) {
        const size_t mask = slots_.size() - 1;
        size_t i = hash & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = (static_cast<uint64_t>(hash) << 32) | (static_cast<uint64_t>(id) + 1);
    }

    void grow() {
        std::vector<uint64_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, 0);
        for (uint64_t slot : old)
            if (slot != 0)
                place(static_cast<uint32_t>(slot >> 32), static_cast<uint32_t>(slot) - 1);
    }

    std::vector<uint64_t> slots_;
    size_t count_ = 0;
};

IniDocument::IniDocument() : IniDocument(std::string()) {}

IniDocument::IniDocument(std::string bytes)
    : source_(std::move(bytes)),
      sectionIndex_(std::make_unique<Index>()),
      keyIndex_(std::make_unique<Index>()) {
    size32(source_.size());
    sections_.emplace_back();
    parse();
}

IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;
IniDocument::~IniDocument() = default;

std::string_view IniDocument::text(const Line& line) const {
    const std::string& buffer = line.made ? sections_[line.section].made : source_;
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
        size_t e = p;
        while (e < end && all[e] != '\r' && all[e] != '\n') ++e;
        addLine(static_cast<uint32_t>(p), static_cast<uint32_t>(e - p));
        if (e == end) break;
        // One line end: CR LF, LF or CR.
        if (all[e] == '\r' && e + 1 < end && all[e + 1] == '\n') ++e;
        p = e + 1;
    }
}

void IniDocument::addLine(uint32_t begin, uint32_t length) {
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
    } else if (const size_t close = body.find(']');
               body.front() == '[' && close != std::string_view::npos) {
        const std::string_view sectionName = trim(body.substr(1, close - 1));
        line.kind = Kind::Header;
        line.nameLength = static_cast<uint32_t>(sectionName.size());
        line.tag = sectionHash(sectionName);
        line.section = static_cast<uint32_t>(sections_.size());
        Section section;
        section.header = static_cast<uint32_t>(lines_.size());
        section.first = !sectionName.empty() && sectionIndexOf(sectionName) < 0;
        lines_.push_back(line);
        sections_.push_back(std::move(section));
        if (sections_.back().first) sectionIndex_->insert(line.tag, line.section);
        return;
    } else {
        // A key: "name=value", or a name alone.
        const size_t equals = body.find('=');
        line.kind = Kind::Key;
        line.nameLength = static_cast<uint32_t>(trim(body.substr(0, equals)).size());
        if (equals != std::string_view::npos) {
            const std::string_view v = trim(body.substr(equals + 1));
            line.valueBegin = static_cast<uint32_t>(v.data() - text.data());
            line.valueLength = static_cast<uint32_t>(v.size());
        }
    }
    const auto number = static_cast<uint32_t>(lines_.size());
    lines_.push_back(line);
    Section& section = sections_[line.section];
    section.lines.push_back(number);
    if (line.kind != Kind::Blank) section.insertAt = section.lines.size();
    if (line.kind == Kind::Key) registerKey(number);
}

// Adds text and CR LF to the text of section; returns where text begins.
uint32_t IniDocument::storeText(uint32_t section, std::string_view text) {
    std::string& made = sections_[section].made;
    const uint32_t begin = size32(made.size());
    size32(made.size() + text.size() + kLineEnd.size());
    made += text;
    made += kLineEnd;
    return begin;
}

// A new line of section with the given text, not yet in the section's lines.
uint32_t IniDocument::makeLine(uint32_t section, Kind kind, std::string_view text) {
    Line line;
    line.begin = storeText(section, text);
    line.length = static_cast<uint32_t>(text.size());
    line.section = section;
    line.kind = kind;
    line.made = true;
    lines_.push_back(line);
    return static_cast<uint32_t>(lines_.size() - 1);
}

// Makes a key line findable unless an earlier key of its section has its name.
void IniDocument::registerKey(uint32_t number) {
    Line& line = lines_[number];
    if (line.section == 0 || line.nameLength == 0) return;
    Section& section = sections_[line.section];
    if (!section.first) return;
    if (!section.hashed) {
        uint32_t value = 0;
        if (plainNumber(name(line), value) &&
            (section.numbered.empty() || value > lines_[section.numbered.back()].tag)) {
            line.tag = value;
            section.numbered.push_back(number);
            return;
        }
        switchToHash(section);
    }
    hashKey(number);
}

void IniDocument::hashKey(uint32_t number) {
    Line& line = lines_[number];
    const std::string_view keyName = name(line);
    line.tag = keyHash(line.section, keyName);
    if (findHashedKey(line.section, keyName, line.tag) >= 0) return;
    keyIndex_->insert(line.tag, number);
}

void IniDocument::switchToHash(Section& section) {
    section.hashed = true;
    for (uint32_t number : section.numbered) hashKey(number);
    section.numbered.clear();
    section.numbered.shrink_to_fit();
}

int64_t IniDocument::sectionIndexOf(std::string_view sectionName) const {
    return sectionIndex_->find(sectionHash(sectionName), [&](uint32_t id) {
        return equalNoCase(name(lines_[sections_[id].header]), sectionName);
    });
}

int64_t IniDocument::findHashedKey(uint32_t section, std::string_view keyName,
                                   uint32_t hash) const {
    return keyIndex_->find(hash, [&](uint32_t id) {
        const Line& line = lines_[id];
        return line.kind == Kind::Key && line.section == section &&
               equalNoCase(name(line), keyName);
    });
}

int64_t IniDocument::findKey(uint32_t section, std::string_view keyName) const {
    const Section& s = sections_[section];
    if (s.hashed) return findHashedKey(section, keyName, keyHash(section, keyName));
    uint32_t number = 0;
    if (!plainNumber(keyName, number)) return -1;
    const std::vector<uint32_t>& keys = s.numbered;
    if (keys.empty() || number > lines_[keys.back()].tag) return -1;
    // Keys are mostly asked for in the order of the file.
    size_t at = s.next;
    if (at >= keys.size() || lines_[keys[at]].tag != number) {
        const auto found = std::lower_bound(
            keys.begin(), keys.end(), number,
            [&](uint32_t line, uint32_t wanted) { return lines_[line].tag < wanted; });
        if (found == keys.end() || lines_[*found].tag != number) return -1;
        at = static_cast<size_t>(found - keys.begin());
    }
    s.next = at + 1;
    return keys[at];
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
    const int64_t k = findKey(static_cast<uint32_t>(section.index), key);
    if (k < 0) return {};
    std::string_view v = value(lines_[static_cast<size_t>(k)]);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v.substr(0, kMaxValueLength);
}

uint32_t IniDocument::appendSection(std::string_view sectionName) {
    // One empty line before the new header, unless the document is empty or
    // already ends with one.
    const auto last = static_cast<uint32_t>(sections_.size() - 1);
    const Section& lastSection = sections_[last];
    const bool empty = last == 0 && lastSection.lines.empty();
    const bool endsBlank =
        !lastSection.lines.empty() && lines_[lastSection.lines.back()].kind == Kind::Blank;
    if (!empty && !endsBlank) {
        const uint32_t blank = makeLine(last, Kind::Blank, "");
        sections_[last].lines.push_back(blank);
    }
    scratch_.assign("[");
    scratch_ += sectionName;
    scratch_ += ']';
    const auto id = static_cast<uint32_t>(sections_.size());
    sections_.emplace_back();
    const uint32_t header = makeLine(id, Kind::Header, scratch_);
    Line& line = lines_[header];
    line.nameLength = static_cast<uint32_t>(sectionName.size());
    line.tag = sectionHash(sectionName);
    sections_[id].header = header;
    sectionIndex_->insert(line.tag, id);
    return id;
}

// The section for set(): values mostly come from a few sections in turn.
uint32_t IniDocument::recentSection(std::string_view sectionName) {
    size_t hit = 0;
    while (hit < kRecentSections && recent_[hit] != 0 &&
           !equalNoCase(name(lines_[sections_[recent_[hit]].header]), sectionName))
        ++hit;
    uint32_t id = 0;
    if (hit < kRecentSections && recent_[hit] != 0) {
        id = recent_[hit];
    } else {
        const int64_t found = sectionIndexOf(sectionName);
        id = found < 0 ? appendSection(sectionName) : static_cast<uint32_t>(found);
        hit = kRecentSections - 1;
    }
    for (size_t i = hit; i > 0; --i) recent_[i] = recent_[i - 1];
    recent_[0] = id;
    return id;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty()) return;
    value = firstLine(value);
    // The value as read back: without its leading and trailing blanks.
    const std::string_view stored = trim(value);
    const auto leading = static_cast<uint32_t>(stored.data() - value.data());
    // Copies first: the arguments may point into this document.
    pending_.assign(section);
    pending_ += key;
    pending_ += '=';
    pending_ += value;
    const std::string_view sectionName = std::string_view(pending_).substr(0, section.size());
    const std::string_view text = std::string_view(pending_).substr(section.size());
    const std::string_view keyName = text.substr(0, key.size());

    const uint32_t sid = recentSection(sectionName);
    const int64_t k = findKey(sid, keyName);
    if (k >= 0) {
        // Replaced in place; the name keeps the letter case it had (the same
        // length as the key asked for).
        const std::string_view oldName = name(lines_[static_cast<size_t>(k)]);
        std::copy(oldName.begin(), oldName.end(),
                  pending_.begin() + static_cast<std::ptrdiff_t>(section.size()));
        Line& line = lines_[static_cast<size_t>(k)];
        line.begin = storeText(sid, text);
        line.length = static_cast<uint32_t>(text.size());
        line.made = true;
        line.valueBegin = static_cast<uint32_t>(key.size()) + 1 + leading;
        line.valueLength = static_cast<uint32_t>(stored.size());
        return;
    }
    const uint32_t number = makeLine(sid, Kind::Key, text);
    Line& line = lines_[number];
    line.nameLength = static_cast<uint32_t>(key.size());
    line.valueBegin = static_cast<uint32_t>(key.size()) + 1 + leading;
    line.valueLength = static_cast<uint32_t>(stored.size());
    Section& target = sections_[sid];
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(target.insertAt),
                        number);
    ++target.insertAt;
    registerKey(number);
}

void IniDocument::emptySection(std::string_view section) {
    pending_.assign(trim(section));
    const std::string_view sectionName = pending_;
    if (sectionName.empty()) return;
    const int64_t s = sectionIndexOf(sectionName);
    if (s < 0) {
        appendSection(sectionName);
        return;
    }
    // Keep only the empty lines that separate it from the next section.
    Section& target = sections_[static_cast<size_t>(s)];
    for (size_t i = 0; i < target.insertAt; ++i) lines_[target.lines[i]].kind = Kind::Removed;
    target.lines.erase(target.lines.begin(),
                       target.lines.begin() + static_cast<std::ptrdiff_t>(target.insertAt));
    target.insertAt = 0;
    target.hashed = false;
    target.numbered.clear();
    target.next = 0;
}

std::string IniDocument::serialize() const {
    size_t size = byteOrderMark_ ? kByteOrderMark.size() : 0;
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0) size += lines_[sections_[s].header].length + kLineEnd.size();
        for (uint32_t line : sections_[s].lines) size += lines_[line].length + kLineEnd.size();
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
    };
    const auto emit = [&](uint32_t number) {
        const Line& line = lines_[number];
        const std::string& buffer = line.made ? sections_[line.section].made : source_;
        const char* start = buffer.data() + line.begin;
        if (runBuffer == &buffer && start == runEnd + kLineEnd.size() && runEnd[0] == '\r' &&
            runEnd[1] == '\n') {
            runEnd = start + line.length;
            return;
        }
        flush();
        runBuffer = &buffer;
        runStart = start;
        runEnd = start + line.length;
    };
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0) emit(sections_[s].header);
        for (uint32_t line : sections_[s].lines) emit(line);
    }
    flush();
    return out;
}

void IniDocument::reserve(size_t lines) {
    lines_.reserve(lines_.size() + lines);
}

}  // namespace korvane
