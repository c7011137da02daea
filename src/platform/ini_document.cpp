#include "platform/ini_document.h"

#include <algorithm>
#include <cstring>
#include <functional>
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
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && fold(a[i]) != fold(b[i])) return false;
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
        Section& section = sections_.emplace_back();
        section.header = static_cast<uint32_t>(lines_.size());
        section.first = !sectionName.empty() && sectionIndexOf(sectionName) < 0;
        lines_.push_back(line);
        if (section.first) {
            extra(line.section).name = sectionName;
            sectionIndex_->insert(line.tag, line.section);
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

// Adds text and CR LF to the text of section; returns where text begins.
// The tail stays the last text of the section: it becomes lines first.
uint32_t IniDocument::storeText(uint32_t section, std::string_view text) {
    materializeTail(section);
    std::string& made = extra(section).made;
    const uint32_t begin = size32(made.size());
    size32(made.size() + text.size() + kLineEnd.size());
    made += text;
    made += kLineEnd;
    return begin;
}

// A new line of section with the given text, not yet in the section's lines.
uint32_t IniDocument::makeLine(uint32_t section, Kind kind, std::string_view text) {
    Line line;
    line.section = section;
    line.kind = kind;
    if (kind != Kind::Blank) {
        line.begin = storeText(section, text);
        line.length = static_cast<uint32_t>(text.size());
        line.made = true;
    }
    lines_.push_back(line);
    return static_cast<uint32_t>(lines_.size() - 1);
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
    keyIndex_->insert(line.tag, number);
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
    return sectionIndex_->find(sectionHash(sectionName), [&](uint32_t id) {
        return equalNoCase(sections_[id].extra->name, sectionName);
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

namespace {
// The number a tail line starts with.
uint32_t tailNumber(std::string_view text, size_t at) {
    uint32_t number = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        number = number * 10 + static_cast<uint32_t>(text[at++] - '0');
    return number;
}
}  // namespace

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
        tailNumber(text, s.tailHint) == number)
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
            if (start >= high) return tailNumber(text, low) == number ? found(low) : -1;
        }
        const uint32_t at = tailNumber(text, start);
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

// Turns the tail of a section into lines at its place.
void IniDocument::materializeTail(uint32_t section) {
    Section& owner = sections_[section];
    if (!owner.extra || owner.extra->tailKeys == 0) return;
    Extra& s = *owner.extra;
    const std::string_view text = s.made;
    std::vector<uint32_t> numbers;
    numbers.reserve(s.tailKeys);
    for (size_t at = s.tailBegin; at < text.size();) {
        const size_t end = text.find('\r', at);
        const size_t equals = text.find('=', at);
        const std::string_view v = trim(text.substr(equals + 1, end - equals - 1));
        Line line;
        line.begin = static_cast<uint32_t>(at);
        line.length = static_cast<uint32_t>(end - at);
        line.nameLength = static_cast<uint32_t>(equals - at);
        line.valueBegin = static_cast<uint32_t>(v.data() - (text.data() + at));
        line.valueLength = static_cast<uint32_t>(v.size());
        line.tag = tailNumber(text, at);
        line.section = section;
        line.kind = Kind::Key;
        line.made = true;
        numbers.push_back(static_cast<uint32_t>(lines_.size()));
        lines_.push_back(line);
        at = end + kLineEnd.size();
    }
    owner.lines.insert(owner.lines.begin() + static_cast<std::ptrdiff_t>(owner.insertAt),
                       numbers.begin(), numbers.end());
    owner.insertAt += numbers.size();
    s.numbered.insert(s.numbered.end(), numbers.begin(), numbers.end());
    s.tailKeys = 0;
    s.tailHint = 0;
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

uint32_t IniDocument::appendSection(std::string_view sectionName) {
    // One empty line before the new header, unless the document is empty or
    // already ends with one.
    const auto last = static_cast<uint32_t>(sections_.size() - 1);
    const Section& lastSection = sections_[last];
    const bool hasTail = lastSection.extra && lastSection.extra->tailKeys > 0;
    const bool endsInTail = hasTail && lastSection.lines.size() == lastSection.insertAt;
    const bool empty = last == 0 && lastSection.lines.empty() && !hasTail;
    const bool endsBlank = !endsInTail && !lastSection.lines.empty() &&
                           lines_[lastSection.lines.back()].kind == Kind::Blank;
    if (!empty && !endsBlank) {
        const uint32_t blank = makeLine(last, Kind::Blank, "");
        sections_[last].lines.push_back(blank);
    }
    scratch_.assign("[");
    scratch_ += sectionName;
    scratch_ += ']';
    const auto id = static_cast<uint32_t>(sections_.size());
    sections_.emplace_back();
    extra(id).name = sectionName;
    const uint32_t header = makeLine(id, Kind::Header, scratch_);
    Line& line = lines_[header];
    line.nameLength = static_cast<uint32_t>(sectionName.size());
    line.tag = sectionHash(sectionName);
    sections_[id].header = header;
    sectionIndex_->insert(line.tag, id);
    return id;
}

// The section for set(), -1 when there is none: values mostly come from a
// few sections in turn.
int64_t IniDocument::recentSection(std::string_view sectionName, Extra*& found) {
    size_t hit = 0;
    while (hit < kRecentSections && recent_[hit] != 0 &&
           !equalNoCase(recentExtra_[hit]->name, sectionName))
        ++hit;
    uint32_t id = 0;
    if (hit < kRecentSections && recent_[hit] != 0) {
        id = recent_[hit];
        found = recentExtra_[hit];
    } else {
        const int64_t index = sectionIndexOf(sectionName);
        if (index < 0) return -1;
        id = static_cast<uint32_t>(index);
        found = &extra(id);
        hit = kRecentSections - 1;
    }
    for (size_t i = hit; i > 0; --i) {
        recent_[i] = recent_[i - 1];
        recentExtra_[i] = recentExtra_[i - 1];
    }
    recent_[0] = id;
    recentExtra_[0] = found;
    return id;
}

namespace {
bool inside(const std::string& buffer, std::string_view text) {
    const std::less<const char*> before;
    return !text.empty() && !before(text.data(), buffer.data()) &&
           before(text.data(), buffer.data() + buffer.size());
}
}  // namespace

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty()) return;
    value = firstLine(value);
    Extra* x = nullptr;
    const int64_t found = recentSection(section, x);
    if (found >= 0 && !inside(x->made, key) && !inside(x->made, value)) {
        setKey(static_cast<uint32_t>(found), *x, key, value);
        return;
    }
    // The section is new, or the arguments point into the text about to grow:
    // copies first.
    pending_.assign(section);
    pending_ += key;
    pending_ += value;
    const std::string_view copied = pending_;
    const uint32_t sid =
        found >= 0 ? static_cast<uint32_t>(found) : appendSection(copied.substr(0, section.size()));
    setKey(sid, extra(sid), copied.substr(section.size(), key.size()),
           copied.substr(section.size() + key.size()));
}

void IniDocument::set(SectionRef section, std::string_view key, std::string_view value) {
    key = trim(key);
    if (section.index < 0 || key.empty()) return;
    value = firstLine(value);
    const auto sid = static_cast<uint32_t>(section.index);
    Extra& x = extra(sid);
    if (!inside(x.made, key) && !inside(x.made, value)) {
        setKey(sid, x, key, value);
        return;
    }
    pending_.assign(key);
    pending_ += value;
    const std::string_view copied = pending_;
    setKey(sid, x, copied.substr(0, key.size()), copied.substr(key.size()));
}

// Adds "name=value" and CR LF to the text of section; returns where it begins.
uint32_t IniDocument::storeLine(Extra& section, std::string_view keyName,
                                std::string_view keyValue) {
    std::string& made = section.made;
    const size_t begin = made.size();
    const size_t length = keyName.size() + 1 + keyValue.size();
    size32(begin + length + kLineEnd.size());
    made.resize(begin + length + kLineEnd.size());
    char* p = made.data() + begin;
    std::memcpy(p, keyName.data(), keyName.size());
    p[keyName.size()] = '=';
    if (!keyValue.empty()) std::memcpy(p + keyName.size() + 1, keyValue.data(), keyValue.size());
    p[length] = '\r';
    p[length + 1] = '\n';
    return static_cast<uint32_t>(begin);
}

// set() once the section is known and the text of key and value will not move.
void IniDocument::setKey(uint32_t sid, Extra& target, std::string_view key,
                         std::string_view value) {
    // A numbered key above all others cannot exist yet: it joins the tail.
    uint32_t number = 0;
    if (!sections_[sid].hashed && plainNumber(key, number)) {
        const bool above = target.tailKeys > 0       ? number > target.tailLast
                           : target.numbered.empty() ? true
                                                     : number > lines_[target.numbered.back()].tag;
        if (above) {
            if (target.tailKeys == 0) target.tailBegin = target.made.size();
            storeLine(target, key, value);
            ++target.tailKeys;
            target.tailLast = number;
            return;
        }
    }
    // The value as read back: without its leading and trailing blanks.
    const std::string_view stored = trim(value);
    const auto valueBegin = static_cast<uint32_t>(key.size() + 1 + (stored.data() - value.data()));
    const auto length = static_cast<uint32_t>(key.size() + 1 + value.size());
    materializeTail(sid);
    const KeyRef found = findKey(sid, key);
    if (found.line >= 0) {
        // Replaced in place; the name keeps the letter case it had (the same
        // length as the key asked for).
        const auto k = static_cast<size_t>(found.line);
        scratch_.assign(name(lines_[k]));
        const uint32_t begin = storeLine(target, scratch_, value);
        Line& line = lines_[k];
        line.begin = begin;
        line.length = length;
        line.made = true;
        line.valueBegin = valueBegin;
        line.valueLength = static_cast<uint32_t>(stored.size());
        return;
    }
    Line line;
    line.begin = storeLine(target, key, value);
    line.length = length;
    line.nameLength = static_cast<uint32_t>(key.size());
    line.valueBegin = valueBegin;
    line.valueLength = static_cast<uint32_t>(stored.size());
    line.section = sid;
    line.kind = Kind::Key;
    line.made = true;
    const auto added = static_cast<uint32_t>(lines_.size());
    lines_.push_back(line);
    Section& s = sections_[sid];
    s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(s.insertAt), added);
    ++s.insertAt;
    registerKey(added, key);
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
    if (Extra* x = target.extra.get()) {
        x->numbered.clear();
        x->next = 0;
        x->tailKeys = 0;
        x->tailHint = 0;
    }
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

void IniDocument::reserve(size_t lines) {
    lines_.reserve(lines_.size() + lines);
}

}  // namespace korvane
