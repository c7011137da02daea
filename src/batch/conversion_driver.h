#pragma once
// The conversion batch: every entry of the job list, top first, is read with
// the reader of its extension and written in its output format, then leaves
// the list. A failed read is reported and skipped; a failed write is reported
// and ends the batch with that entry still at the top of the list.

#include <string>

#include "batch/batch_questions.h"
#include "batch/job_list.h"
#include "model/draft.h"
#include "model/host.h"

namespace korvane {

// Follows a batch: each entry as it starts, each output file written, and
// whether the user asked to stop (the batch then ends after the current
// entry, the rest staying in the list).
class BatchObserver {
  public:
    virtual ~BatchObserver() = default;
    virtual void entryStarted(const JobEntry& /*entry*/) {}
    // The draft read, before any output file of the entry is written.
    virtual void draftRead(const JobEntry& /*entry*/, const WV_File& /*draft*/) {}
    virtual void outputWritten(const JobEntry& /*entry*/, const std::string& /*path*/) {}
    virtual bool stopRequested() { return false; }
};

// Converts the whole list. Progress goes to host's status line; every
// question, the readers' and writers' included, goes to questions (the host
// asks through it for the length of the call).
void ConvertFiles(JobList& list, Host& host, BatchQuestions& questions,
                  BatchObserver* observer = nullptr);

}  // namespace korvane
