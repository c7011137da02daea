#pragma once
// The end of korvane-convert's standard output: what was printed must have
// reached it. A write that failed (a full disk, /dev/full, a closed device)
// is an error of the run, not a success with cut output.

#include <ostream>

namespace korvane {

// Flushes out; when anything written to it failed, says so on err and
// returns 1, else returns status.
int FinishStandardOutput(int status, std::ostream& out, std::ostream& err);

}  // namespace korvane
