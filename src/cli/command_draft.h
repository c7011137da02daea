#pragma once
// The draft of a one-file command (--dump, --info, --preview, --compare): read
// with its own questions, answered from the flags, and the options they set.

#include <ostream>
#include <string>

#include "cli/cli_questions.h"
#include "model/draft.h"
#include "model/host.h"

namespace korvane {

class CommandDraft {
  public:
    CommandDraft(const CliSettings& settings, std::ostream& err);
    CommandDraft(const CommandDraft&) = delete;
    CommandDraft& operator=(const CommandDraft&) = delete;

    // Reads file (made absolute); false when it failed, draft() says why.
    bool read(const std::string& file, bool withCompanions);
    // "PATH: why" on err, unless the user's draft choice was cancelled (the
    // question has said what to do then).
    void reportFailure(std::ostream& err) const;

    WV_File& draft() { return draft_; }
    const std::string& path() const { return path_; }

  private:
    CliQuestions questions_;
    Host host_;
    WV_File draft_;
    std::string path_;
};

}  // namespace korvane
