#pragma once
// Helpers shared by the test programs: temporary directories, byte builders,
// fixtures, a status recorder and scripted answers.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/host.h"

namespace korvane::test {

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const;

  private:
    std::string path_;
};

// Builds a file's bytes field by field, little-endian.
class Bytes {
  public:
    Bytes& u8(uint8_t v);
    Bytes& u8s(std::initializer_list<int> values);
    Bytes& u16(uint16_t v);
    Bytes& i32(int32_t v);
    Bytes& text(const std::string& s);  // without terminator
    Bytes& zeros(size_t n);
    Bytes& fill(size_t n, uint8_t v);
    const std::string& str() const { return data_; }
    size_t size() const { return data_.size(); }

  private:
    std::string data_;
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
// The path of a file in tests/fixtures.
std::string fixture(const std::string& name);

// Collects every status panel text shown.
class StatusRecorder : public StatusSink {
  public:
    void show(const std::string& panelText) override { shown.push_back(panelText); }
    std::vector<std::string> shown;
};

// Answers questions from scripts and records what was asked.
class ScriptedQuestions : public Questions {
  public:
    std::deque<MsgResult> boxAnswers;             // default when empty: Ok / No / Cancel
    std::deque<std::optional<int>> draftAnswers;  // default: 1
    std::deque<DescriptionAnswer> descriptionAnswers;
    std::deque<PaletteFixAnswer> paletteAnswers;

    std::vector<MessageBox> boxes;
    std::vector<std::string> draftMessages;
    std::vector<std::vector<std::string>> draftLists;
    std::vector<std::string> descriptionsAsked;
    std::vector<std::pair<ColorData, ColorData>> palettesAsked;

    MsgResult messageBox(const MessageBox& box) override;
    std::optional<int> chooseDraft(const std::string& message,
                                   const std::vector<std::string>& descriptions) override;
    DescriptionAnswer editDescription(const std::string& outputFileName,
                                      const std::string& description) override;
    PaletteFixAnswer askPaletteFix(const ColorData& entry1, const ColorData& entry16) override;
};

// Runs a shell command; returns its exit status and fills out/err.
int runCommand(const std::string& command, std::string* out = nullptr, std::string* err = nullptr);
// Quotes a text for the shell.
std::string shellQuote(const std::string& s);

}  // namespace korvane::test
