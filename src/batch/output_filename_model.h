#pragma once
// The output filename dialog without its window: the proposed base name, the
// existing files of the output format in the output directory, and the rules
// of typing, picking and OK. The window shows the model and forwards what the
// user does; the question interface runs it until it hides.

#include <string>
#include <vector>

#include "batch/batch_questions.h"
#include "batch/help_contexts.h"
#include "model/host.h"
#include "model/translate.h"

namespace korvane {

class OutputFilenameModel {
  public:
    static constexpr const char* kCaption = KORVANE_TRANSLATE_NOOP("Batch", "Output Filename");
    static constexpr const char* kInstructions = KORVANE_TRANSLATE_NOOP(
        "Batch",
        "Enter the name for the output file.  Do not enter a file extension, Korvane will "
        "automatically add the correct file extenstion for the selected output format. ");
    static constexpr int kHelpContext = help::kOutputFilename;

    // proposedPath: output directory + base name + "." + output extension.
    OutputFilenameModel(const std::string& proposedPath, Questions& questions);

    const std::string& directory() const { return directory_; }
    const std::string& extension() const { return extension_; }
    // Picture key of the listed files: the upper-case output extension.
    std::string imageKey() const;
    // Existing files of the output format in the directory (letter case of the
    // extension ignored), as stored.
    const std::vector<std::string>& existingFiles() const { return files_; }

    // The text of the name box.
    const std::string& text() const { return text_; }
    // Text set as a whole (pasted): not filtered.
    void setText(const std::string& text) { text_ = text; }
    // A typed character: refused (false) for the characters a file name
    // cannot hold, else appended.
    bool typeCharacter(char c);
    static bool isRefusedCharacter(char c);

    // The user picked files of the list (0-based positions in list order):
    // the first one's base name, as stored, replaces the text.
    void pickFiles(const std::vector<int>& selectedPositions);

    // OK: cuts the last "." and what follows from the text; hides the dialog
    // when a name remains (true), else warns and stays open (false).
    bool ok();
    // Cancel: hides the dialog as cancelled.
    void cancel();

    bool boolCanceled() const { return canceled_; }
    bool hidden() const { return hidden_; }
    // The chosen file name with the output extension, "" when cancelled.
    std::string result() const;

  private:
    Questions& questions_;
    std::string directory_;
    std::string extension_;
    std::string text_;
    std::vector<std::string> files_;
    bool canceled_ = false;
    bool hidden_ = false;
};

// Asks for the name of an output file. Returns the file name with the output
// extension and without directory, or "" when the user cancelled.
std::string AskOutputFilename(const std::string& proposedPath, BatchQuestions& questions);

}  // namespace korvane
