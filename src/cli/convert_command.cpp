#include "cli/convert_command.h"

#include "batch/conversion_driver.h"
#include "batch/job_list.h"
#include "batch/job_list_commands.h"
#include "cli/cli_batch_questions.h"
#include "cli/json_dump.h"
#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "model/error_codes.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

void configureHost(Host& host, const CliSettings& settings) {
    host.options.PromptForDESDescription = true;
    host.options.PromptForDESPaletteFix = settings.desPaletteFix;
}

// The messages of a batch concern the entry at the top of the list, the one
// being converted; every status update names it anew.
class CurrentEntry : public StatusSink {
  public:
    CurrentEntry(const JobList& list, CliBatchQuestions& questions)
        : list_(list), questions_(questions) {}
    void show(const std::string&) override {
        if (list_.empty()) return;
        questions_.setCurrentFile(list_.at(1).fullPath);
        questions_.setDestination(list_.at(1).destination);
    }

  private:
    const JobList& list_;
    CliBatchQuestions& questions_;
};

// Prints each output file as it is written.
class WrittenFiles : public BatchObserver {
  public:
    explicit WrittenFiles(std::ostream& out) : out_(out) {}
    void outputWritten(const JobEntry& entry, const std::string& path) override {
        out_ << entry.fullPath << " -> " << path << "\n";
    }

  private:
    std::ostream& out_;
};

void configureBatch(Options& options, const ConvertRequest& request, const CliSettings& settings) {
    options.DefOutFormat = request.formatCode;
    options.DefOutPath.clear();
    if (!request.outputDir.empty()) {
        options.DefOutPath = AbsolutePath(request.outputDir);
        if (options.DefOutPath.back() != '/') options.DefOutPath += '/';
    }
    options.PromptForOverwrite = true;
    options.PromptForFilename = false;
    // Companions are taken as found; --no-companions answers their dialog
    // with every file unticked.
    options.PromptForPat5Files = !request.withCompanions;
    options.PromptforPTL = !request.withCompanions;
    options.PromptForDESDescription = true;
    options.PromptForDESPaletteFix = settings.desPaletteFix;
}

}  // namespace

std::optional<int16_t> ParseOutputFormat(const std::string& name) {
    const std::string upper = toUpperAscii(name);
    if (upper == "WV") return kFormatWV;
    if (upper == "WIF") return kFormatWIF;
    if (upper == "DES") return kFormatDES;
    if (upper == "PAT5") return kFormatPatternland;
    return std::nullopt;
}

int DumpCommand(const std::string& file, bool withCompanions, const CliSettings& settings,
                std::ostream& out, std::ostream& err) {
    const std::string path = AbsolutePath(file);
    CliQuestions questions(settings, err);
    questions.setCurrentFile(path);
    Host host(questions, nullptr);
    configureHost(host, settings);
    WV_File draft(host);
    if (!ReadDraft(draft, path, withCompanions)) {
        out << ErrorToJson(draft) << "\n";
        return 1;
    }
    out << DraftToJson(draft) << "\n";
    return 0;
}

int ConvertCommand(const ConvertRequest& request, const CliSettings& settings, std::ostream& out,
                   std::ostream& err) {
    JobList list;
    CliBatchQuestions questions(settings, err, request.overwrite, request.withCompanions);
    CurrentEntry current(list, questions);
    WrittenFiles written(out);
    Host host(questions, &current);
    configureBatch(host.options, request, settings);

    for (const std::string& file : request.files) {
        questions.setCurrentFile(AbsolutePath(file));
        AddFile(list, file, host.options, questions);
    }
    list.resort();

    // A failed write ends the driver's batch with that entry on top; it has
    // been reported, so it leaves the list and the rest goes on.
    ConvertFiles(list, host, questions, &written);
    while (!list.empty()) {
        questions.markFailed();
        list.remove(1);
        ConvertFiles(list, host, questions, &written);
    }
    return questions.failed() ? 1 : 0;
}

}  // namespace korvane
