/*
 * Works out, before anything is written, which files each input of a batch writes and whether it
 * may write them. PlanOutputs registers the read files of every input in one OutputPlanner, then
 * plans the inputs in order. A plan names its outputs from the destination, the base, the drafts
 * and the format's extensions. check refuses an output that would replace the input's own files,
 * another input (when replacing) or a file an earlier input writes. ChainsOf then groups the plans
 * that share any file.
 */
#include "batch/output_plan.h"

#include <filesystem>
#include <numeric>

#include "formats/companion_files.h"
#include "formats/format_table.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

// One file under any spelling of its path and in any letter case.
std::string fileKey(const std::string& path) {
    // Resolving and then upper-casing gives "/out/./rug.wif" and "/out/RUG.WIF" the same key
    // "/OUT/RUG.WIF" when /out exists.
    return toUpperAscii(FileIdentity(path));
}

// The existing files an output would replace: the file of its name in any
// letter case (the exact name first), and for a member of a set of files
// read together by name every such file.
std::vector<std::string> replacedBy(const std::string& output, bool inSet) {
    const std::string dir = GetFilePath(output);
    std::vector<std::string> found = filesNamedNoCase(dir, GetFileName(output));
    // Outside a set only the first match counts as replaced, and that is the exact name when it is
    // present; a set member keeps every spelling found.
    if (!inSet && found.size() > 1) found.resize(1);
    for (std::string& name : found) name = dir + name;
    return found;
}

// Whether an output of this extension is a member of a set of files read
// together by name.
bool memberOfSet(const std::string& ext) {
    for (const int16_t code : ChoosableFormatCodes()) {
        const std::vector<std::string> exts = OutputExtensions(code);
        if (exts.size() < 2) continue;
        for (const std::string& member : exts)
            if (toUpperAscii(ext) == member) return true;
    }
    return false;
}

bool readWith(const std::string& identity, const std::vector<std::string>& reads) {
    for (const std::string& file : reads)
        if (FileIdentity(file) == identity) return true;
    return false;
}

}  // namespace

std::string FileIdentity(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    // When resolution fails the path is used as given, so such a file is still compared by its
    // spelling.
    return ec ? path : canonical.string();
}

std::vector<std::string> FilesReadWith(const std::string& path, bool withCompanions) {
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
    // Empty companion paths are skipped, as is one equal to the input path, so the input stays
    // first and appears once.
    for (const std::string& found : companions)
        if (!found.empty() && found != path) files.push_back(found);
    return files;
}

void OutputPlanner::addInput(const std::string& path) {
    for (const std::string& file : FilesReadWith(path, withCompanions_))
        readBy_.emplace(FileIdentity(file), file);
}

PlanRefusal OutputPlanner::check(const std::string& output, size_t index,
                                 const std::vector<std::string>& reads, OutputPlan& plan) const {
    for (const std::string& existing : replacedBy(output, memberOfSet(GetFileExt(output)))) {
        const std::string identity = FileIdentity(existing);
        // The input's own files are never replaced, whatever happens to
        // existing outputs: it is read while its output is written.
        if (readWith(identity, reads)) {
            plan.conflict = existing;
            return plan.refusal = PlanRefusal::Itself;
        }
        const auto read = readBy_.find(identity);
        // Checked only when existing outputs are replaced: when they are kept, no input of the
        // batch can be overwritten.
        if (replaces_ && read != readBy_.end()) {
            plan.conflict = read->second;
            return plan.refusal = PlanRefusal::ReplacesInput;
        }
    }
    const auto written = writtenBy_.find(fileKey(output));
    // A key recorded by the same index is no conflict, so an input checked again after its own
    // plan was recorded does not refuse itself.
    if (written != writtenBy_.end() && written->second.index != index) {
        plan.conflict = output;
        plan.earlier = written->second.index;
        plan.earlierInput = written->second.input;
        return plan.refusal = PlanRefusal::WrittenEarlier;
    }
    return PlanRefusal::None;
}

void OutputPlanner::noteWritten(const std::string& output, size_t index, const std::string& input) {
    writtenBy_.emplace(fileKey(output), Writer{index, input});
}

OutputPlan OutputPlanner::plan(const PlanInput& input, size_t index, bool record) {
    OutputPlan plan;
    plan.destination = input.destination;
    plan.drafts = input.drafts;
    plan.reads = FilesReadWith(input.path, withCompanions_);
    // Without a base, the input's file name minus its last extension is used; for example
    // "/in/rug.dtx" gives "rug".
    const std::string base = input.base.empty() ? GetBaseName(GetFileName(input.path)) : input.base;
    std::vector<std::string> stems;
    if (plan.drafts > 1)
        for (int k = 1; k <= plan.drafts; ++k) stems.push_back(base + "-" + std::to_string(k));
    else
        stems.push_back(base);
    // Stems are outer and extensions inner: destination "/out/", base "rug", two drafts and
    // extensions a and b give /out/rug-1.a, /out/rug-1.b, /out/rug-2.a, /out/rug-2.b.
    for (const std::string& stem : stems)
        for (const std::string& ext : OutputExtensions(input.formatCode))
            plan.outputs.push_back(plan.destination + stem + "." + ext);
    for (const std::string& output : plan.outputs) {
        // The first refused output ends the plan: its outputs are cleared, and check has already
        // set the refusal and the conflict.
        if (check(output, index, plan.reads, plan) != PlanRefusal::None) {
            plan.outputs.clear();
            return plan;
        }
    }
    // Outputs are recorded only after all of them pass, so a refused input claims no names that
    // later inputs would collide with.
    if (record)
        for (const std::string& output : plan.outputs) noteWritten(output, index, input.path);
    return plan;
}

std::vector<OutputPlan> PlanOutputs(const std::vector<PlanInput>& inputs, bool withCompanions,
                                    bool replaces) {
    OutputPlanner planner(withCompanions, replaces);
    // Every input is registered before any is planned, so an early input's output is refused even
    // when it would replace a later input.
    for (const PlanInput& input : inputs)
        if (!input.path.empty()) planner.addInput(input.path);
    std::vector<OutputPlan> plans(inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i)
        if (!inputs[i].path.empty()) plans[i] = planner.plan(inputs[i], i);
    return plans;
}

std::vector<std::vector<size_t>> ChainsOf(const std::vector<OutputPlan>& plans) {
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
                // A file seen before joins this plan's set to that of its first user; for example,
                // plan 0 writes B, plan 1 reads C and plan 2 reads B give the chains {0, 2} and
                // {1}.
                if (!added) parent[root(i)] = root(it->second);
            }
    std::map<size_t, size_t> chainOfRoot;
    std::vector<std::vector<size_t>> chains;
    for (size_t i = 0; i < plans.size(); ++i) {
        // Chains are numbered as their lowest index is met, so they come out in input order and
        // each lists its indices in ascending order.
        const auto [it, added] = chainOfRoot.emplace(root(i), chains.size());
        if (added) chains.emplace_back();
        chains[it->second].push_back(i);
    }
    return chains;
}

}  // namespace korvane
