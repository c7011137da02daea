#pragma once
// The checks of a picture file written from drafts (a preview or a
// comparison), the same as those of a converted draft: never a file the run
// reads, never a device, FIFO or socket, never a file that cannot be
// replaced, and an existing file replaced only when the user said so.

#include <string>
#include <vector>

#include "platform/output_set.h"

namespace korvane {

// What becomes of an existing file of the picture's name.
enum class ExistingPicture {
    Refuse,   // not replaced: a failure
    Replace,  // replaced
    Keep,     // kept, and not a failure
};

struct PictureCheck {
    enum Verdict {
        Write,   // write the picture, placed as placement says
        Kept,    // nothing written, by the user's choice (message says so)
        Refused  // nothing written: a failure (message says why)
    };
    Verdict verdict = Write;
    Placement placement = Placement::New;
    std::string message;  // about the picture's file, to follow its name (user's language)
};

// path: the picture's file; reads: every file the run reads.
PictureCheck CheckPictureOutput(const std::string& path, const std::vector<std::string>& reads,
                                ExistingPicture existing);

}  // namespace korvane
