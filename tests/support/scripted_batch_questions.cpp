/*
 * Plays the batch's dialogs from queues filled by a test and records what each dialog showed. Each
 * call pops one script or answer from the front of its queue, and once the queue is empty it falls
 * back to a default. The free helpers build common scripts and answers.
 */
#include "support/scripted_batch_questions.h"

namespace korvane::test {

FileDialogAnswer ScriptedBatchQuestions::chooseFiles(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    // With no answer queued, the default-constructed answer is returned.
    if (fileAnswers.empty()) return FileDialogAnswer{};
    FileDialogAnswer answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

void ScriptedBatchQuestions::askOutputFilename(OutputFilenameModel& dialog) {
    // The proposed text is recorded before any script changes it.
    filenamesProposed.push_back(dialog.text());
    if (filenameScripts.empty()) {
        dialog.ok();
        return;
    }
    FilenameScript script = filenameScripts.front();
    filenameScripts.pop_front();
    script(dialog);
}

void ScriptedBatchQuestions::runCompanion(CompanionDialogModel& dialog, const char* kind) {
    companionDialogsShown.push_back(std::string(kind) + ": " + dialog.message2());
    // The dialog is activated before the script runs, so every script and the default OK act on an
    // activated dialog.
    dialog.activate();
    if (companionScripts.empty()) {
        dialog.ok();
        return;
    }
    CompanionScript script = companionScripts.front();
    companionScripts.pop_front();
    script(dialog);
}

void ScriptedBatchQuestions::confirmPat5(CompanionDialogModel& dialog) {
    runCompanion(dialog, "Pat5");
}

void ScriptedBatchQuestions::confirmPTL(CompanionDialogModel& dialog) {
    runCompanion(dialog, "PTL");
}

std::vector<std::string> ScriptedBatchQuestions::boxTitles() const {
    std::vector<std::string> titles;
    for (const MessageBox& b : boxes) titles.push_back(b.title);
    return titles;
}

std::vector<std::string> ScriptedBatchQuestions::boxTexts() const {
    std::vector<std::string> texts;
    for (const MessageBox& b : boxes) texts.push_back(b.text);
    return texts;
}

ScriptedBatchQuestions::FilenameScript enterName(const std::string& name) {
    // The name is captured by value, so the script stays valid after the caller's string is gone.
    return [name](OutputFilenameModel& dialog) {
        dialog.setText(name);
        dialog.ok();
    };
}

ScriptedBatchQuestions::FilenameScript cancelName() {
    return [](OutputFilenameModel& dialog) { dialog.cancel(); };
}

FileDialogAnswer chosen(std::vector<std::string> paths) {
    FileDialogAnswer answer;
    answer.outcome = FileDialogAnswer::Outcome::Chosen;
    answer.paths = std::move(paths);
    return answer;
}

}  // namespace korvane::test
