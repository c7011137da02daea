#pragma once
// The conversion batch: every entry of the job list, top first, is read with
// the reader of its extension and written in its output format, then leaves
// the list. A failed read is reported and skipped; a failed write is reported
// and ends the batch with that entry still at the top of the list. An output
// never replaces a file the batch reads, nor one an earlier entry of the
// batch wrote: such an entry is reported, not converted, and stays in the
// list.

#include <string>
#include <vector>

#include "batch/batch_questions.h"
#include "batch/job_list.h"
#include "model/draft.h"
#include "model/host.h"

namespace korvane {

// How one entry ended.
enum class EntryOutcome {
    Converted,    // read, and every output file written
    Skipped,      // the user cancelled a companion dialog or a choice in the reader
    ReadFailed,   // the reader failed; reported, and the batch went on
    Refused,      // read, but an output file was refused by the output checks
                  // (or the format has no writer), so not everything was written
    WriteFailed,  // a writer failed (or the format cannot be written); the batch ended
    Blocked,      // an output would replace an input of the batch, or an output an
                  // earlier entry wrote; not converted, reported, left in the list
    Stopped,      // the user ended the batch from a question about the entry; not
                  // converted, left in the list
};

// Why a batch ended.
enum class BatchEnd {
    Finished,        // every entry dealt with; only blocked entries stay
    WriteFailed,     // a write failed; that entry and the later ones stay
    Stopped,         // the user asked to stop; the entries not begun stay
    AlreadyRunning,  // a batch was already running on the list; nothing done
};

struct EntryResult {
    std::string fullPath;
    EntryOutcome outcome = EntryOutcome::Converted;
    std::string reason;  // why it was not converted, as told to the user ("" when converted)
};

struct BatchResult {
    BatchEnd end = BatchEnd::Finished;
    std::vector<EntryResult> entries;  // in the order they were dealt with
};

// Follows a batch: each entry as it starts and ends, each output file
// written, whether the user asked to stop (the batch then ends after the
// current entry, the rest staying in the list), and how the batch ended.
class BatchObserver {
  public:
    virtual ~BatchObserver() = default;
    virtual void entryStarted(const JobEntry& /*entry*/) {}
    // The draft read, before any output file of the entry is written.
    virtual void draftRead(const JobEntry& /*entry*/, const WV_File& /*draft*/) {}
    virtual void outputWritten(const JobEntry& /*entry*/, const std::string& /*path*/) {}
    // An old file deleted with the entry's output: the old file of an output
    // its writer left out, or an old member of the set in another letter case.
    virtual void outputRemoved(const JobEntry& /*entry*/, const std::string& /*path*/) {}
    virtual void entryFinished(const JobEntry& /*entry*/, EntryOutcome /*outcome*/) {}
    virtual bool stopRequested() { return false; }
    virtual void batchEnded(BatchEnd /*end*/) {}
};

// Converts the whole list. Progress goes to host's status line; every
// question, the readers' and writers' included, goes to questions (the host
// asks through it for the length of the call). A call made while a batch runs
// on the same list (from a status callback or a question) does nothing and
// answers AlreadyRunning. After a stop, as after a finished batch, the status
// line is cleared; after a failed write it keeps its last text.
BatchResult ConvertFiles(JobList& list, Host& host, BatchQuestions& questions,
                         BatchObserver* observer = nullptr);

}  // namespace korvane
