#pragma once
// What the user does to the job list: add files, remove the selected entries,
// remove all entries. Each asks through the question interface.

#include <string>

#include "batch/batch_questions.h"
#include "batch/job_list.h"
#include "model/host.h"

namespace korvane {

// Adds one input file. The path is made absolute and kept in its letter case.
// A file already in the list is not added again, silently; an unsupported
// extension is refused with a message. Returns true when an entry was added.
bool AddFile(JobList& list, const std::string& path, const Options& options, Questions& questions);

// Runs the "Add File" dialog, adds every chosen file, then resorts the list.
void AddFiles(JobList& list, const Options& options, BatchQuestions& questions);

// Removes the selected entries, asking first when more than one is selected.
void RemoveSelected(JobList& list, Questions& questions);

// Removes every entry after the user agreed.
void RemoveAll(JobList& list, Questions& questions);

}  // namespace korvane
