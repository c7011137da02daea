#pragma once
// Temporaries left behind by a Korvane process that was killed: hidden files
// named ".korvane-PID-N" whose process PID no longer runs.

#include <time.h>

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

// Whether the process pid that wrote a file at time written is known to have
// ended: it no longer runs, or the process now holding its number (this one
// included) started after the file was written.
bool KorvaneWriterEnded(long pid, const struct timespec& written);

// When process pid started, on the clock of file times, to the second or
// earlier; false when the system does not say.
bool ProcessStartTime(long pid, struct timespec* start);

}  // namespace korvane
