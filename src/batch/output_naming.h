#pragma once
// The checks every output file passes before it is written: the directory
// exists, the user may name the file, and an existing file is replaced only
// when the user agrees and it can be replaced.

#include <string>

#include "batch/batch_questions.h"
#include "model/host.h"

namespace korvane {

// path: the proposed output path. True: write the file at path (which holds
// the user's name when they chose another one). False: write nothing for
// this file; every message has been shown and path is unchanged. An existing
// file is an ordinary file of exactly that name, hidden or not: in another
// letter case it is another file.
//
// The existing file is not deleted here: writers write a temporary file and
// rename it over the target only on success, so the old file stays whole
// until the new one is complete. What is checked instead is that the old file
// could be replaced: one that grants no one the right to write it is refused.
bool CheckOutputFile(std::string& path, const Options& options, BatchQuestions& questions);

// The file at an approved output path, noted before its writer runs. Some
// writers write nothing for a draft that lacks their part (a palette file for
// a draft without palette); the earlier file was to be replaced all the same,
// so after such a writer succeeded it is deleted.
class OutputReplacement {
  public:
    explicit OutputReplacement(std::string path);
    // After the writer succeeded: true when it wrote the file, else the
    // earlier file, if any, is deleted.
    bool finish();

  private:
    std::string path_;
    bool existed_ = false;
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
};

}  // namespace korvane
