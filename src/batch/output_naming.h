#pragma once
// The checks every output file passes before it is written: the directory
// exists, the user may name the file, and an existing file is replaced only
// when the user agrees and it can be replaced.

#include <string>

#include "batch/batch_questions.h"
#include "model/host.h"

namespace korvane {

// path: the proposed output path. True: write the file at path (which holds
// the user's name when they chose another one, or the stored letter case of
// the existing file it replaces). False: write nothing for this file; every
// message has been shown and path is unchanged.
//
// The existing file is not deleted here: writers write a temporary file and
// rename it over the target only on success, so the old file stays whole
// until the new one is complete. What is checked instead is that the old file
// could be replaced: one that grants no one the right to write it is refused.
bool CheckOutputFile(std::string& path, const Options& options, BatchQuestions& questions);

}  // namespace korvane
