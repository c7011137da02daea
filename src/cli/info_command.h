#pragma once
// --info: a short summary of a draft for a person.

#include <ostream>

#include "cli/cli_options.h"
#include "model/draft.h"

namespace korvane {

// The summary lines of a draft: ends, picks, shafts and treadles used,
// colours used, tie-up, palette, description and notes.
std::string DraftSummary(const WV_File& draft);

// Reads FILE and prints its summary; 0 on success, 1 when the read failed.
int InfoCommand(const CliRequest& request, std::ostream& out, std::ostream& err);

}  // namespace korvane
