#include "batch/output_naming.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "batch/help_contexts.h"
#include "batch/output_filename_model.h"
#include "platform/dir_search.h"
#include "platform/file_error.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

void showStop(Questions& questions, const std::string& text, const std::string& title) {
    MessageBox box;
    box.text = text;
    box.title = title;
    box.icon = MsgIcon::Critical;
    questions.messageBox(box);
}

// Whether a file of exactly that name is in the way. Hidden files count too:
// the directory search passes over them, but the writer would replace one
// all the same.
bool existingFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The file-error number that keeps an existing file from being replaced, or
// 0 when it can be. A file is read-only when no one may write it; the bits
// decide, not the caller's rights, so the answer is the same for every user.
int32_t replaceFailure(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return fileErrorFromErrno(errno);
    if ((st.st_mode & kAnyWrite) == 0) return kPermissionDenied;
    return 0;
}

}  // namespace

bool CheckOutputFile(std::string& path, const Options& options, BatchQuestions& questions) {
    const std::string dir = GetFilePath(path);
    std::string name = GetFileName(path);

    if (!directoryExists(dir)) {
        showStop(questions, "Output directory does not exist, skipping file", kApplicationTitle);
        return false;
    }

    if (options.PromptForFilename) {
        name = AskOutputFilename(path, questions);
        if (name.empty()) return false;
    }

    // The existing file is the one the writer would replace: the same name in
    // the same letter case (another case names another file here).
    bool existing = false;
    for (;;) {
        existing = existingFile(dir + name);
        if (!options.PromptForOverwrite || !existing) break;

        MessageBox box;
        box.text = dir + name + "\rThis file already exists.\rReplace Existing file?";
        box.title = kApplicationTitle;
        box.icon = MsgIcon::Warning;
        box.buttons = MsgButtons::YesNoCancel;
        box.helpContext = help::kReplaceExisting;
        const MsgResult answer = questions.messageBox(box);
        if (answer == MsgResult::Yes) break;
        if (answer != MsgResult::No) return false;
        name = AskOutputFilename(dir + name, questions);
        if (name.empty()) return false;
    }

    if (existing) {
        const int32_t failure = replaceFailure(dir + name);
        if (failure != 0) {
            const std::string text = fileErrorText(failure);
            showStop(questions,
                     text.empty() ? "Error: Unknown error deleting file" : "Error: " + text,
                     "Error deleting file");
            return false;
        }
    }
    path = dir + name;
    return true;
}

OutputReplacement::OutputReplacement(std::string path) : path_(std::move(path)) {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        existed_ = true;
        device_ = st.st_dev;
        inode_ = st.st_ino;
    }
}

bool OutputReplacement::finish() {
    struct stat st {};
    const bool present = ::stat(path_.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const bool same = present && existed_ && st.st_dev == device_ && st.st_ino == inode_;
    if (present && !same) return true;  // a new file took the name
    if (same) ::unlink(path_.c_str());
    return false;
}

}  // namespace korvane
