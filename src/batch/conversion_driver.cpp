#include "batch/conversion_driver.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "batch/companion_dialog_model.h"
#include "batch/help_contexts.h"
#include "batch/output_naming.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr const char* kPWVOutputRefused =
    KORVANE_TRANSLATE_NOOP("Batch", "PWV output not supported");

// Lets the host ask through the batch's questions while the batch runs.
class QuestionsScope {
  public:
    QuestionsScope(Host& host, Questions& questions) : host_(host), previous_(host.questions()) {
        host_.setQuestions(questions);
    }
    ~QuestionsScope() { host_.setQuestions(previous_); }
    QuestionsScope(const QuestionsScope&) = delete;
    QuestionsScope& operator=(const QuestionsScope&) = delete;

  private:
    Host& host_;
    Questions& previous_;
};

// Marks the list as worked on for the length of a batch.
class RunningScope {
  public:
    explicit RunningScope(JobList& list) : list_(list) { list_.setBatchRunning(true); }
    ~RunningScope() { list_.setBatchRunning(false); }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

  private:
    JobList& list_;
};

struct Conversion {
    JobList& list;
    Host& host;
    BatchQuestions& questions;
    BatchObserver* observer;
    const JobEntry* entry;
    bool refused;                   // an output file of the entry was not written
    std::vector<std::string> read;  // the files the entry's draft was read from
};

// Shows the dialog when the option asks for it, else takes the rows as found.
void runCompanionDialog(CompanionDialogModel& dialog, bool prompt, BatchQuestions& questions) {
    if (!prompt) {
        dialog.AssignFiles();
        return;
    }
    if (dialog.kind() == CompanionDialogKind::Pat5)
        questions.confirmPat5(dialog);
    else
        questions.confirmPTL(dialog);
    if (!dialog.hidden()) dialog.cancel();  // a dialog closed without OK counts as cancelled
}

// The entry of the companion file: the one whose path is the companion's,
// or one whose path names the same file in another spelling (through "..",
// a link, or another letter case on a file system that ignores case).
int findCompanionEntry(const JobList& list, const std::string& companion) {
    if (const int exact = list.findFullPath(companion, false)) return exact;
    for (int position = 1; position <= list.count(); ++position) {
        std::error_code ec;
        if (std::filesystem::equivalent(list.at(position).fullPath, companion, ec)) return position;
    }
    return 0;
}

// The companion of a .PWA or .PWE input is read with it; if it waits in the
// list too, it leaves the list (silently when the dialog is off).
void takeCompanionEntry(Conversion& c, const std::string& companion) {
    if (companion.empty()) return;
    const int position = findCompanionEntry(c.list, companion);
    if (position == 0) return;
    if (c.host.options.PromptForPat5Files) {
        MessageBox box;
        box.text = toUpperAscii(GetFileName(c.list.at(position).fullPath)) +
                   translate("Batch",
                             " will be converted now, but it is also in your \"Files to Convert\" "
                             "list.\rIf you leave the file in the list it will be converted "
                             "again.\rDo you want to remove it from the list?");
        box.title = kApplicationTitle;
        box.icon = MsgIcon::Question;
        box.buttons = MsgButtons::YesNo;
        box.helpContext = help::kRemoveCompanionEntry;
        if (c.questions.messageBox(box) != MsgResult::Yes) return;
    }
    c.list.remove(position);
}

// The warp-and-weft read. Nothing is read when the dialog was cancelled.
std::optional<bool> readPat5(Conversion& c, WV_File& draft, const std::string& input,
                             bool inputIsWarp) {
    CompanionDialogModel dialog(CompanionDialogKind::Pat5, c.host.options, c.questions);
    dialog.SetupForm(input);
    runCompanionDialog(dialog, c.host.options.PromptForPat5Files, c.questions);
    if (dialog.boolCanceled) return std::nullopt;
    takeCompanionEntry(c, inputIsWarp ? dialog.strPWEName : dialog.strPWAName);
    c.read.insert(c.read.end(),
                  {dialog.strPWAName, dialog.strPWEName, dialog.strPCLName, dialog.strPTLName});
    return draft.loadPAT5(dialog.strPWAName, dialog.strPWEName, dialog.strPCLName,
                          dialog.strPTLName);
}

// The weaving-file read. Nothing is read when the dialog was cancelled.
std::optional<bool> readPWV(Conversion& c, WV_File& draft, const std::string& input) {
    CompanionDialogModel dialog(CompanionDialogKind::PTL, c.host.options, c.questions);
    dialog.SetupForm(input);
    runCompanionDialog(dialog, c.host.options.PromptforPTL, c.questions);
    if (dialog.boolCanceled) return std::nullopt;
    c.read.push_back(dialog.strPTLName);
    return draft.loadPWV(input, dialog.strPTLName);
}

// Reads the input by its extension; nothing when the user cancelled a
// companion dialog.
std::optional<bool> readInput(Conversion& c, WV_File& draft, const std::string& input,
                              const std::string& ext) {
    const InputFormat* format = FindInputFormat(ext, c.host.options);
    if (!format) {
        draft.setError(kErrGeneral, UnsupportedFormatText(input));
        return false;
    }
    switch (format->companions) {
        case Companions::None:
            return format->read(draft, input);
        case Companions::Pat5:
            return readPat5(c, draft, input, format->kind == InputKind::PWA);
        case Companions::Title:
            return readPWV(c, draft, input);
    }
    return false;
}

using Writer = bool (WV_File::*)(const std::string&);

// One output file through the output checks; a refused file counts as done.
// A member of a set leaves no old member of its name in another letter case.
bool writeChecked(Conversion& c, WV_File& draft, std::string& output, Writer writer, bool inSet) {
    if (!CheckOutputFile(output, c.host.options, c.questions)) {
        c.refused = true;
        return true;
    }
    OutputReplacement replacement(output, inSet, c.read);
    if (!(draft.*writer)(output)) return false;
    if (replacement.finish() && c.observer) c.observer->outputWritten(*c.entry, output);
    return true;
}

// Writes the draft in the entry's format; output ends as the last path tried.
// The files of a set keep the stem even when the user renamed the first one.
bool writeOutput(Conversion& c, WV_File& draft, const std::string& format, const std::string& stem,
                 std::string& output) {
    const auto code = FormatCodeOfName(format);
    if (!code) {  // no known format: nothing to write
        c.refused = true;
        return true;
    }
    if (*code == kFormatPWV) {
        output = stem + ".PWV";
        draft.setError(kErrGeneral, translateMarked("Batch", kPWVOutputRefused));
        return false;
    }
    const std::vector<FormatFile>& files = OutputFiles(*code);
    for (const FormatFile& file : files) {
        output = stem + "." + file.ext;
        if (!writeChecked(c, draft, output, file.write, files.size() > 1)) return false;
    }
    return true;
}

EntryOutcome convertEntry(Conversion& c, const JobEntry& entry) {
    c.entry = &entry;
    c.refused = false;
    c.read = {entry.fullPath};
    WV_File draft(c.host);
    const std::string& input = entry.fullPath;
    const std::string fileName = GetFileName(input);
    const std::string ext = GetFileExt(input);
    const std::string base = GetBaseName(fileName);

    c.host.StatusText = translate("Status", "Converting ") + entry.text;
    c.host.ShowStatus("");

    const std::optional<bool> read = readInput(c, draft, input, ext);
    if (!read) return EntryOutcome::Skipped;  // companion dialog cancelled
    if (!*read) {
        if (draft.errorNumber == kErrCanceled) return EntryOutcome::Skipped;
        MessageBox box;
        box.text = draft.errorString + translate("Batch", "\rSkipping file");
        box.title = translate("Batch", "Error loading ") + fileName;
        box.icon = MsgIcon::Critical;
        box.helpContext = help::kConversionFailed;
        c.questions.messageBox(box);
        return EntryOutcome::ReadFailed;
    }

    if (c.observer) c.observer->draftRead(entry, draft);
    std::string output;
    const std::string& stem = entry.outputBase.empty() ? base : entry.outputBase;
    if (writeOutput(c, draft, entry.format, entry.destination + stem, output))
        return c.refused ? EntryOutcome::Refused : EntryOutcome::Converted;

    MessageBox box;
    box.text = draft.errorString;
    box.title = translate("Batch", "Error writing ") + GetFileName(output);
    box.icon = MsgIcon::Warning;
    box.helpContext = help::kConversionFailed;
    c.questions.messageBox(box);
    return EntryOutcome::WriteFailed;
}

BatchResult endBatch(BatchResult& result, BatchEnd end, BatchObserver* observer) {
    result.end = end;
    if (observer) observer->batchEnded(end);
    return result;
}

}  // namespace

BatchResult ConvertFiles(JobList& list, Host& host, BatchQuestions& questions,
                         BatchObserver* observer) {
    BatchResult result;
    // A second start from inside the batch (a command run while the status
    // line lets the window react) would convert the top entry twice.
    if (list.batchRunning()) return endBatch(result, BatchEnd::AlreadyRunning, observer);
    RunningScope running(list);
    QuestionsScope scope(host, questions);
    Conversion c{list, host, questions, observer, nullptr, false, {}};
    BatchEnd end = BatchEnd::Finished;
    while (!list.empty()) {
        const JobEntry entry = list.at(1);
        if (observer) observer->entryStarted(entry);
        const EntryOutcome outcome = convertEntry(c, entry);
        result.entries.push_back({entry.fullPath, outcome});
        if (observer) observer->entryFinished(entry, outcome);
        if (outcome == EntryOutcome::WriteFailed)
            return endBatch(result, BatchEnd::WriteFailed, observer);
        // The entry dealt with leaves the list; found by its path, so that a
        // companion entry removed on the way never takes another one with it.
        const int position = list.findFullPath(entry.fullPath, false);
        if (position != 0) list.remove(position);
        if (observer && observer->stopRequested() && !list.empty()) {
            end = BatchEnd::Stopped;
            break;
        }
    }
    host.StatusText.clear();
    host.ShowStatus("");
    return endBatch(result, end, observer);
}

}  // namespace korvane
