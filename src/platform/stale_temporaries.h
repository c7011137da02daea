#pragma once
// Temporaries left behind by a Korvane process that was killed: hidden files
// named ".korvane-PID-N" whose process PID no longer runs.

#include <string>

namespace korvane {

// Rolls back, in dir, every output set whose run ended half way (see
// set_journal.h), then removes every file of Korvane's own temporary naming whose process
// has ended. A process that still runs (this one, or another run at the same
// time) keeps its files. Each directory is looked at once per process.
void RemoveStaleTemporaries(const std::string& dir);

// Whether name has the form of one of Korvane's temporaries, and of which
// process (pid set then).
bool IsKorvaneTemporaryName(const std::string& name, long* pid = nullptr);

// Whether process pid is known to have ended.
bool KorvaneProcessEnded(long pid);

}  // namespace korvane
