#pragma once
// Scripted answers to the batch's questions: message boxes and the readers'
// questions as ScriptedQuestions answers them, plus the file dialogs, the
// output filename dialog and the companion-file dialogs, each played by a
// script that acts on the dialog's model.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "batch/batch_questions.h"
#include "batch/companion_dialog_model.h"
#include "batch/output_filename_model.h"
#include "support/test_support.h"

namespace korvane::test {

class ScriptedBatchQuestions : public BatchQuestions {
  public:
    using FilenameScript = std::function<void(OutputFilenameModel&)>;
    using CompanionScript = std::function<void(CompanionDialogModel&)>;

    ScriptedBatchQuestions() = default;
    ScriptedBatchQuestions(const ScriptedBatchQuestions&) = delete;
    ScriptedBatchQuestions& operator=(const ScriptedBatchQuestions&) = delete;

    ScriptedQuestions base;  // message boxes and the readers' and writers' questions
    std::deque<MsgResult>& boxAnswers = base.boxAnswers;
    std::vector<MessageBox>& boxes = base.boxes;

    std::deque<FileDialogAnswer> fileAnswers;  // default: Canceled
    std::vector<FileDialogRequest> fileRequests;

    // Default: press OK with the proposed name.
    std::deque<FilenameScript> filenameScripts;
    std::vector<std::string> filenamesProposed;  // the text of the name box when shown

    // Default: activate, then press OK.
    std::deque<CompanionScript> companionScripts;
    std::vector<std::string> companionDialogsShown;  // "Pat5" or "PTL", then lblMsg2

    MsgResult messageBox(const MessageBox& box) override { return base.messageBox(box); }
    std::optional<int> chooseDraft(const std::string& message,
                                   const std::vector<std::string>& descriptions) override {
        return base.chooseDraft(message, descriptions);
    }
    DescriptionAnswer editDescription(const std::string& outputFileName,
                                      const std::string& description) override {
        return base.editDescription(outputFileName, description);
    }
    PaletteFixAnswer askPaletteFix(const ColorData& entry1, const ColorData& entry16) override {
        return base.askPaletteFix(entry1, entry16);
    }

    // Set by a script to end the batch from its question.
    bool stopped = false;
    bool batchStopped() const override { return stopped; }

    FileDialogAnswer chooseFiles(const FileDialogRequest& request) override;
    void askOutputFilename(OutputFilenameModel& dialog) override;
    void confirmPat5(CompanionDialogModel& dialog) override;
    void confirmPTL(CompanionDialogModel& dialog) override;

    // The titles of the message boxes shown, in order.
    std::vector<std::string> boxTitles() const;
    std::vector<std::string> boxTexts() const;

  private:
    void runCompanion(CompanionDialogModel& dialog, const char* kind);
};

// A filename script that types a name into the box and presses OK.
ScriptedBatchQuestions::FilenameScript enterName(const std::string& name);
// A filename script that presses Cancel.
ScriptedBatchQuestions::FilenameScript cancelName();
// The answer of a file dialog that chose these paths.
FileDialogAnswer chosen(std::vector<std::string> paths);

}  // namespace korvane::test
