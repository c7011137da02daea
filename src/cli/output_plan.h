#pragma once
// What each input of a run will write, worked out before anything is
// written. An input is refused when one of its outputs would replace a file
// the run reads (another input, or the input itself), or would also be
// written from an earlier input: two outputs that differ only in letter case
// are one output, as the output checks find an existing file in any case.

#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/input_files.h"

namespace korvane {

struct OutputPlan {
    std::string destination;           // the output folder, ending in "/"
    int drafts = 0;                    // more than 1: --draft all writes BASE-1 .. BASE-N
    std::vector<std::string> outputs;  // the output files, in writing order
    std::vector<std::string> reads;    // the files the input is read from
    std::string refusal;               // "" or why the input is not converted
};

// One plan per input, in input order. An input with a problem is planned
// with nothing to write.
std::vector<OutputPlan> PlanOutputs(const std::vector<CliInput>& inputs, const CliRequest& request);

// Inputs whose plans share a file (read or written) form a chain, run one
// after another in input order; every input is in exactly one chain.
std::vector<std::vector<size_t>> ChainsOf(const std::vector<OutputPlan>& plans);

}  // namespace korvane
