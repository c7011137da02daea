#pragma once
// The checks every output file passes before it is written: the directory
// exists, the user may name the file, and an existing file is replaced only
// when the user agrees and it can be replaced.

#include <string>
#include <vector>

#include "batch/batch_questions.h"
#include "model/host.h"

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
bool CheckOutputFile(std::string& path, const Options& options, BatchQuestions& questions);

// The file at an approved output path, noted before its writer runs. Some
// writers write nothing for a draft that lacks their part (a palette file for
// a draft without palette); the earlier file was to be replaced all the same,
// so after such a writer succeeded it is deleted.
//
// A member of a set of files that are read together by name is found in any
// letter case; with otherCases, the old files whose names differ from path's
// only in letter case are deleted too once the writer succeeded, so that no
// old member is taken for the new one. The files the draft was read from
// (keep) are never deleted so.
class OutputReplacement {
  public:
    explicit OutputReplacement(std::string path, bool otherCases = false,
                               const std::vector<std::string>& keep = {});
    // After the writer succeeded: true when it wrote the file, else the
    // earlier file, if any, is deleted.
    bool finish();

  private:
    std::string path_;
    std::vector<std::string> otherCases_;
    bool existed_ = false;
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
};

}  // namespace korvane
