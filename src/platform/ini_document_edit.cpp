// Changing an IniDocument: set(), emptySection(), and the tails of numbered
// keys that set() adds.

#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/ini_document.h"
#include "platform/ini_text.h"

namespace korvane {

using namespace ini;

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

// Turns the tail of a section into lines at its place.
void IniDocument::materializeTail(uint32_t section) {
    Section& owner = sections_[section];
    if (!owner.extra || owner.extra->tailKeys == 0) return;
    Extra& s = *owner.extra;
    const std::string_view text = s.made;
    std::vector<uint32_t> numbers;
    numbers.reserve(s.tailKeys);
    for (size_t at = s.tailBegin; at < text.size();) {
        const size_t end = text.find(kLineEnd, at);
        const size_t equals = text.find('=', at);
        const std::string_view v = trim(text.substr(equals + 1, end - equals - 1));
        Line line;
        line.begin = static_cast<uint32_t>(at);
        line.length = static_cast<uint32_t>(end - at);
        line.nameLength = static_cast<uint32_t>(equals - at);
        line.valueBegin = static_cast<uint32_t>(v.data() - (text.data() + at));
        line.valueLength = static_cast<uint32_t>(v.size());
        line.tag = leadingDigits(text, at);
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
    sections_[id].header = header;
    sectionIndex_.emplace(sectionName, id);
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

}  // namespace korvane
