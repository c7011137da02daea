#include "batch/conversion_driver.h"

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "batch/companion_dialog_model.h"
#include "batch/help_contexts.h"
#include "batch/output_naming.h"
#include "batch/output_plan.h"
#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/file_error.h"
#include "platform/folder_listing.h"
#include "platform/output_set.h"
#include "platform/output_target.h"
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
    OutputPlanner& planner;
    const JobEntry* entry = nullptr;
    size_t index = 0;               // the entry's number in the batch
    bool refused = false;           // an output file of the entry was not written
    bool blocked = false;           // an output would replace a file it must not
    std::string reason;             // why the entry was not converted
    std::vector<std::string> read;  // the files the entry's draft was read from
    std::set<std::string> folders;  // output folders found during the batch
};

// An output folder found earlier in the batch and gone now was removed by the
// user: the batch ends here, with one message, rather than fail every entry
// that follows.
bool folderRemoved(Conversion& c, const std::string& folder) {
    if (directoryExists(folder)) {
        c.folders.insert(folder);
        return false;
    }
    if (!c.folders.count(folder)) return false;
    MessageBox box;
    box.text = withArgument(translate("Batch",
                                      "The output folder was removed during the "
                                      "conversion:\r%1\rThe conversion stops here."),
                            folder);
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Critical;
    box.helpContext = help::kConversionFailed;
    c.questions.messageBox(box);
    return true;
}

// The message of an output that is not written: which file, why, and what
// to do about it.
std::string notReplacedText(const OutputPlan& plan) {
    std::string text;
    switch (plan.refusal) {
        case PlanRefusal::None:
        case PlanRefusal::Itself:
            text = withArgument(
                translate("Batch", "%1 is the file being converted: it is not replaced."),
                plan.conflict);
            break;
        case PlanRefusal::ReplacesInput:
            text = withArgument(
                translate("Batch", "%1 is also to be converted in this batch: it is not replaced."),
                plan.conflict);
            break;
        case PlanRefusal::WrittenEarlier:
            text = withArguments(translate("Batch",
                                           "%1 was already written from %2 in this "
                                           "batch: it is not replaced."),
                                 {plan.conflict, plan.earlierInput});
            break;
    }
    return text + "\r" +
           translate("Batch", "Choose another folder or output format in Properties.");
}

// Reports an output that is not written; the entry is not converted and
// stays in the list.
void block(Conversion& c, const OutputPlan& plan) {
    c.blocked = true;
    c.reason = notReplacedText(plan);
    MessageBox box;
    box.text = c.reason;
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Warning;
    box.helpContext = help::kOutputNotReplaced;
    c.questions.messageBox(box);
}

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

// An output file that passed the output checks.
struct ApprovedOutput {
    std::string path;
    Writer write;
    Placement placement;
};

// A name taken between the check and the writing is asked about again as an
// existing output; true when the user agreed to replace it.
bool approveTaken(Conversion& c, OutputSet& set, const std::string& taken) {
    std::string path = taken;
    Placement placement = Placement::New;
    if (!CheckOutputFile(path, c.host.options, c.questions, &placement)) return false;
    // A name the user typed now is held to the planner's rule too.
    OutputPlan plan;
    if (path != taken && c.planner.check(path, c.index, c.read, plan) != PlanRefusal::None) {
        block(c, plan);
        return false;
    }
    if (path != taken) set.retarget(taken, path);
    set.expect(path, placement);
    return true;
}

// Puts the written files in place together. A failure leaves every old file
// as it was and is reported as the draft's error.
bool placeSet(Conversion& c, WV_File& draft, OutputSet& set, std::string& output) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        try {
            set.commit();
            return true;
        } catch (const OutputExists& e) {
            if (!approveTaken(c, set, e.path())) {
                c.refused = true;
                return true;
            }
        } catch (const FileError& e) {
            output = set.stagedTargets().empty() ? output : set.stagedTargets().front();
            draft.setError(e.number(), translateMarked("FileError", fileErrorText(e.number())));
            return false;
        }
    }
    c.refused = true;
    return true;
}

// Writes the draft in the entry's format; output ends as the last path tried.
// The files of a set keep the stem even when the user renamed the first one.
// Every file is checked before any is written; when one is refused none is
// written. All are written to temporaries and then put in place together, so
// a set on disk is all old or all new.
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
    const bool inSet = files.size() > 1;
    std::vector<ApprovedOutput> approved;
    for (const FormatFile& file : files) {
        output = stem + "." + file.ext;
        Placement placement = Placement::New;
        if (!CheckOutputFile(output, c.host.options, c.questions, &placement)) {
            c.refused = true;
            return true;
        }
        if (c.questions.batchStopped()) return true;
        // A path the user named is held to the same rule as the planned ones.
        OutputPlan plan;
        if (c.planner.check(output, c.index, c.read, plan) != PlanRefusal::None) {
            block(c, plan);
            return true;
        }
        approved.push_back({output, file.write, placement});
    }

    OutputSet set;
    for (const ApprovedOutput& file : approved) {
        set.expect(file.path, file.placement);
        // Old members of the set being replaced, in another letter case.
        if (inSet && file.placement == Placement::Replace)
            for (const std::string& other : OtherCaseMembers(file.path, c.read))
                set.removeWith(other);
    }
    {
        OutputSet::Scope scope(set);
        for (const ApprovedOutput& file : approved) {
            output = file.path;
            if (!(draft.*file.write)(file.path)) return false;
        }
    }
    // A writer that wrote nothing for a draft without its part: the old file
    // it was to replace goes with the set.
    for (const ApprovedOutput& file : approved)
        if (file.placement == Placement::Replace && !set.staged(file.path) &&
            OutputTargetKind(file.path) != TargetKind::Absent)
            set.removeWith(file.path);
    if (!placeSet(c, draft, set, output)) return false;
    if (c.refused) return true;
    for (const std::string& path : set.stagedTargets()) {
        c.planner.noteWritten(path, c.index, c.entry->fullPath);
        if (c.observer) c.observer->outputWritten(*c.entry, path);
    }
    if (!c.observer) return true;
    for (const std::string& path : set.removals()) c.observer->outputRemoved(*c.entry, path);
    return true;
}

// The entry's outputs as planned; true when none would replace a file that
// must stay.
bool planEntry(Conversion& c, const JobEntry& entry) {
    const auto code = FormatCodeOfName(entry.format);
    if (!code) return true;
    PlanInput input;
    input.path = entry.fullPath;
    input.destination = entry.destination;
    input.formatCode = *code;
    input.base = entry.outputBase;
    const OutputPlan plan = c.planner.plan(input, c.index, false);
    if (plan.refusal == PlanRefusal::None) return true;
    block(c, plan);
    return false;
}

EntryOutcome convertEntry(Conversion& c, const JobEntry& entry) {
    c.entry = &entry;
    c.refused = false;
    c.blocked = false;
    c.reason.clear();
    c.read = {entry.fullPath};
    WV_File draft(c.host);
    const std::string& input = entry.fullPath;
    const std::string fileName = GetFileName(input);
    const std::string ext = GetFileExt(input);
    const std::string base = GetBaseName(fileName);

    c.host.StatusText = translate("Status", "Converting ") + entry.text;
    c.host.ShowStatus("");
    if (folderRemoved(c, entry.destination)) return EntryOutcome::WriteFailed;

    if (!planEntry(c, entry))
        return c.questions.batchStopped() ? EntryOutcome::Stopped : EntryOutcome::Blocked;

    const std::optional<bool> read = readInput(c, draft, input, ext);
    if (c.questions.batchStopped()) return EntryOutcome::Stopped;
    if (!read) {  // companion dialog cancelled
        c.reason = translate("Batch", "cancelled by the user");
        return EntryOutcome::Skipped;
    }
    if (!*read) {
        if (draft.errorNumber == kErrCanceled) {
            c.reason = translate("Batch", "cancelled by the user");
            return EntryOutcome::Skipped;
        }
        c.reason = draft.errorString;
        MessageBox box;
        box.text = draft.errorString + translate("Batch", "\rSkipping file");
        // A WIF file of another program: the box names the option that reads it.
        if (!c.host.wifReadCompatHint.empty() && ReadsForOtherPrograms(input, c.host.options))
            box.text += "\r" + c.host.wifReadCompatHint;
        box.title = translate("Batch", "Error loading ") + fileName;
        box.icon = MsgIcon::Critical;
        box.helpContext = help::kConversionFailed;
        c.questions.messageBox(box);
        return c.questions.batchStopped() ? EntryOutcome::Stopped : EntryOutcome::ReadFailed;
    }

    if (c.observer) c.observer->draftRead(entry, draft);
    std::string output;
    const std::string& stem = entry.outputBase.empty() ? base : entry.outputBase;
    const bool written = writeOutput(c, draft, entry.format, entry.destination + stem, output);
    if (c.questions.batchStopped()) return EntryOutcome::Stopped;
    if (c.blocked) return EntryOutcome::Blocked;
    if (written) {
        if (c.refused)
            c.reason = translate(
                "Batch", "the output was not written (declined, or its name could not be used)");
        return c.refused ? EntryOutcome::Refused : EntryOutcome::Converted;
    }

    c.reason = draft.errorString;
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
    // Each output folder is read once for the batch, not once per file.
    FolderListingScope listings;
    // Every file the batch reads, planned before anything is written.
    OutputPlanner planner(true, true);
    for (const JobEntry& entry : list.entries()) planner.addInput(entry.fullPath);
    Conversion c{list, host, questions, observer, planner, nullptr, 0, false, false, {}, {}, {}};
    // Blocked entries stay in the list, passed over for the rest of the batch.
    std::set<std::string> left;
    auto next = [&] {
        for (int position = 1; position <= list.count(); ++position)
            if (!left.count(list.at(position).fullPath)) return position;
        return 0;
    };
    BatchEnd end = BatchEnd::Finished;
    while (const int position = next()) {
        const JobEntry entry = list.at(position);
        if (observer) observer->entryStarted(entry);
        c.index = result.entries.size();
        const EntryOutcome outcome = convertEntry(c, entry);
        result.entries.push_back({entry.fullPath, outcome, c.reason});
        if (observer) observer->entryFinished(entry, outcome);
        if (outcome == EntryOutcome::WriteFailed)
            return endBatch(result, BatchEnd::WriteFailed, observer);
        if (outcome == EntryOutcome::Stopped) {
            end = BatchEnd::Stopped;
            break;
        }
        if (outcome == EntryOutcome::Blocked) {
            left.insert(entry.fullPath);
        } else {
            // The entry dealt with leaves the list; found by its path, so that
            // a companion entry removed on the way never takes another one
            // with it.
            const int at = list.findFullPath(entry.fullPath, false);
            if (at != 0) list.remove(at);
        }
        if (observer && observer->stopRequested() && next() != 0) {
            end = BatchEnd::Stopped;
            break;
        }
    }
    host.StatusText.clear();
    host.ShowStatus("");
    return endBatch(result, end, observer);
}

}  // namespace korvane
