#pragma once
// What a batch did, for the user: how many entries were converted, skipped
// and failed, and for each entry not converted the reason, as one line of
// text.

#include <string>
#include <vector>

#include "batch/conversion_driver.h"

namespace korvane {

struct BatchCounts {
    int converted = 0;
    int skipped = 0;  // cancelled by the user, an output declined, or stopped at its question
    int failed = 0;   // not read, not written, or an output that must not be replaced
};

BatchCounts CountOutcomes(const BatchResult& result);

// "N converted, N skipped, N failed".
std::string SummaryText(const BatchCounts& counts);

// One line per entry skipped or failed, in the order dealt with:
// "PATH: failed: REASON" or "PATH: skipped: REASON", the reason on one line.
std::vector<std::string> ReportLines(const BatchResult& result);

}  // namespace korvane
