#include "cli/convert_command.h"

#include <filesystem>
#include <sstream>
#include <thread>

#include "batch/conversion_driver.h"
#include "batch/job_list.h"
#include "batch/job_list_commands.h"
#include "batch/output_plan.h"
#include "cli/cli_batch_questions.h"
#include "cli/cli_message.h"
#include "cli/command_draft.h"
#include "cli/input_files.h"
#include "cli/json_dump.h"
#include "cli/output_folders.h"
#include "cli/terminal_text.h"
#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "formats/write_losses.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/folder_listing.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

const char* formatLabel(int16_t code) {
    switch (code) {
        case kFormatWV:
            return "WV";
        case kFormatWIF:
            return "WIF";
        case kFormatDES:
            return "DES";
        case kFormatPatternland:
            return "Patternland";
        default:
            return "?";
    }
}

// Prints each output file as it is written, and before writing what the
// reader could not keep and what the output format will lose.
class Reporter : public BatchObserver {
  public:
    Reporter(std::ostream& out, std::ostream& err, const CliRequest& request,
             const Options& options)
        : out_(out), err_(err), request_(request), options_(options) {}
    void draftRead(const JobEntry& entry, const WV_File& draft) override {
        if (request_.settings.quiet) return;
        const std::string file = FileMessage(entry.fullPath);
        for (const std::string& loss : draft.losses)
            err_ << file << withArgument(translate("Cli", "warning: %1"), DraftText(loss)) << "\n";
        for (const std::string& loss : WriteLosses(draft, request_.formatCode, options_))
            err_ << file
                 << withArguments(translate("Cli", "warning: writing %1: %2"),
                                  {formatLabel(request_.formatCode), DraftText(loss)})
                 << "\n";
    }
    void outputWritten(const JobEntry& entry, const std::string& path) override {
        if (!request_.settings.quiet)
            out_ << TerminalText(entry.fullPath) << " -> " << TerminalText(path) << "\n";
    }
    void outputRemoved(const JobEntry& entry, const std::string& path) override {
        if (!request_.settings.quiet)
            out_ << TerminalText(entry.fullPath) << ": "
                 << withArgument(translate("Cli", "deleted %1 (old file of the output replaced)"),
                                 TerminalText(path))
                 << "\n";
    }

  private:
    std::ostream& out_;
    std::ostream& err_;
    const CliRequest& request_;
    const Options& options_;
};

// destination: the output folder of -o for this input ("" without -o).
void configureBatch(Options& options, const CliRequest& request, const std::string& destination) {
    ApplyCliSettings(options, request.settings);
    options.DefOutFormat = request.formatCode;
    options.DefOutPath = destination;
    options.PromptForOverwrite = true;
    options.PromptForFilename = false;
    // Companions are taken as found; --no-companions answers their dialog
    // with every file unticked.
    options.PromptForPat5Files = !request.withCompanions;
    options.PromptforPTL = !request.withCompanions;
}

// One conversion through the batch: its own job list, host and questions.
// draft 0 reads the draft --draft names; 1 and up that draft, into BASE-N.
bool convertDraft(const std::string& path, const std::string& destination, int draft,
                  const CliRequest& request, std::ostream& out, std::ostream& err) {
    CliSettings settings = request.settings;
    if (draft > 0) settings.draft = draft;
    JobList list;
    CliBatchQuestions questions(settings, err, request.existing, request.withCompanions);
    questions.setCurrentFile(path);
    Host host(questions, nullptr);
    host.wifReadCompatHint =
        translate("Cli", "(--wif-read-compat reads it as WIF from another program)");
    configureBatch(host.options, request, destination);
    if (!AddFile(list, path, host.options, questions) || list.empty()) return !questions.failed();
    if (draft > 0)
        list.at(1).outputBase = GetBaseName(GetFileName(path)) + "-" + std::to_string(draft);
    questions.setDestination(list.at(1).destination);
    Reporter reporter(out, err, request, host.options);
    ConvertFiles(list, host, questions, &reporter);
    // A failed write ends the batch with the entry still in the list; it
    // has been reported.
    if (!list.empty()) questions.markFailed();
    return !questions.failed();
}

// The progress line on a terminal, wiped before every message. It shows
// from the start: while the inputs are looked for and their outputs planned,
// then the files converted.
class Progress {
  public:
    Progress(std::ostream& err, bool enabled) : err_(err), enabled_(enabled) {}
    // A step before the conversions, such as "looking for drafts".
    void step(const std::string& text) {
        if (!enabled_) return;
        err_ << "\r\x1b[Kkorvane-convert: " << text << std::flush;
    }
    void start(size_t total) {
        total_ = total;
        show(0);
    }
    void show(size_t finished) {
        if (!enabled_) return;
        finished_ = finished;
        err_ << "\r\x1b[K" << ProgramPrefix()
             << withArguments(translate("Cli", "%1 of %2 files"),
                              {std::to_string(finished_), std::to_string(total_)})
             << std::flush;
    }
    void wipe() {
        if (enabled_) err_ << "\r\x1b[K" << std::flush;
    }
    void redraw() { show(finished_); }

  private:
    std::ostream& err_;
    bool enabled_;
    size_t total_ = 0;
    size_t finished_ = 0;
};

// Counts the drafts of a DES file: the draft choice is answered by counting.
class DraftCounter : public SilentQuestions {
  public:
    std::optional<int> chooseDraft(const std::string&,
                                   const std::vector<std::string>& descriptions) override {
        count = static_cast<int>(descriptions.size());
        return std::nullopt;
    }
    int count = 0;
};

int draftCount(const std::string& path) {
    DraftCounter counter;
    Host host(counter, nullptr);
    WV_File draft(host);
    ReadDraft(draft, path, false);
    return counter.count;
}

PlanInput planInput(const CliInput& input, const CliRequest& request) {
    PlanInput planned;
    if (!input.problem.empty()) return planned;
    planned.path = input.path;
    if (request.outputDir.empty()) {
        planned.destination = GetFilePath(input.path);
    } else {
        planned.destination = AbsolutePath(request.outputDir);
        if (planned.destination.back() != '/') planned.destination += '/';
        planned.destination += input.subfolder;
    }
    planned.formatCode = request.formatCode;
    if (request.settings.allDrafts && toUpperAscii(GetFileExt(input.path)) == "DES")
        planned.drafts = draftCount(input.path);
    return planned;
}

// Why a planned input is not converted, as korvane-convert reports it.
std::string refusalText(const CliInput& input, const OutputPlan& plan) {
    const std::string file = FileMessage(input.path);
    switch (plan.refusal) {
        case PlanRefusal::None:
            return "";
        case PlanRefusal::Itself:
            return file + withArgument(translate("Cli",
                                                 "note: its output %1 would be the file itself: "
                                                 "passed over"),
                                       TerminalText(plan.conflict));
        case PlanRefusal::ReplacesInput:
            return file + withArgument(translate("Cli", "%1 is an input of this run: not replaced"),
                                       TerminalText(plan.conflict));
        case PlanRefusal::WrittenEarlier:
            return file + withArguments(
                              translate("Cli", "%1 would also be written from %2: not converted"),
                              {TerminalText(plan.conflict), TerminalText(plan.earlierInput)});
    }
    return "";
}

}  // namespace

std::vector<OutputPlan> PlanRun(const std::vector<CliInput>& inputs, const CliRequest& request) {
    std::vector<PlanInput> planned;
    for (const CliInput& input : inputs) planned.push_back(planInput(input, request));
    // With --no-clobber an existing file is kept, so no input is replaced.
    return PlanOutputs(planned, request.withCompanions, request.existing != ExistingOutputs::Keep);
}

int DumpCommand(const CliRequest& request, std::ostream& out, std::ostream& err) {
    CommandDraft input(request.settings, err);
    if (!input.read(request.files.at(0), request.withCompanions)) {
        // The error as JSON for the program that asked, and as a message on
        // standard error like every other.
        input.reportFailure(err);
        out << ErrorToJson(input.draft()) << "\n";
        return 1;
    }
    out << DraftToJson(input.draft()) << "\n";
    return 0;
}

TaskResult ConvertInput(const CliInput& input, const OutputPlan& plan, const CliRequest& request,
                        OutputFolders* folders) {
    if (!input.problem.empty())
        return TaskResult{"", FileMessage(input.path) + input.problem + "\n", true};
    // A file already in the target format in its own folder is left as it
    // is, so that a second run in place changes nothing.
    if (plan.refusal == PlanRefusal::Itself)
        return TaskResult{"", request.settings.quiet ? "" : refusalText(input, plan) + "\n", false};
    if (plan.refusal != PlanRefusal::None)
        return TaskResult{"", refusalText(input, plan) + "\n", true};
    std::ostringstream out, err;
    // Without -o every output goes beside its input.
    const std::string destination = request.outputDir.empty() ? "" : plan.destination;
    if (!destination.empty() && !input.subfolder.empty()) {
        OutputFolders own;
        const std::string problem = (folders ? *folders : own).ensure(destination);
        if (!problem.empty())
            return TaskResult{
                "", FileMessage(input.path) + TerminalText(destination) + ": " + problem + "\n",
                true};
    }
    bool ok = true;
    if (plan.drafts > 1)
        for (int k = 1; k <= plan.drafts; ++k)
            ok = convertDraft(input.path, destination, k, request, out, err) && ok;
    else
        ok = convertDraft(input.path, destination, 0, request, out, err);
    return TaskResult{out.str(), err.str(), !ok};
}

int ConvertCommand(const CliRequest& request, std::ostream& out, std::ostream& err,
                   bool showProgress) {
    // Each folder is read once for the run: companions, existing outputs.
    FolderListingScope listings;
    Progress progress(err, showProgress && !request.settings.quiet);
    Options options;
    ApplyCliSettings(options, request.settings);
    progress.step(translate("Cli", "looking for drafts"));
    const std::vector<CliInput> inputs =
        CollectInputs(request.files, request.recursive, request.withCompanions, options);
    progress.step(withArgument(translate("Cli", "planning the outputs of %1 files"),
                               std::to_string(inputs.size())));
    const std::vector<OutputPlan> plans = PlanRun(inputs, request);
    unsigned threads = request.jobs;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    progress.start(inputs.size());
    bool failed = false;
    OutputFolders folders;

    RunOrdered(
        inputs.size(), ChainsOf(plans), threads,
        [&](size_t i) { return ConvertInput(inputs[i], plans[i], request, &folders); },
        [&](size_t, TaskResult& result) {
            if (result.err.empty() && result.out.empty()) return;
            progress.wipe();
            err << result.err << std::flush;
            out << result.out << std::flush;
            progress.redraw();
            failed = failed || result.failed;
        },
        [&](size_t finished) { progress.show(finished); });
    progress.wipe();
    if (inputs.empty() && !request.settings.quiet)
        err << ProgramPrefix() << translate("Cli", "no drafts found") << "\n";
    return failed ? 1 : 0;
}

}  // namespace korvane
