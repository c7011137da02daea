#pragma once
// The output folders of one run of korvane-convert (-r -o): each subfolder
// below the output folder is created when its first draft is written. A
// folder that the run found or created and that is gone later was removed
// by the user during the run: it is not created again. Safe to use from
// several threads.

#include <mutex>
#include <set>
#include <string>

namespace korvane {

class OutputFolders {
  public:
    // Makes folder (and the folders above it) exist. "" on success, else why not.
    std::string ensure(const std::string& folder);

  private:
    std::mutex mutex_;
    std::set<std::string> known_;  // folders seen or created by this run
};

}  // namespace korvane
