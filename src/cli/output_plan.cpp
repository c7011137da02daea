/*
 * Works out each input's outputs before any conversion and groups the inputs into chains.
 * PlanOutputs first records every file each valid input reads, then walks the inputs in order. It
 * refuses an input whose output would replace a file that is read, or repeat an earlier input's
 * output. ChainsOf joins the inputs that share any file, using union-find.
 */
#include "cli/output_plan.h"

#include <map>
#include <numeric>

#include "cli/cli_message.h"
#include "cli/terminal_text.h"
#include "formats/companion_files.h"
#include "formats/draft_io.h"
#include "formats/format_table.h"
#include "model/draft.h"
#include "model/host.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

// One file under any spelling of its path and in any letter case.
std::string fileKey(const std::string& path) {
    // Upper-casing the identity makes names that differ only in ASCII letter case one key.
    return toUpperAscii(FileIdentity(path));
}

// The existing files an output would replace: the file of its name in any
// letter case (the exact name first), and for a member of a set of files
// read together by name every such file.
std::vector<std::string> replacedBy(const std::string& output, bool inSet) {
    const std::string dir = GetFilePath(output);
    std::vector<std::string> found = filesNamedNoCase(dir, GetFileName(output));
    // Outside a set only one existing file is replaced, so the other case variants are dropped.
    if (!inSet && found.size() > 1) found.resize(1);
    for (std::string& name : found) name = dir + name;
    return found;
}

// Counts the drafts of a DES file: the draft choice is answered by counting.
class DraftCounter : public SilentQuestions {
  public:
    std::optional<int> chooseDraft(const std::string&,
                                   const std::vector<std::string>& descriptions) override {
        // Only the number of descriptions offered is kept, and no draft is picked.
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
    // This stays 0 when no draft choice is asked for, and planOutputs then writes one unnumbered
    // stem.
    return counter.count;
}

// The input and, when read with it, the other files of its set.
std::vector<std::string> readFiles(const std::string& path, bool withCompanions) {
    std::vector<std::string> files = {path};
    const InputFormat* format = FindInputFormat(GetFileExt(path));
    if (!withCompanions || !format) return files;
    std::vector<std::string> companions;
    if (format->companions == Companions::Pat5) {
        const Pat5Files set = FindPat5Companions(path);
        companions = {set.pwa, set.pwe, set.pcl, set.ptl};
    } else if (format->companions == Companions::Title) {
        companions = {FindTitleCompanion(path)};
    }
    for (const std::string& found : companions)
        if (!found.empty() && found != path) files.push_back(found);
    return files;
}

void planOutputs(OutputPlan& plan, const CliInput& input, const CliRequest& request) {
    if (request.outputDir.empty()) {
        plan.destination = GetFilePath(input.path);
    } else {
        plan.destination = AbsolutePath(request.outputDir);
        // The separator is added before input.subfolder, so "out" and "out/" give the same
        // destination.
        if (plan.destination.back() != '/') plan.destination += '/';
        plan.destination += input.subfolder;
    }
    if (request.settings.allDrafts && toUpperAscii(GetFileExt(input.path)) == "DES")
        plan.drafts = draftCount(input.path);
    const std::string base = GetBaseName(GetFileName(input.path));
    std::vector<std::string> stems;
    // Example: base "cloth" with 3 drafts and extensions png and txt gives cloth-1.png,
    // cloth-1.txt, cloth-2.png, and so on, grouped by stem.
    if (plan.drafts > 1)
        for (int k = 1; k <= plan.drafts; ++k) stems.push_back(base + "-" + std::to_string(k));
    else
        stems.push_back(base);
    for (const std::string& stem : stems)
        for (const std::string& ext : OutputExtensions(request.formatCode))
            plan.outputs.push_back(plan.destination + stem + "." + ext);
}

}  // namespace

std::vector<OutputPlan> PlanOutputs(const std::vector<CliInput>& inputs,
                                    const CliRequest& request) {
    std::vector<OutputPlan> plans(inputs.size());
    // emplace keeps the first spelling found for an identity, and the refusal message shows that
    // spelling.
    std::map<std::string, std::string> readBy;  // identity -> the file as found
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (!inputs[i].problem.empty()) continue;
        plans[i].reads = readFiles(inputs[i].path, request.withCompanions);
        for (const std::string& file : plans[i].reads) readBy.emplace(FileIdentity(file), file);
    }
    // More than one extension makes the outputs a set, so every case variant of a name counts as
    // replaced.
    const bool inSet = OutputExtensions(request.formatCode).size() > 1;
    // With --no-clobber an existing file is kept, so no input is replaced.
    const bool replaces = request.existing != ExistingOutputs::Keep;
    std::map<std::string, size_t> writtenBy;  // output key -> input
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (!inputs[i].problem.empty()) continue;
        OutputPlan& plan = plans[i];
        planOutputs(plan, inputs[i], request);
        const std::string input = FileMessage(inputs[i].path);
        for (const std::string& output : plan.outputs) {
            if (replaces)
                for (const std::string& existing : replacedBy(output, inSet)) {
                    const auto read = readBy.find(FileIdentity(existing));
                    // Only the first clash is reported.
                    if (read != readBy.end() && plan.refusal.empty())
                        plan.refusal = input + TerminalText(read->second) +
                                       " is an input of this run: not replaced";
                }
            if (!plan.refusal.empty()) break;
            // The case-folded key treats A.PNG from one input and a.png from a later one as the
            // same output.
            const std::string key = fileKey(output);
            const auto earlier = writtenBy.find(key);
            if (earlier != writtenBy.end()) {
                plan.refusal = input + TerminalText(output) + " would also be written from " +
                               TerminalText(inputs[earlier->second].path) + ": not converted";
                break;
            }
        }
        // A refused input keeps no outputs, so it writes nothing and claims no names against later
        // inputs.
        if (!plan.refusal.empty()) {
            plan.outputs.clear();
            continue;
        }
        for (const std::string& output : plan.outputs) writtenBy.emplace(fileKey(output), i);
    }
    return plans;
}

std::vector<std::vector<size_t>> ChainsOf(const std::vector<OutputPlan>& plans) {
    // Union-find over input indexes, where each input starts as its own root.
    std::vector<size_t> parent(plans.size());
    std::iota(parent.begin(), parent.end(), size_t{0});
    auto root = [&](size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    std::map<std::string, size_t> ownerOf;
    for (size_t i = 0; i < plans.size(); ++i)
        for (const auto* files : {&plans[i].reads, &plans[i].outputs})
            for (const std::string& file : *files) {
                const auto [it, added] = ownerOf.emplace(fileKey(file), i);
                // A key already owned by an earlier plan merges the two sets. For example, if
                // input 2 reads input 1's file and also writes input 0's output, then 0, 1 and 2
                // end up in one chain.
                if (!added) parent[root(i)] = root(it->second);
            }
    std::map<size_t, size_t> chainOfRoot;
    std::vector<std::vector<size_t>> chains;
    // Walking in index order sorts the chains by their first member and keeps the indexes
    // ascending within each chain.
    for (size_t i = 0; i < plans.size(); ++i) {
        const auto [it, added] = chainOfRoot.emplace(root(i), chains.size());
        if (added) chains.emplace_back();
        chains[it->second].push_back(i);
    }
    return chains;
}

}  // namespace korvane
