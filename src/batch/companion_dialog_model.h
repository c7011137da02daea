#pragma once
// The Patternland companion-file dialogs without their windows. The files
// dialog confirms the warp or weft file, the palette and the title that go
// with a .PWA or .PWE input; the title-file dialog confirms the title of a
// .PWV input. Each row is a check box, a name box and a browse button, kept
// consistent by four rules (see the .cpp). The window shows the model and
// forwards what the user does; the driver reads the members afterwards.

#include <string>
#include <vector>

#include "batch/batch_questions.h"
#include "batch/help_contexts.h"
#include "model/host.h"
#include "model/translate.h"

namespace korvane {

enum class CompanionDialogKind {
    Pat5,  // warp or weft, palette and title of a .PWA or .PWE input
    PTL,   // title of a .PWV input
};

// One file row.
struct CompanionRow {
    std::string kind;     // the extension browsed for: "PWA", "PWE", "PCL" or "PTL"
    std::string caption;  // the check box's caption
    std::string text;     // the name box
    bool checked = false;
    bool enabled = true;  // the name box
};

// The controls that can receive the focus. The row's check box, name box and
// browse button belong to their row; the others to none.
enum class CompanionControl { Dialog, RowCheck, RowText, RowBrowse, DontAsk, OK, Cancel, Help };

class CompanionDialogModel {
  public:
    static constexpr const char* kPlaceholder =
        KORVANE_TRANSLATE_NOOP("Batch", "No matching file found");
    static constexpr const char* kDontAskCaption =
        KORVANE_TRANSLATE_NOOP("Batch", "&Don't show this dialog again.");

    CompanionDialogModel(CompanionDialogKind kind, Options& options, BatchQuestions& questions);

    CompanionDialogKind kind() const { return kind_; }
    std::string caption() const;
    std::string message1() const;
    const std::string& message2() const { return message2_; }
    int helpContext() const;

    // Fills the message, the rows and the input's own member for the input
    // file strFile. Called once, before the dialog is shown.
    void SetupForm(const std::string& strFile);
    // Copies the ticked rows into the members.
    void AssignFiles();

    int rowCount() const { return static_cast<int>(rows_.size()); }
    const CompanionRow& row(int index) const { return rows_.at(static_cast<size_t>(index)); }

    // The check box of a row changes state, by the user or by the dialog.
    void setChecked(int index, bool checked);
    // The user edits a name box.
    void setText(int index, const std::string& text);
    bool dontAsk() const { return dontAsk_; }
    void setDontAsk(bool value) { dontAsk_ = value; }

    // The dialog is shown or becomes active again.
    void activate();
    // A control, or the dialog itself (row -1 for controls of no row),
    // receives the focus.
    void focus(CompanionControl control, int index = -1);
    CompanionControl focusedControl() const { return focusedControl_; }
    int focusedRow() const { return focusedRow_; }
    // True while the focused name box has its whole text selected.
    bool wholeTextSelected() const { return wholeTextSelected_; }

    // The browse button of a row: asks for a file of the row's kind.
    void browse(int index);
    // OK: writes the option, checks the ticked rows, assigns and hides (true);
    // stays open (false) when a ticked row names a missing file.
    bool ok();
    // Cancel: every member "" and boolCanceled, then hides.
    void cancel();

    bool visible() const { return visible_; }
    bool hidden() const { return hidden_; }

    // The result, read by the driver.
    std::string strPWAName;
    std::string strPWEName;
    std::string strPCLName;
    std::string strPTLName;
    bool boolCanceled = false;

  private:
    // The other rows lose their tick when their name box is empty.
    void leaveRowsOtherThan(int index);
    std::string browseCompanionFile(const std::string& kind, const std::string& name);
    void warn(const std::string& text, int helpContext);
    std::string tickedText(int index) const;

    CompanionDialogKind kind_;
    Options& options_;
    BatchQuestions& questions_;
    std::vector<CompanionRow> rows_;
    std::string strInputExt_;
    std::string inputDir_;  // the input's folder, where browsing starts
    std::string message2_;
    bool dontAsk_ = false;
    bool visible_ = false;
    bool hidden_ = false;
    CompanionControl focusedControl_ = CompanionControl::Dialog;
    int focusedRow_ = -1;
    bool wholeTextSelected_ = false;
};

}  // namespace korvane
