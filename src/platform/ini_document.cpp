/*
 * Reads INI bytes into a table of lines that point into the bytes as read, so that serialize can
 * copy unchanged lines back byte for byte. The constructor runs parse, which walks the lines once
 * with forEachLine and hands each to addLine. Section names go into sectionIndex_, and registerKey
 * makes keys findable either through a rising list of plain numbers per section or through the
 * sorted keyIndex_. get resolves a section, then findKey, then value. A section's made buffer
 * holds lines whose text is not in the source, including a tail of numbered key lines that
 * findInTail searches.
 */
#include "platform/ini_document.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/ini_text.h"

namespace korvane {

using namespace ini;

namespace {

// parse skips this mark at the start of the bytes, and serialize writes it back when it was there.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

IniDocument::IniDocument() : IniDocument(std::string()) {}

IniDocument::IniDocument(std::string bytes) : source_(std::move(bytes)) {
    size32(source_.size());
    // Section 0 holds the lines before the first header. It has no header line, registerKey never
    // makes its keys findable, and serialize writes no header for it.
    sections_.emplace_back();
    parse();
}

IniDocument::IniDocument(IniDocument&&) noexcept = default;
IniDocument& IniDocument::operator=(IniDocument&&) noexcept = default;
IniDocument::~IniDocument() = default;

IniDocument::Extra& IniDocument::extra(uint32_t section) {
    std::unique_ptr<Extra>& x = sections_[section].extra;
    // Extra is created on first use, so a section that needs no name, numbered list or made buffer
    // carries only a null pointer.
    if (!x) x = std::make_unique<Extra>();
    return *x;
}

std::string_view IniDocument::text(const Line& line) const {
    // A made line reads from its section's extra buffer, so every made line needs a section whose
    // extra exists.
    const std::string& buffer = line.made ? sections_[line.section].extra->made : source_;
    return std::string_view(buffer).substr(line.begin, line.length);
}

std::string_view IniDocument::name(const Line& line) const {
    const std::string_view t = text(line);
    size_t b = 0;
    while (b < t.size() && isBlank(t[b])) ++b;
    // For a header the "[" and the blanks after it are skipped too, so for "  [ Colors ]" the name
    // is the nameLength bytes starting at "C".
    if (line.kind == Kind::Header) {
        ++b;  // "["
        while (b < t.size() && isBlank(t[b])) ++b;
    }
    return t.substr(std::min(b, t.size()), line.nameLength);
}

std::string_view IniDocument::value(const Line& line) const {
    return text(line).substr(line.valueBegin, line.valueLength);
}

// Calls visit(begin, length, equals, kind) for each line from the byte
// from: where its text begins, its length without the line end, where its
// first "=" is (npos: none) and its kind (Header and "[" without "]" both as
// Key).
template <typename Visit>
void IniDocument::forEachLine(size_t from, Visit visit) const {
    const std::string_view all(source_);
    // Line ends are chosen by parse for the whole file. With any LF at all, lines end at LF and
    // one CR just before it is dropped, so a CR elsewhere stays text. With no LF, lines end at CR.
    const char end = lfEnds_ ? '\n' : '\r';
    size_t p = from;
    while (p < all.size()) {
        const void* found = std::memchr(all.data() + p, end, all.size() - p);
        const size_t e =
            found ? static_cast<size_t>(static_cast<const char*>(found) - all.data()) : all.size();
        size_t textEnd = e;
        if (lfEnds_ && textEnd > p && all[textEnd - 1] == '\r') --textEnd;
        const std::string_view text = all.substr(p, textEnd - p);
        size_t b = 0;
        while (b < text.size() && isBlank(text[b])) ++b;
        Kind kind = Kind::Key;
        // Headers are not told apart here; addLine decides that itself from the trimmed text.
        if (b == text.size())
            kind = Kind::Blank;
        else if (text[b] == ';')
            kind = Kind::Comment;
        visit(p, text.size(), kind == Kind::Key ? text.find('=') : std::string_view::npos, kind);
        // A last line without an end is still visited, but bytes that end in a line end give no
        // empty line after it.
        if (!found) break;
        p = e + 1;
    }
}

// The number of entries of lines_ the file needs: runs of blank or comment
// lines take one entry each.
size_t IniDocument::countEntries(size_t from) const {
    size_t entries = 0;
    Kind last = Kind::Removed;
    forEachLine(from, [&](size_t, size_t, size_t, Kind kind) {
        // A Key (header lines included) always takes an entry, while a blank or comment line takes
        // one only after a line of another kind. For example, key, blank, blank, comment, key
        // counts 4.
        if (kind == Kind::Key || kind != last) ++entries;
        last = kind;
    });
    return entries;
}

void IniDocument::parse() {
    const std::string_view all(source_);
    size_t p = 0;
    if (all.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        byteOrderMark_ = true;
        p = kByteOrderMark.size();
    }
    // One LF anywhere after the mark decides the line ends of the whole file.
    lfEnds_ = all.find('\n', p) != std::string_view::npos;
    // Reserving first avoids repeated growth of lines_; the count only sets its capacity.
    lines_.reserve(countEntries(p));
    // While parsing_ is set, keys bound for keyIndex_ are gathered in unsortedKeys_ and indexed
    // with one sort at the end, instead of being inserted one at a time.
    parsing_ = true;
    forEachLine(p, [&](size_t begin, size_t length, size_t equals, Kind) {
        addLine(static_cast<uint32_t>(begin), static_cast<uint32_t>(length), equals);
    });
    parsing_ = false;
    indexKeys(std::move(unsortedKeys_));
    // A moved-from vector is in an unspecified state, so it is reset to a known empty one.
    unsortedKeys_ = {};
}

// Adds a blank or comment line of the file to the run of its kind that ends
// the section's lines right before it; false when there is no such run.
bool IniDocument::extendRun(Section& section, Kind kind, uint32_t begin, uint32_t length) {
    // A run never crosses a header, because a new section starts with no lines. A made line is
    // never extended, because its text lives in another buffer.
    if (section.lines.empty()) return false;
    Line& last = lines_[section.lines.back()];
    if (last.kind != kind || last.made) return false;
    // The range grows from the run's first line start to this line's end, including the line ends
    // in between, and tag counts the lines. For example, three blank lines in a row become one
    // entry with tag 3.
    last.length = begin + length - last.begin;
    ++last.tag;
    return true;
}

// A line read; equals is where its first "=" is, if it has one.
void IniDocument::addLine(uint32_t begin, uint32_t length, size_t equals) {
    const std::string_view text = std::string_view(source_).substr(begin, length);
    const std::string_view body = trim(text);
    Line line;
    line.begin = begin;
    line.length = length;
    line.section = static_cast<uint32_t>(sections_.size() - 1);
    if (body.empty() || body.front() == ';') {
        line.kind = body.empty() ? Kind::Blank : Kind::Comment;
        Section& section = sections_[line.section];
        if (extendRun(section, line.kind, begin, length)) return;
        line.tag = 1;
        section.lines.push_back(static_cast<uint32_t>(lines_.size()));
        lines_.push_back(line);
        // insertAt points past the section's last non-blank line, so keys added later go before
        // trailing blank lines. An extended comment run keeps it, since the run is still last.
        if (line.kind == Kind::Comment) section.insertAt = section.lines.size();
        return;
    } else if (body.front() != '[') {
        line.kind = Kind::Key;
    } else if (const size_t close = body.find(']'); close != std::string_view::npos) {
        const std::string_view sectionName = trim(body.substr(1, close - 1));
        line.kind = Kind::Header;
        line.nameLength = static_cast<uint32_t>(sectionName.size());
        line.section = static_cast<uint32_t>(sections_.size());
        // Once sections_ holds more than kMaxSections entries, a further header stops parsing with
        // std::length_error.
        if (sections_.size() > kMaxSections) throw std::length_error("too many sections");
        Section& section = sections_.emplace_back();
        section.header = static_cast<uint32_t>(lines_.size());
        // Only the first non-empty section of a name, compared without letter case through
        // NameLess, goes into sectionIndex_. A repeated header or "[]" starts a section whose keys
        // registerKey never makes findable.
        section.first = !sectionName.empty() && sectionIndexOf(sectionName) < 0;
        lines_.push_back(line);
        if (section.first) {
            extra(line.section).name = sectionName;
            sectionIndex_.emplace(sectionName, line.section);
        }
        return;
    } else {
        // A line such as "[abc" with no "]" is read as a key, and its name starts with "[".
        line.kind = Kind::Key;  // "[" without "]"
    }
    std::string_view keyName;
    if (line.kind == Kind::Key) {
        // "name=value", or a name alone.
        keyName = trim(text.substr(0, equals));
        line.nameLength = static_cast<uint32_t>(keyName.size());
        if (equals != std::string_view::npos) {
            const std::string_view v = trim(text.substr(equals + 1));
            // valueBegin is counted from the line's start, since value() applies it to text(line).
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
    // Keys in section 0 and keys with an empty name are never findable.
    if (line.section == 0 || line.nameLength == 0) return;
    Section& section = sections_[line.section];
    if (!section.first) return;
    // An unhashed section keeps its keys as plain numbers that must strictly rise, each line's tag
    // holding its number. The first key that breaks this, such as a name, or 3 or 5 after 5, moves
    // the whole section to keyIndex_ for good.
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
    if (parsing_) {
        unsortedKeys_.push_back(number);
        return;
    }
    indexKeys({number});
}

void IniDocument::switchToHash(uint32_t id) {
    materializeTail(id);
    Section& section = sections_[id];
    section.hashed = true;
    if (!section.extra) return;
    std::vector<uint32_t>& numbered = section.extra->numbered;
    // The numbered lines move into keyIndex_, gathered while parsing and indexed at once
    // otherwise, and the list's memory is then released.
    if (parsing_)
        unsortedKeys_.insert(unsortedKeys_.end(), numbered.begin(), numbered.end());
    else
        indexKeys(numbered);
    numbered.clear();
    numbered.shrink_to_fit();
}

bool IniDocument::NameLess::operator()(std::string_view a, std::string_view b) const {
    return compareNoCase(a, b) < 0;
}

int64_t IniDocument::sectionIndexOf(std::string_view sectionName) const {
    const auto found = sectionIndex_.find(sectionName);
    return found == sectionIndex_.end() ? -1 : static_cast<int64_t>(found->second);
}

// The key line against a section and name: below 0, 0 or above 0.
int IniDocument::compareKey(uint32_t number, uint32_t section, std::string_view keyName) const {
    const Line& line = lines_[number];
    // Lines order first by section number and then by name without letter case, which is the order
    // keyIndex_ is kept in.
    if (line.section != section) return line.section < section ? -1 : 1;
    return compareNoCase(name(line), keyName);
}

// Sorts key lines into the key index. Of lines with the same section and name
// the first in the file is kept; one that replaces a removed line takes its
// place.
void IniDocument::indexKeys(std::vector<uint32_t> keys) {
    // Ties go by line number, so among equal keys the earliest entry of lines_ comes first and the
    // later ones are skipped below.
    std::sort(keys.begin(), keys.end(), [&](uint32_t a, uint32_t b) {
        const int order = compareKey(a, lines_[b].section, name(lines_[b]));
        return order != 0 ? order < 0 : a < b;
    });
    // This is kept as an offset, not an iterator, because push_back below may reallocate
    // keyIndex_.
    const auto sortedEnd = keyIndex_.end() - keyIndex_.begin();
    const auto before = [&](uint32_t line, uint32_t key) {
        return compareKey(line, lines_[key].section, name(lines_[key])) < 0;
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        const uint32_t key = keys[i];
        if (i > 0 && compareKey(keys[i - 1], lines_[key].section, name(lines_[key])) == 0) continue;
        const auto at =
            std::lower_bound(keyIndex_.begin(), keyIndex_.begin() + sortedEnd, key, before);
        // Only the part that was already sorted is searched. A match that is a Removed line is
        // replaced in place by the new key; any other match stays, and the new key is not indexed.
        if (at != keyIndex_.begin() + sortedEnd &&
            compareKey(*at, lines_[key].section, name(lines_[key])) == 0) {
            if (lines_[*at].kind == Kind::Removed) *at = key;
            continue;
        }
        keyIndex_.push_back(key);
    }
    // New keys were appended in sorted order, so one merge restores the order of the whole index.
    std::inplace_merge(keyIndex_.begin(), keyIndex_.begin() + sortedEnd, keyIndex_.end(),
                       [&](uint32_t a, uint32_t b) {
                           return compareKey(a, lines_[b].section, name(lines_[b])) < 0;
                       });
}

int64_t IniDocument::findHashedKey(uint32_t section, std::string_view keyName) const {
    const auto at = std::lower_bound(keyIndex_.begin(), keyIndex_.end(), keyName,
                                     [&](uint32_t line, std::string_view wanted) {
                                         return compareKey(line, section, wanted) < 0;
                                     });
    if (at == keyIndex_.end() || compareKey(*at, section, keyName) != 0) return -1;
    // An index entry can be a line that is no longer a Key; such a key counts as absent.
    if (lines_[*at].kind != Kind::Key) return -1;
    return *at;
}

// Where the tail line of number begins, or -1. The tail's numbers rise, so
// its text is searched by halves, a line at a time.
int64_t IniDocument::findInTail(const Extra& s, uint32_t number) const {
    if (s.tailKeys == 0 || number > s.tailLast) return -1;
    const std::string_view text = s.made;
    const auto found = [&](size_t at) {
        // tailHint is left at the start of the next line, so a look-up for the following key in
        // file order tries that line first. For example, a line found at 100 whose LF is at 112
        // leaves the hint at 113.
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
        // start is the beginning of the line that holds mid, found from the LF before mid and kept
        // no lower than low.
        size_t start = mid == low ? low : std::max(low, text.rfind('\n', mid - 1) + 1);
        if (start == low) {
            // mid lies in the line at low: look at the line after it.
            start = text.find('\n', mid) + 1;
            // When no line starts after mid inside [low, high), the line at low is the only
            // candidate left.
            if (start >= high) return leadingDigits(text, low) == number ? found(low) : -1;
        }
        const uint32_t at = leadingDigits(text, start);
        if (at == number) return found(start);
        // start is always above low here, so moving low or high to it shrinks the range on every
        // pass.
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
        key.line = findHashedKey(section, keyName);
        return key;
    }
    uint32_t number = 0;
    // An unhashed section finds only keys that are plain numbers, so a named key there is always
    // absent.
    if (!s.extra || !plainNumber(keyName, number)) return key;
    const Extra& x = *s.extra;
    const std::vector<uint32_t>& keys = x.numbered;
    // Numbers up to the highest one in numbered are looked up there; higher numbers can only be in
    // the tail.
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
    // A tail line's value runs from its first "=" to its line end, trimmed.
    const size_t equals = text.find('=', begin);
    return trim(text.substr(equals + 1, text.find(kLineEnd, equals) - equals - 1));
}

// Calls emit(begin, length) for each line of the file that a line of lines_
// stands for: one, or each of a run.
template <typename Emit>
void IniDocument::emitRun(const Line& line, Emit emit) const {
    // A single line, or a line that is not a blank or comment run, is written as one piece.
    if (line.tag <= 1 || (line.kind != Kind::Blank && line.kind != Kind::Comment)) {
        emit(line.begin, line.length);
        return;
    }
    // A run is split back into its lines with the same line-end rule forEachLine used, so each
    // line gets its own kLineEnd when written.
    const std::string_view run = std::string_view(source_).substr(line.begin, line.length);
    const char end = lfEnds_ ? '\n' : '\r';
    size_t p = 0;
    for (;;) {
        const size_t e = run.find(end, p);
        size_t textEnd = e == std::string_view::npos ? run.size() : e;
        if (lfEnds_ && textEnd > p && run[textEnd - 1] == '\r') --textEnd;
        emit(line.begin + p, textEnd - p);
        if (e == std::string_view::npos) return;
        p = e + 1;
    }
}

IniDocument::SectionRef IniDocument::findSection(std::string_view section) const {
    section = trim(section);
    // A blank or empty name never names a section, so the index stays -1.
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
    // One pair of matching quotes around the value is removed, so 'red' and "red" both give red. A
    // lone quote, or a value like 'red", is kept whole.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    // untilNul is applied to the unquoted value, and the result is cut to at most kMaxValueLength
    // bytes.
    return untilNul(v).substr(0, kMaxValueLength);
}

std::string IniDocument::serialize() const {
    const auto tailSize = [](const Section& s) {
        return s.extra && s.extra->tailKeys > 0 ? s.extra->made.size() - s.extra->tailBegin
                                                : size_t{0};
    };
    // A first pass adds up the exact size, so out is allocated once and filled with memcpy. Both
    // passes must count the same bytes, or p would run past the end of out.
    size_t size = byteOrderMark_ ? kByteOrderMark.size() : 0;
    const auto lineSize = [&](uint32_t number) {
        const Line& line = lines_[number];
        size_t n = 0;
        if (line.made)
            n = line.length + kLineEnd.size();
        else
            emitRun(line, [&](size_t, size_t length) { n += length + kLineEnd.size(); });
        return n;
    };
    for (size_t s = 0; s < sections_.size(); ++s) {
        // Section 0 has no header line to count.
        if (s > 0) size += lineSize(sections_[s].header);
        for (uint32_t line : sections_[s].lines) size += lineSize(line);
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
        // A line that starts exactly one CR LF after the run's end, in the same buffer, just
        // extends the run. This way a file that already used CR LF is copied in long blocks.
        if (runBuffer == &buffer && start == runEnd + kLineEnd.size() && runEnd[0] == '\r' &&
            runEnd[1] == '\n') {
            runEnd = start + length;
            return;
        }
        // Any other line closes the current run, which flush writes followed by one kLineEnd.
        flush();
        runBuffer = &buffer;
        runStart = start;
        runEnd = start + length;
    };
    const auto emit = [&](uint32_t number) {
        const Line& line = lines_[number];
        if (line.made)
            emitText(sections_[line.section].extra->made, line.begin, line.length);
        else
            emitRun(line, [&](size_t begin, size_t length) { emitText(source_, begin, length); });
    };
    for (size_t s = 0; s < sections_.size(); ++s) {
        const Section& section = sections_[s];
        if (s > 0) emit(section.header);
        // The order is lines up to insertAt, then the tail, then the blank lines that ended the
        // section, so new keys follow the last non-blank line.
        for (size_t i = 0; i < section.insertAt; ++i) emit(section.lines[i]);
        // The tail: its lines with their CR LF, but the last.
        if (const size_t tail = tailSize(section); tail > 0)
            emitText(section.extra->made, section.extra->tailBegin, tail - kLineEnd.size());
        for (size_t i = section.insertAt; i < section.lines.size(); ++i) emit(section.lines[i]);
    }
    // The last run is still open at this point, and this call writes it.
    flush();
    return out;
}

}  // namespace korvane
