#pragma once
// The commands of korvane-convert.

#include <ostream>
#include <string>
#include <vector>

#include "batch/output_plan.h"
#include "cli/cli_options.h"
#include "cli/input_files.h"
#include "cli/ordered_runner.h"
#include "cli/output_folders.h"

namespace korvane {

// Prints FILE's draft as JSON; 0 on success, 1 when the read failed.
int DumpCommand(const CliRequest& request, std::ostream& out, std::ostream& err);

// Converts every input, request.jobs at a time, reporting in input order;
// 0 when all converted, 1 when any failed. With showProgress a progress
// line on err is kept up to date between the messages.
int ConvertCommand(const CliRequest& request, std::ostream& out, std::ostream& err,
                   bool showProgress);

// What each input will write: the run's inputs planned in input order.
std::vector<OutputPlan> PlanRun(const std::vector<CliInput>& inputs, const CliRequest& request);

// Converts one input file as planned (every draft of a DES file with
// --draft all); an input with a problem or a refusal is reported as failed,
// but one whose output would be itself is passed over with a note.
// folders: the output folders of the run, shared by its inputs.
TaskResult ConvertInput(const CliInput& input, const OutputPlan& plan, const CliRequest& request,
                        OutputFolders* folders = nullptr);

}  // namespace korvane
