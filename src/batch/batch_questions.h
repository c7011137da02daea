#pragma once
// The questions of the conversion batch, on top of the readers' and writers'
// own: the open-file dialogs, the output filename dialog and the two
// Patternland companion-file dialogs. The window answers them with modal
// dialogs, korvane-convert from its flags, the tests from scripts.

#include <string>
#include <vector>

#include "model/host.h"

namespace korvane {

class OutputFilenameModel;
class CompanionDialogModel;

// An open-file dialog: title, filter (description and pattern pairs separated
// by "|"), default extension, preset file name, several files or one.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string defaultExt;
    std::string fileName;
    std::string directory;  // where the dialog opens without a file name; "" the last one used
    bool multiSelect = false;
};

struct FileDialogAnswer {
    enum class Outcome {
        Chosen,        // paths holds the chosen full paths
        Canceled,      // the user cancelled
        NamesTooLong,  // the chosen names do not fit what the dialog can return
        Failed,        // any other failure of the dialog
    };
    Outcome outcome = Outcome::Canceled;
    std::vector<std::string> paths;
};

class BatchQuestions : public Questions {
  public:
    // Runs an open-file dialog.
    virtual FileDialogAnswer chooseFiles(const FileDialogRequest& request) = 0;
    // Shows the output filename dialog over the model and returns when it
    // hides (after the model's ok() returned true, or after cancel()).
    virtual void askOutputFilename(OutputFilenameModel& dialog) = 0;
    // Shows the Patternland files dialog (warp or weft, palette, title) and
    // returns when it hides.
    virtual void confirmPat5(CompanionDialogModel& dialog) = 0;
    // Shows the title-file dialog of a weaving file and returns when it hides.
    virtual void confirmPTL(CompanionDialogModel& dialog) = 0;
    // True once the user ended the batch from a question (which then got its
    // cancelling answer): the entry asked about is not converted and stays in
    // the list, and the batch ends at once.
    virtual bool batchStopped() const { return false; }
};

}  // namespace korvane
