#include "batch/output_naming.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "batch/help_contexts.h"
#include "batch/output_filename_model.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/file_error.h"
#include "platform/output_target.h"
#include "platform/path_helpers.h"
#include "platform/replace_check.h"

namespace korvane {

namespace {

void showStop(Questions& questions, const std::string& text, const std::string& title) {
    MessageBox box;
    box.text = text;
    box.title = title;
    box.icon = MsgIcon::Critical;
    questions.messageBox(box);
}

// The stored name of the file that an output of this name would replace:
// whatever but a folder has exactly that name (a link that leads nowhere
// too), else an
// ordinary file of that name in any letter case, hidden or not (the
// directory search passes over hidden files, but the writer would replace one
// all the same).
std::optional<std::string> existingOutput(const std::string& dir, const std::string& name) {
    const TargetKind kind = OutputTargetKind(dir + name);
    if (kind != TargetKind::Absent && kind != TargetKind::Folder) return name;
    const std::vector<std::string> found = filesNamedNoCase(dir, name);
    if (found.empty()) return std::nullopt;
    return found.front();
}

// Whether path is one of files (the same file, by whatever name).
bool sameFileAsAny(const std::string& path, const std::vector<std::string>& files) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    for (const std::string& file : files) {
        struct stat other {};
        if (!file.empty() && ::stat(file.c_str(), &other) == 0 && other.st_dev == st.st_dev &&
            other.st_ino == st.st_ino)
            return true;
    }
    return false;
}

// A name no file may replace: refused with a message.
bool refuseUnreplaceable(const std::string& path, Questions& questions) {
    const std::string text = TargetRefusalText(OutputTargetKind(path));
    if (text.empty()) return false;
    MessageBox box;
    box.text = text;
    box.title = translate("Batch", "Error writing ") + GetFileName(path);
    box.icon = MsgIcon::Critical;
    box.helpContext = help::kConversionFailed;
    questions.messageBox(box);
    return true;
}

}  // namespace

bool CheckOutputFile(std::string& path, const Options& options, BatchQuestions& questions,
                     Placement* placement) {
    const std::string dir = GetFilePath(path);
    std::string name = GetFileName(path);

    if (!directoryExists(dir)) {
        showStop(questions, translate("Batch", "Output directory does not exist, skipping file"),
                 kApplicationTitle);
        return false;
    }

    if (options.PromptForFilename) {
        name = AskOutputFilename(path, questions);
        if (name.empty()) return false;
    }

    // A file whose name differs only in letter case is the existing output:
    // it is asked about and replaced under its stored name, so that one file
    // of that name remains.
    std::optional<std::string> existing;
    for (;;) {
        existing = existingOutput(dir, name);
        if (existing && refuseUnreplaceable(dir + *existing, questions)) return false;
        if (!options.PromptForOverwrite || !existing) break;

        MessageBox box;
        box.text = dir + *existing +
                   translate("Batch", "\rThis file already exists.\rReplace Existing file?");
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
        name = *existing;
        // An old file that cannot be replaced stays as it is; the new one is
        // not written. A file that vanished meanwhile is simply written anew.
        const int blocker = replaceBlocker(dir + name);
        if (blocker != 0 && blocker != ENOENT) {
            const char* text = fileErrorText(fileErrorFromErrno(blocker));
            showStop(questions,
                     *text == '\0'
                         ? translate("Batch", "Error: Unknown error deleting file")
                         : translate("Batch", "Error: ") + translateMarked("FileError", text),
                     translate("Batch", "Error deleting file"));
            return false;
        }
    }
    path = dir + name;
    if (placement) *placement = existing ? Placement::Replace : Placement::New;
    return true;
}

std::vector<std::string> OtherCaseMembers(const std::string& path,
                                          const std::vector<std::string>& keep) {
    const std::string dir = GetFilePath(path);
    const std::string name = GetFileName(path);
    const std::string stem = GetBaseName(name);
    std::vector<std::string> members;
    // On a file system blind to letter case the stored name may be path itself.
    for (const std::string& stored : filesNamedNoCase(dir, name))
        if (stored != name && GetBaseName(stored) == stem && !sameFileAsAny(dir + stored, keep) &&
            !sameFileAsAny(dir + stored, {path}))
            members.push_back(dir + stored);
    return members;
}

}  // namespace korvane
