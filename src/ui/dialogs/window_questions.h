#pragma once
// The window's answers to the core's questions, each a dialog modal over the
// main window: message boxes through MessageBoxes, the "Add File" dialog,
// the draft choice, the DES description and palette questions, the output
// filename and the Patternland companion files.

#include <QString>
#include <memory>

#include "batch/batch_questions.h"

class QWidget;

namespace korvane::ui {

class StopOffer;

class WindowQuestions : public BatchQuestions {
  public:
    explicit WindowQuestions(QWidget* parent);
    ~WindowQuestions() override;

    // From beginBatch() to endBatch() every question asked here offers
    // "Stop Conversion" (boxes the window shows of its own, from About or
    // Preferences, do not); pressing it makes batchStopped() true. A DES
    // writer's question stopped so ends its write as cancelled.
    void beginBatch();
    void endBatch();
    bool batchStopped() const override { return stopped_; }

    MsgResult messageBox(const MessageBox& box) override;
    std::optional<int> chooseDraft(const std::string& message,
                                   const std::vector<std::string>& descriptions) override;
    DescriptionAnswer editDescription(const std::string& outputFileName,
                                      const std::string& description) override;
    PaletteFixAnswer askPaletteFix(const ColorData& entry1, const ColorData& entry16) override;

    FileDialogAnswer chooseFiles(const FileDialogRequest& request) override;
    void askOutputFilename(OutputFilenameModel& dialog) override;
    void confirmPat5(CompanionDialogModel& dialog) override;
    void confirmPTL(CompanionDialogModel& dialog) override;

  private:
    void throwIfStopped() const;
    // Stop offered for the question being asked; none outside a batch.
    std::unique_ptr<StopOffer> offerStop();

    QWidget* parent_;
    QString lastDirectory_;
    bool inBatch_ = false;
    bool stopped_ = false;
};

// The filter of the "Add File" dialog ("description|pattern;pattern|...")
// in Qt's form, each pattern in upper and lower case so that a file system
// that heeds letter case still shows lace.des for "*.DES".
QStringList QtNameFilters(const std::string& filter);

}  // namespace korvane::ui
