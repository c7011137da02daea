/*
 * Carries out the user's job-list commands, asking and warning through the Questions interface.
 * AddFiles runs the file dialog and passes each chosen path to AddFile. AddFile builds an entry
 * from the options' default format and output path and appends it unsorted, and the single
 * resort() at the end places all new entries at once. Removal marks the selected entries with a
 * tag in one pass and deletes the tagged ones in a second, both from the bottom up, so removing a
 * row does not shift positions still to be visited.
 */
#include "batch/job_list_commands.h"

#include "batch/help_contexts.h"
#include "formats/format_table.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr const char* kDeleteTag = "DEL";

// Every yes/no question here concerns removal, so the help topic is fixed to the
// remove-confirmation one; only an explicit Yes counts as agreement.
bool askYesNo(Questions& questions, const std::string& text) {
    MessageBox box;
    box.text = text;
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Question;
    box.buttons = MsgButtons::YesNo;
    box.helpContext = help::kConfirmRemove;
    return questions.messageBox(box) == MsgResult::Yes;
}

void warn(Questions& questions, const std::string& text, int helpContext) {
    MessageBox box;
    box.text = text;
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Warning;
    box.helpContext = helpContext;
    questions.messageBox(box);
}

}  // namespace

bool AddFile(JobList& list, const std::string& path, const Options& options, Questions& questions) {
    const std::string full = AbsolutePath(path);
    // The duplicate test uses the absolute path in its stored letter case, so the same file
    // reached through a relative path is caught, but a path differing only in case is not.
    if (!list.empty() && list.findSubItem(full) != 0) return false;

    const InputFormat* format = FindInputFormat(GetFileExt(full), options);
    if (!format) {
        MessageBox box;
        box.text = UnsupportedFormatText(full);
        box.title = translate("Batch", "Unrecognized File Format");
        box.icon = MsgIcon::Warning;
        box.helpContext = help::kUnsupportedFormat;
        questions.messageBox(box);
        return false;
    }

    JobEntry entry;
    entry.text = GetFileName(full);
    entry.imageKey = format->imageKey;
    entry.fullPath = full;
    entry.format = FormatName(options.DefOutFormat);
    // An empty default output path puts the output beside the input, in the input's own directory.
    entry.destination = options.DefOutPath.empty() ? GetFilePath(full) : options.DefOutPath;
    list.append(std::move(entry));
    return true;
}

void AddFiles(JobList& list, const Options& options, BatchQuestions& questions) {
    FileDialogRequest request;
    request.title = translate("Batch", "Add File");
    request.filter = translateMarked("Batch", kAddFileFilter);
    request.defaultExt = kAddFileDefaultExt;
    request.multiSelect = true;
    const FileDialogAnswer answer = questions.chooseFiles(request);
    switch (answer.outcome) {
        case FileDialogAnswer::Outcome::Canceled:
            return;
        case FileDialogAnswer::Outcome::NamesTooLong:
            warn(questions,
                 translate("Batch",
                           "Error: You have selected too many files. \rPlease select fewer files."),
                 help::kTooManyFiles);
            return;
        case FileDialogAnswer::Outcome::Failed:
            warn(questions,
                 translate("Batch",
                           "Error: An unknown error occurred while trying to add the files."),
                 help::kUnknownDialogError);
            return;
        case FileDialogAnswer::Outcome::Chosen:
            break;
    }
    // A Chosen answer with no paths changes nothing and skips the resort, so no notifications are
    // sent.
    if (answer.paths.empty()) return;
    // AddFile's result is ignored. Duplicates and unsupported files are skipped, the latter after
    // their own warning, while the rest are still added.
    for (const std::string& path : answer.paths) AddFile(list, path, options, questions);
    list.resort();
}

void RemoveSelected(JobList& list, Questions& questions) {
    // A single selected entry is removed without asking; with none selected, nothing is removed.
    if (list.selectedCount() > 1 &&
        !askYesNo(
            questions,
            translate(
                "Batch",
                "This will remove all selected files from the conversion list.\rAre you sure?")))
        return;
    for (int i = list.count(); i >= 1; --i)
        if (list.at(i).selected) list.at(i).tag = kDeleteTag;
    // All tags are set before any removal. With rows 2 and 4 of 5 tagged, row 4 goes first and row
    // 2 keeps its position.
    for (int i = list.count(); i >= 1; --i)
        if (list.at(i).tag == kDeleteTag) list.remove(i);
}

// Declining leaves the list untouched; agreeing clears it even when it is already empty, which
// still sends aboutToChange() and changed().
void RemoveAll(JobList& list, Questions& questions) {
    if (askYesNo(questions,
                 translate("Batch",
                           "This will remove all files from the conversion list.\rAre you sure?")))
        list.clear();
}

}  // namespace korvane
