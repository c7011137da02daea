#pragma once
// What each input of a batch will write, worked out before anything is
// written. The window's batch and korvane-convert plan alike: an output never
// replaces a file the batch reads (an input, or a file read with one), and an
// output written from one input is not written again from a later one. Two
// outputs that differ only in letter case are one output, as the output
// checks find an existing file in any letter case.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace korvane {

// The same file under any spelling of its path: its canonical path when it
// exists.
std::string FileIdentity(const std::string& path);

// One input as the planner sees it.
struct PlanInput {
    std::string path;         // absolute path of the input; "": nothing to plan
    std::string destination;  // the output folder, ending in "/"
    int16_t formatCode = 4;   // the output format
    std::string base;         // base name of the outputs; "" for the input's own
    int drafts = 0;           // more than 1: BASE-1 .. BASE-N are written
};

// Why an input is not converted.
enum class PlanRefusal {
    None,
    Itself,          // an output would be the input itself (or a file read with it)
    ReplacesInput,   // an output would replace another input of the batch
    WrittenEarlier,  // an output is also written from an earlier input
};

struct OutputPlan {
    std::string destination;           // the output folder, ending in "/"
    int drafts = 0;                    // more than 1: BASE-1 .. BASE-N
    std::vector<std::string> outputs;  // the output files, in writing order; none when refused
    std::vector<std::string> reads;    // the files the input is read from
    PlanRefusal refusal = PlanRefusal::None;
    std::string conflict;      // the file of the refusal: the input replaced, or the output
    size_t earlier = 0;        // WrittenEarlier: the index of the input that writes it first
    std::string earlierInput;  // WrittenEarlier: the path of that input
};

// Plans inputs one after another. withCompanions: the files of a set are read
// with its input. replaces: an existing output is replaced (false when every
// existing output is kept, so that no input can be replaced).
class OutputPlanner {
  public:
    OutputPlanner(bool withCompanions, bool replaces)
        : withCompanions_(withCompanions), replaces_(replaces) {}

    // A file the batch reads; the other files of its set are read with it.
    void addInput(const std::string& path);
    // The plan of an input, after those planned before it. With record, its
    // outputs count as written from index (else see noteWritten).
    OutputPlan plan(const PlanInput& input, size_t index, bool record = true);
    // The refusal of one output path of the input at index that was named
    // late (by the user), given the files it is read from; the refusal, its
    // conflict and earlier input are set in plan.
    PlanRefusal check(const std::string& output, size_t index,
                      const std::vector<std::string>& reads, OutputPlan& plan) const;
    // An output written from the input at index, read from input.
    void noteWritten(const std::string& output, size_t index, const std::string& input);

  private:
    bool withCompanions_;
    bool replaces_;
    std::map<std::string, std::string> readBy_;  // identity -> the file as found
    struct Writer {
        size_t index;
        std::string input;
    };
    std::map<std::string, Writer> writtenBy_;  // output key -> the input writing it
};

// The input and, when read with it, the other files of its set as found.
std::vector<std::string> FilesReadWith(const std::string& path, bool withCompanions);

// One plan per input, in input order.
std::vector<OutputPlan> PlanOutputs(const std::vector<PlanInput>& inputs, bool withCompanions,
                                    bool replaces);

// Inputs whose plans share a file (read or written) form a chain, run one
// after another in input order; every input is in exactly one chain.
std::vector<std::vector<size_t>> ChainsOf(const std::vector<OutputPlan>& plans);

}  // namespace korvane
