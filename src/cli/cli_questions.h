#pragma once
// korvane-convert asks nothing: every question is answered from its flags,
// and what a window would show goes to stderr.

#include <optional>
#include <ostream>
#include <string>

#include "model/host.h"

namespace korvane {

struct CliSettings {
    std::optional<int> draft;     // --draft N
    bool allDrafts = false;       // --draft all
    bool desPaletteFix = false;   // --des-palette-fix
    bool wifReadCompat = false;   // --wif-read-compat
    bool wifWriteCompat = false;  // --wif-write-compat
    bool quiet = false;           // --quiet: errors only
};

// The options of a Host that reads and writes without asking.
void ApplyCliSettings(Options& options, const CliSettings& settings);

class CliQuestions : public Questions {
  public:
    CliQuestions(const CliSettings& settings, std::ostream& err) : settings_(settings), err_(err) {}

    // Prefix for the messages of the file being worked on.
    void setCurrentFile(const std::string& path) { current_ = path; }

    MsgResult messageBox(const MessageBox& box) override;
    std::optional<int> chooseDraft(const std::string& message,
                                   const std::vector<std::string>& descriptions) override;
    // The description is cut to its limit without a word: the cut was
    // announced with the other losses before writing.
    DescriptionAnswer editDescription(const std::string& outputFileName,
                                      const std::string& description) override;
    PaletteFixAnswer askPaletteFix(const ColorData& entry1, const ColorData& entry16) override;

  private:
    const CliSettings& settings_;
    std::ostream& err_;
    std::string current_;
};

}  // namespace korvane
