#pragma once
// korvane-convert's answers to the questions of a conversion batch. Nothing
// is asked: an existing output is replaced only with --overwrite, companion
// files are taken as found (or none with --no-companions), and every message
// goes to stderr after the path of the input it concerns. Messages that mean
// a file was not converted mark the run as failed.

#include <ostream>
#include <string>

#include "batch/batch_questions.h"
#include "cli/cli_questions.h"

namespace korvane {

// What becomes of an output file that exists already.
enum class ExistingOutputs {
    Refuse,     // default: not replaced, reported as a failure
    Overwrite,  // --overwrite: replaced
    Keep,       // --no-clobber: kept, noted, not a failure
};

class CliBatchQuestions : public BatchQuestions {
  public:
    CliBatchQuestions(const CliSettings& settings, std::ostream& err, ExistingOutputs existing,
                      bool withCompanions)
        : settings_(settings),
          readerQuestions_(settings, err),
          err_(err),
          existing_(existing),
          withCompanions_(withCompanions) {}

    // The input whose messages follow.
    void setCurrentFile(const std::string& path);
    // The output directory of that input, named where it is missing.
    void setDestination(const std::string& directory) { destination_ = directory; }
    const std::string& currentFile() const { return current_; }
    // True once any file was not converted.
    bool failed() const { return failed_; }
    void markFailed() { failed_ = true; }
    // A warning about the current input, left out with --quiet.
    void warn(const std::string& text);

    MsgResult messageBox(const MessageBox& box) override;
    std::optional<int> chooseDraft(const std::string& message,
                                   const std::vector<std::string>& descriptions) override;
    DescriptionAnswer editDescription(const std::string& outputFileName,
                                      const std::string& description) override;
    PaletteFixAnswer askPaletteFix(const ColorData& entry1, const ColorData& entry16) override;

    FileDialogAnswer chooseFiles(const FileDialogRequest& request) override;
    void askOutputFilename(OutputFilenameModel& dialog) override;
    void confirmPat5(CompanionDialogModel& dialog) override;
    void confirmPTL(CompanionDialogModel& dialog) override;

  private:
    void confirmCompanions(CompanionDialogModel& dialog);
    // text is a message of the program; path names are escaped with it.
    void print(const std::string& text);

    const CliSettings& settings_;
    CliQuestions readerQuestions_;
    std::ostream& err_;
    ExistingOutputs existing_;
    bool withCompanions_;
    std::string current_;
    std::string destination_;
    std::string replacing_;  // the existing output last asked about
    bool failed_ = false;
};

}  // namespace korvane
