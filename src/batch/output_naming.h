#pragma once
// The checks every output file passes before it is written: the directory
// exists, the user may name the file, and an existing file is replaced only
// when the user agrees and it can be replaced.

#include <string>
#include <vector>

#include "batch/batch_questions.h"
#include "model/host.h"
#include "platform/output_set.h"

namespace korvane {

// path: the proposed output path. True: write the file at path (which holds
// the user's name when they chose another one). False: write nothing for
// this file; every message has been shown and path is unchanged. An existing
// file is a regular file of that name in any letter case, hidden or not (the
// exact name first); it is asked about, and replaced, under its stored name,
// which path then holds.
//
// The existing file is not deleted here: writers write a temporary file and
// rename it over the target only on success, so the old file stays whole
// until the new one is complete. What is checked instead is that the old file
// could be replaced: one that cannot be (no write permission bits, an
// immutable file, a read-only directory, ...) is refused with the system's
// reason, as a file that could not be deleted.
//
// Any existing name counts, a symbolic link that leads nowhere too. A name
// held by a folder, a device, FIFO or socket (or a link to one) is never
// written: refused with a message. placement, when given, tells how the file
// takes its name: Replace when an existing file was approved, New when none
// existed (the file is then put in place only if the name is still free).
bool CheckOutputFile(std::string& path, const Options& options, BatchQuestions& questions,
                     Placement* placement = nullptr);

// The old members of the set being replaced at path whose names differ from
// path's only in the letter case of the extension (the same stem as path's):
// left beside the new member, a reader could take one for it. Files of
// another draft (another stem in another case) and the files the draft was
// read from (keep) are not among them.
std::vector<std::string> OtherCaseMembers(const std::string& path,
                                          const std::vector<std::string>& keep);

}  // namespace korvane
