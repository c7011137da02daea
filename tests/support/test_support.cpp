/*
 * Helpers for the test programs: a temporary directory that removes itself, a little-endian byte
 * builder, whole-file read and write, fixture paths, scripted answers to the program's questions,
 * and a shell runner. runCommand builds on TempDir, readFile and shellQuote. It captures a
 * command's output through files in a private directory and hands them back as strings.
 * ScriptedQuestions records each question before answering it from the front of that question's
 * queue. When the queue runs dry it falls back to a fixed answer.
 */
#include "support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvane::test {

TempDir::TempDir() {
    std::string templ = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed. On
    // failure nothing is created and the constructor throws.
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir() {
    // Every call below uses the error_code overload, so the destructor never throws. A failed walk
    // just ends the loop, and removal is still tried.
    std::error_code ec;
    // Give back write permission that a test may have taken away.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Permission is added while the iterator stands on an entry, before increment descends
        // into it. A locked subdirectory thus becomes readable, and its contents deletable, in
        // time for the walk and for remove_all.
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(const std::string& name) const {
    // The name is joined as given, with no check or normalisation.
    return path_ + "/" + name;
}

Bytes& Bytes::u8(uint8_t v) {
    data_.push_back(static_cast<char>(v));
    return *this;
}
Bytes& Bytes::u8s(std::initializer_list<int> values) {
    // Each int keeps only its low byte: 256 becomes 0 and -1 becomes 0xFF.
    for (int v : values) u8(static_cast<uint8_t>(v));
    return *this;
}
Bytes& Bytes::u16(uint16_t v) {
    // Low byte first: 0x1234 gives 0x34 then 0x12.
    return u8(v & 0xFF).u8(v >> 8);
}
Bytes& Bytes::i32(int32_t v) {
    // Going through uint32_t keeps the shifts well defined for negative values: -2 gives FE FF FF
    // FF.
    const auto u = static_cast<uint32_t>(v);
    return u8(u & 0xFF).u8((u >> 8) & 0xFF).u8((u >> 16) & 0xFF).u8(u >> 24);
}
Bytes& Bytes::text(const std::string& s) {
    data_ += s;
    return *this;
}
Bytes& Bytes::zeros(size_t n) {
    return fill(n, 0);
}
Bytes& Bytes::fill(size_t n, uint8_t v) {
    data_.append(n, static_cast<char>(v));
    return *this;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked only after the write. This also catches a failed open, since writing to a stream
    // that never opened leaves it failed.
    if (!f) throw std::runtime_error("cannot write " + path);
}

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

std::string fixture(const std::string& name) {
    return std::string(KORVANE_FIXTURES) + "/" + name;
}

MsgResult ScriptedQuestions::messageBox(const MessageBox& box) {
    boxes.push_back(box);
    if (!boxAnswers.empty()) {
        const MsgResult r = boxAnswers.front();
        boxAnswers.pop_front();
        return r;
    }
    // Once the script runs out, the answer depends only on the buttons offered. The box is
    // recorded either way.
    return DefaultAnswer(box.buttons);
}

std::optional<int> ScriptedQuestions::chooseDraft(const std::string& message,
                                                  const std::vector<std::string>& descriptions) {
    draftMessages.push_back(message);
    draftLists.push_back(descriptions);
    // The question is recorded even when no answer was scripted and the default of 1 is returned.
    if (draftAnswers.empty()) return 1;
    const auto r = draftAnswers.front();
    draftAnswers.pop_front();
    return r;
}

DescriptionAnswer ScriptedQuestions::editDescription(const std::string&,
                                                     const std::string& description) {
    descriptionsAsked.push_back(description);
    // An empty queue yields a value-initialised answer; the description asked is already recorded.
    if (descriptionAnswers.empty()) return DescriptionAnswer{};
    const auto r = descriptionAnswers.front();
    descriptionAnswers.pop_front();
    return r;
}

PaletteFixAnswer ScriptedQuestions::askPaletteFix(const ColorData& entry1,
                                                  const ColorData& entry16) {
    palettesAsked.emplace_back(entry1, entry16);
    if (paletteAnswers.empty()) return PaletteFixAnswer{};
    const auto r = paletteAnswers.front();
    paletteAnswers.pop_front();
    return r;
}

std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        // A quote cannot appear inside single quotes, so it closes the quoted run, adds an escaped
        // quote and reopens. For example, it's becomes 'it'\''s'.
        if (c == '\'')
            q += "'\\''";
        else
            q.push_back(c);
    }
    return q + "'";
}

int runCommand(const std::string& command, std::string* out, std::string* err) {
    TempDir dir;
    const std::string outFile = dir.file("out");
    const std::string errFile = dir.file("err");
    const std::string full =
        command + " >" + shellQuote(outFile) + " 2>" + shellQuote(errFile) + " </dev/null";
    const int status = std::system(full.c_str());
    // readFile throws if a redirect file could not be opened.
    if (out) *out = readFile(outFile);
    if (err) *err = readFile(errFile);
    // A command ended by a signal has no exit code and reports -1. The directory and both files
    // are removed when dir goes out of scope.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace korvane::test
