#include "platform/ini_document.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace korvane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr size_t kArenaChunk = 64 * 1024;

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

// The text up to the first line break.
std::string_view firstLine(std::string_view s) {
    const size_t end = s.find_first_of("\r\n");
    return end == std::string_view::npos ? s : s.substr(0, end);
}

}  // namespace

// Bump allocation of the texts of lines that set() makes: they stay in place
// for the life of the document.
class IniDocument::Arena {
  public:
    std::string_view store(std::initializer_list<std::string_view> parts) {
        size_t size = 0;
        for (std::string_view p : parts) size += p.size();
        if (size > left_) {
            const size_t chunk = std::max(size, kArenaChunk);
            chunks_.emplace_back(new char[chunk]);
            next_ = chunks_.back().get();
            left_ = chunk;
        }
        char* const start = next_;
        for (std::string_view p : parts) {
            if (!p.empty()) std::memcpy(next_, p.data(), p.size());
            next_ += p.size();
        }
        left_ -= size;
        return {start, size};
    }

  private:
    std::vector<std::unique_ptr<char[]>> chunks_;
    char* next_ = nullptr;
    size_t left_ = 0;
};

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
    : source_(std::make_unique<const std::string>(std::move(bytes))),
      arena_(std::make_unique<Arena>()),
      sectionIndex_(std::make_unique<Index>()),
      keyIndex_(std::make_unique<Index>()) {
    sections_.emplace_back();
    parse(*source_);
}

IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;
IniDocument::~IniDocument() = default;

void IniDocument::parse(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        byteOrderMark_ = true;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* e = p;
        while (e < end && *e != '\r' && *e != '\n') ++e;
        addLine(std::string_view(p, static_cast<size_t>(e - p)));
        if (e == end) break;
        // One line end: CR LF, LF or CR.
        if (*e == '\r' && e + 1 < end && e[1] == '\n') ++e;
        p = e + 1;
    }
}

void IniDocument::addLine(std::string_view text) {
    const std::string_view body = trim(text);
    Line line;
    line.text = text;
    const auto at = [&](std::string_view part) {
        return static_cast<uint32_t>(part.data() - text.data());
    };
    const auto current = static_cast<uint32_t>(sections_.size() - 1);
    if (body.empty()) {
        line.kind = Kind::Blank;
    } else if (body.front() == ';') {
        line.kind = Kind::Comment;
    } else if (const size_t close = body.find(']');
               body.front() == '[' && close != std::string_view::npos) {
        const std::string_view name = trim(body.substr(1, close - 1));
        line.kind = Kind::Header;
        line.nameBegin = name.empty() ? 0 : at(name);
        line.nameLength = static_cast<uint32_t>(name.size());
        line.hash = sectionHash(name);
        const auto number = static_cast<uint32_t>(lines_.size());
        lines_.push_back(line);
        Section section;
        section.header = number;
        const auto id = static_cast<uint32_t>(sections_.size());
        section.first = !name.empty() && findSection(name) < 0;
        sections_.push_back(std::move(section));
        if (sections_.back().first) sectionIndex_->insert(line.hash, id);
        return;
    } else {
        // A key: "name=value", or a name alone.
        const size_t equals = body.find('=');
        const std::string_view name = trim(body.substr(0, equals));
        line.kind = Kind::Key;
        line.nameBegin = at(body);
        line.nameLength = static_cast<uint32_t>(name.size());
        if (equals != std::string_view::npos) {
            const std::string_view value = trim(body.substr(equals + 1));
            line.valueBegin = value.empty() ? 0 : at(value);
            line.valueLength = static_cast<uint32_t>(value.size());
        }
        line.section = current;
    }
    const auto number = static_cast<uint32_t>(lines_.size());
    lines_.push_back(line);
    addToSection(current, number);
    if (line.kind == Kind::Key) indexKey(number);
}

void IniDocument::addToSection(uint32_t section, uint32_t line) {
    Section& s = sections_[section];
    s.lines.push_back(line);
    if (lines_[line].kind != Kind::Blank) s.insertAt = s.lines.size();
}

// Makes a key line findable unless an earlier key of its section has its name.
void IniDocument::indexKey(uint32_t number) {
    Line& line = lines_[number];
    if (line.section == 0 || !sections_[line.section].first || line.nameLength == 0) return;
    const std::string_view name = line.name();
    line.hash = keyHash(line.section, name);
    if (findKey(line.section, name) >= 0) return;
    keyIndex_->insert(line.hash, number);
}

int64_t IniDocument::findSection(std::string_view name) const {
    return sectionIndex_->find(sectionHash(name), [&](uint32_t id) {
        return equalNoCase(lines_[sections_[id].header].name(), name);
    });
}

int64_t IniDocument::findKey(uint32_t section, std::string_view name) const {
    return keyIndex_->find(keyHash(section, name), [&](uint32_t id) {
        const Line& line = lines_[id];
        return line.kind == Kind::Key && line.section == section && equalNoCase(line.name(), name);
    });
}

std::string_view IniDocument::get(std::string_view section, std::string_view key) const {
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty()) return {};
    const int64_t s = findSection(section);
    if (s < 0) return {};
    const int64_t k = findKey(static_cast<uint32_t>(s), key);
    if (k < 0) return {};
    std::string_view value = lines_[static_cast<size_t>(k)].value();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, kMaxValueLength);
}

uint32_t IniDocument::appendSection(std::string_view name) {
    // One empty line before the new header, unless the document is empty or
    // already ends with one.
    const Section& last = sections_.back();
    const bool empty = sections_.size() == 1 && last.lines.empty();
    const bool endsBlank = !last.lines.empty() && lines_[last.lines.back()].kind == Kind::Blank;
    if (!empty && !endsBlank) {
        Line blank;
        blank.kind = Kind::Blank;
        lines_.push_back(blank);
        sections_.back().lines.push_back(static_cast<uint32_t>(lines_.size() - 1));
    }
    const std::string_view text = arena_->store({"[", name, "]"});
    addLine(text);
    return static_cast<uint32_t>(sections_.size() - 1);
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    section = trim(section);
    key = trim(key);
    if (section.empty() || key.empty()) return;
    value = firstLine(value);
    int64_t s = findSection(section);
    if (s < 0) s = appendSection(section);
    const auto sid = static_cast<uint32_t>(s);
    // The value as read back: without its leading and trailing blanks.
    const std::string_view stored = trim(value);
    const auto leading = static_cast<uint32_t>(stored.data() - value.data());

    const int64_t k = findKey(sid, key);
    if (k >= 0) {
        // Replaced in place; the name keeps the letter case it had.
        Line& line = lines_[static_cast<size_t>(k)];
        const std::string_view name = line.name();
        line.text = arena_->store({name, "=", value});
        line.nameBegin = 0;
        line.valueBegin = static_cast<uint32_t>(name.size()) + 1 + leading;
        line.valueLength = static_cast<uint32_t>(stored.size());
        return;
    }
    Line line;
    line.kind = Kind::Key;
    line.text = arena_->store({key, "=", value});
    line.nameLength = static_cast<uint32_t>(key.size());
    line.valueBegin = static_cast<uint32_t>(key.size()) + 1 + leading;
    line.valueLength = static_cast<uint32_t>(stored.size());
    line.section = sid;
    const auto number = static_cast<uint32_t>(lines_.size());
    lines_.push_back(line);
    Section& target = sections_[sid];
    target.lines.insert(target.lines.begin() + static_cast<std::ptrdiff_t>(target.insertAt),
                        number);
    ++target.insertAt;
    indexKey(number);
}

void IniDocument::emptySection(std::string_view section) {
    section = trim(section);
    if (section.empty()) return;
    const int64_t s = findSection(section);
    if (s < 0) {
        appendSection(section);
        return;
    }
    // Keep only the empty lines that separate it from the next section.
    Section& target = sections_[static_cast<size_t>(s)];
    for (size_t i = 0; i < target.insertAt; ++i) lines_[target.lines[i]].kind = Kind::Removed;
    target.lines.erase(target.lines.begin(),
                       target.lines.begin() + static_cast<std::ptrdiff_t>(target.insertAt));
    target.insertAt = 0;
}

std::string IniDocument::serialize() const {
    size_t size = byteOrderMark_ ? kByteOrderMark.size() : 0;
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0) size += lines_[sections_[s].header].text.size() + kLineEnd.size();
        for (uint32_t line : sections_[s].lines) size += lines_[line].text.size() + kLineEnd.size();
    }
    std::string out;
    out.reserve(size);
    if (byteOrderMark_) out += kByteOrderMark;
    const auto put = [&](uint32_t line) {
        out += lines_[line].text;
        out += kLineEnd;
    };
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0) put(sections_[s].header);
        for (uint32_t line : sections_[s].lines) put(line);
    }
    return out;
}

}  // namespace korvane
