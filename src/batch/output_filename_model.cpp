/*
 * Holds the state of the output filename dialog. The constructor splits the proposed path into
 * directory, extension and base name and lists the files in that directory with the same
 * extension. The window changes the text through typeCharacter, setText and pickFiles, then ends
 * the dialog with ok() or cancel(). result() is non-empty only after ok() has hidden the dialog
 * with a name.
 */
#include "batch/output_filename_model.h"

#include "batch/help_contexts.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {
// Characters that cannot stand in a file name of the systems these drafts
// travel between: " * / : < > ? \ |
constexpr const char kRefused[] = {'"', '*', '/', ':', '<', '>', '?', '\\', '|'};
}  // namespace

OutputFilenameModel::OutputFilenameModel(const std::string& proposedPath, Questions& questions)
    : questions_(questions) {
    directory_ = GetFilePath(proposedPath);
    const std::string fileName = GetFileName(proposedPath);
    extension_ = GetFileExt(fileName);
    text_ = GetBaseName(fileName);
    files_ = listFilesWithExtension(directory_, extension_);
}

std::string OutputFilenameModel::imageKey() const {
    return toUpperAscii(extension_);
}

bool OutputFilenameModel::isRefusedCharacter(char c) {
    for (char r : kRefused)
        if (c == r) return true;
    return false;
}

// Only typed characters are filtered; setText takes pasted text as it is, and ok() later strips
// only an extension.
bool OutputFilenameModel::typeCharacter(char c) {
    if (isRefusedCharacter(c)) return false;
    text_.push_back(c);
    return true;
}

// The lowest valid position wins, whatever the order of the vector. Positions outside files_ are
// ignored, and if none remain the text is kept: {5, 2} with four files picks file 2.
void OutputFilenameModel::pickFiles(const std::vector<int>& selectedPositions) {
    int first = -1;
    for (int pos : selectedPositions)
        if (pos >= 0 && pos < static_cast<int>(files_.size()) && (first < 0 || pos < first))
            first = pos;
    if (first < 0) return;
    // The name as stored: in another letter case it would name another file.
    text_ = GetBaseName(files_[static_cast<size_t>(first)]);
}

bool OutputFilenameModel::ok() {
    // Cuts an extension the user typed, so "plan.des" becomes "plan" and result() does not double
    // it.
    text_ = GetBaseName(text_);
    if (!text_.empty()) {
        hidden_ = true;
        return true;
    }
    MessageBox box;
    box.text = translate("Batch", "You must enter a filename.");
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Warning;
    questions_.messageBox(box);
    return false;
}

void OutputFilenameModel::cancel() {
    canceled_ = true;
    hidden_ = true;
}

// Before OK or Cancel has hidden the dialog, the result is "", as for a cancel.
std::string OutputFilenameModel::result() const {
    if (canceled_ || !hidden_) return "";
    return text_ + "." + extension_;
}

// The question interface runs the dialog until it hides, and what the window did to the model
// decides the returned name.
std::string AskOutputFilename(const std::string& proposedPath, BatchQuestions& questions) {
    OutputFilenameModel dialog(proposedPath, questions);
    questions.askOutputFilename(dialog);
    return dialog.result();
}

}  // namespace korvane
