/*
 * Models the dialog that confirms companion files for a Patternland input. The Pat5 kind has three
 * rows (the other half of a warp/weft pair, the palette and the title), and the PTL kind has one
 * title row. The expected order is: construct, SetupForm fills the rows from files found beside
 * the input, activate, then check, text, focus and browse calls edit the rows under the four
 * rules, and the dialog ends with ok() or cancel(). ok() checks that the ticked names exist and
 * copies them into the str*Name fields, and cancel() clears those fields. File dialogs and
 * warnings go out through BatchQuestions.
 */
#include "batch/companion_dialog_model.h"

#include "formats/companion_files.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/path_helpers.h"

// The four rules that keep a row's check box, name box and placeholder
// together:
//  1. Whenever a check box changes state, the placeholder gives way to an
//     empty box and an empty box gets the placeholder back; the name box is
//     enabled exactly when the row is ticked, and a visible dialog moves the
//     focus into an enabled name box.
//  2. Each activation enables exactly the name boxes of ticked rows and
//     clears boolCanceled.
//  3. Whenever a control or the dialog receives the focus, every other row
//     whose name box is empty loses its tick.
//  4. A name box receiving the focus selects its whole text.

namespace korvane {

namespace {

// Row indices into rows_. The Pat5 constants are valid only for the three-row dialog, and
// kPTLTitleRow only for the one-row dialog.
constexpr int kPat5CompanionRow = 0;
constexpr int kPat5PaletteRow = 1;
constexpr int kPat5TitleRow = 2;
constexpr int kPTLTitleRow = 0;

struct BrowseKind {
    const char* kind;
    const char* filter;
};

// The open-file dialog of each kind; it can return names of up to 2096 characters.
constexpr BrowseKind kBrowseKinds[] = {
    {"PWA",
     KORVANE_TRANSLATE_NOOP("Batch", "Patternland 5.x Warp (*.PWA)|*.PWA|All Files (*.*)|*.*")},
    {"PWE",
     KORVANE_TRANSLATE_NOOP("Batch", "Patternland 5.x Weft (*.PWE)|*.PWE|All Files (*.*)|*.*")},
    {"PCL", KORVANE_TRANSLATE_NOOP(
                "Batch", "Patternland 5.x Color Palette (*.PCL)|*.PCL|All Files (*.*)|*.*")},
    {"PTL", KORVANE_TRANSLATE_NOOP(
                "Batch", "Patternland 5.x Weaving Title (*.PTL)|*.PTL|All Files (*.*)|*.*")},
};

CompanionRow makeRow(const std::string& kind, const std::string& caption) {
    CompanionRow row;
    row.kind = kind;
    row.caption = caption;
    return row;
}

}  // namespace

CompanionDialogModel::CompanionDialogModel(CompanionDialogKind kind, Options& options,
                                           BatchQuestions& questions)
    : kind_(kind), options_(options), questions_(questions) {
    if (kind_ == CompanionDialogKind::Pat5) {
        // The first row starts with no kind. SetupForm sets it to PWE or PWA from the input's
        // extension; for any other extension it stays kind-less, is never searched and shows the
        // placeholder.
        rows_.push_back(makeRow("", ""));
        rows_.push_back(makeRow("PCL", translate("Batch", "&Color: ")));
        rows_.push_back(makeRow("PTL", translate("Batch", "&Title: ")));
    } else {
        rows_.push_back(makeRow("PTL", translate("Batch", "&Title: ")));
    }
}

std::string CompanionDialogModel::caption() const {
    return kind_ == CompanionDialogKind::Pat5 ? translate("Batch", "Confirm Patternland Files")
                                              : translate("Batch", "Confirm Weaving Title File");
}

std::string CompanionDialogModel::message1() const {
    return kind_ == CompanionDialogKind::Pat5
               ? translate("Batch",
                           "Patternland can save the warp, weft, color palette and weaving title "
                           "information in separate files.  ")
               : translate("Batch", "Patternland saves the weaving title as separate file.  ");
}

int CompanionDialogModel::helpContext() const {
    return kind_ == CompanionDialogKind::Pat5 ? help::kConfirmPat5 : help::kConfirmPTL;
}

void CompanionDialogModel::SetupForm(const std::string& strFile) {
    const std::string dir = GetFilePath(strFile);
    const std::string fileName = GetFileName(strFile);
    const std::string base = GetBaseName(fileName);
    const std::string upperName = toUpperAscii(fileName);
    // Kept so that browsing a row with no folder in its text opens beside the input.
    inputDir_ = dir;

    if (kind_ == CompanionDialogKind::Pat5) {
        message2_ = withArgument(translate("Batch",
                                           "Korvane has found the following files that appear "
                                           "to go with %1. Please confirm that you want these "
                                           "files used while converting."),
                                 upperName);
        strInputExt_ = toUpperAscii(GetFileExt(fileName));
        CompanionRow& first = rows_[kPat5CompanionRow];
        // The input fills its own name field here. The first row then looks for the other half, so
        // a PWA input searches for a PWE of the same base name.
        if (strInputExt_ == "PWA") {
            strPWAName = strFile;
            first.kind = "PWE";
            first.caption = translate("Batch", "&Weft");
        } else if (strInputExt_ == "PWE") {
            strPWEName = strFile;
            first.kind = "PWA";
            first.caption = translate("Batch", "&Warp");
        }
    } else {
        message2_ = withArgument(translate("Batch",
                                           "Korvane has found the following title file that "
                                           "appears to go with %1. Please confirm that you want "
                                           "to use this file while converting."),
                                 upperName);
    }

    for (int i = 0; i < rowCount(); ++i) {
        CompanionRow& row = rows_[static_cast<size_t>(i)];
        // A found file is ticked through setChecked, which keeps the text because it is neither
        // the placeholder nor empty. A row with nothing found keeps the placeholder and stays
        // unticked.
        const std::string found = row.kind.empty() ? "" : FindCompanion(dir, base, row.kind);
        if (found.empty()) {
            row.text = kPlaceholder;
        } else {
            row.text = found;
            setChecked(i, true);
        }
    }
}

// Returns "" when the row is unticked or still shows the placeholder, so callers need only test
// for empty.
std::string CompanionDialogModel::tickedText(int index) const {
    const CompanionRow& r = row(index);
    return r.checked && r.text != kPlaceholder ? r.text : "";
}

void CompanionDialogModel::AssignFiles() {
    if (kind_ == CompanionDialogKind::PTL) {
        strPTLName = tickedText(kPTLTitleRow);
        return;
    }
    const std::string companion = tickedText(kPat5CompanionRow);
    // Only the other half of the pair is written here. The input's own field, set in SetupForm, is
    // kept.
    if (strInputExt_ == "PWA") strPWEName = companion;
    if (strInputExt_ == "PWE") strPWAName = companion;
    strPCLName = tickedText(kPat5PaletteRow);
    strPTLName = tickedText(kPat5TitleRow);
}

void CompanionDialogModel::setChecked(int index, bool checked) {
    CompanionRow& r = rows_.at(static_cast<size_t>(index));
    // Returns early when the state does not change, so the placeholder is swapped only on a real
    // change of tick.
    if (r.checked == checked) return;
    r.checked = checked;
    // Swaps the placeholder for an empty box and an empty box for the placeholder. Any real file
    // name is left as it is.
    if (r.text == kPlaceholder)
        r.text.clear();
    else if (r.text.empty())
        r.text = kPlaceholder;
    r.enabled = r.checked;
    if (visible_ && r.enabled) focus(CompanionControl::RowText, index);
}

void CompanionDialogModel::setText(int index, const std::string& text) {
    rows_.at(static_cast<size_t>(index)).text = text;
    // Typing replaces the selection, so the whole-text selection no longer holds.
    wholeTextSelected_ = false;
}

void CompanionDialogModel::activate() {
    visible_ = true;
    for (CompanionRow& r : rows_) r.enabled = r.checked;
    boolCanceled = false;
}

void CompanionDialogModel::focus(CompanionControl control, int index) {
    const bool inRow = control == CompanionControl::RowCheck ||
                       control == CompanionControl::RowText ||
                       control == CompanionControl::RowBrowse;
    // Focus outside any row uses owner -1, which makes every row with an empty name box lose its
    // tick.
    const int owner = inRow ? index : -1;
    leaveRowsOtherThan(owner);
    focusedControl_ = control;
    focusedRow_ = owner;
    wholeTextSelected_ = control == CompanionControl::RowText;
}

void CompanionDialogModel::leaveRowsOtherThan(int index) {
    // Unticking an empty row also puts the placeholder back, through the swap in setChecked.
    for (int i = 0; i < rowCount(); ++i)
        if (i != index && rows_[static_cast<size_t>(i)].text.empty()) setChecked(i, false);
}

void CompanionDialogModel::warn(const std::string& text, int helpContext) {
    MessageBox box;
    box.text = text;
    box.title = kApplicationTitle;
    box.icon = MsgIcon::Warning;
    box.helpContext = helpContext;
    questions_.messageBox(box);
}

std::string CompanionDialogModel::browseCompanionFile(const std::string& kind,
                                                      const std::string& name) {
    FileDialogRequest request;
    // A row without a file ("No matching file found", or emptied) browses
    // in the input's folder.
    if (GetFilePath(name).empty())
        request.directory = inputDir_;
    else
        request.fileName = name;
    request.defaultExt = kind;
    const std::string upperKind = toUpperAscii(kind);
    request.title = withArgument(translate("Batch", "Select %1 file"), upperKind);
    // The filter comes from the kind's entry in kBrowseKinds. A kind not in the table leaves the
    // filter empty.
    for (const BrowseKind& k : kBrowseKinds)
        if (upperKind == k.kind) request.filter = translateMarked("Batch", k.filter);

    const FileDialogAnswer answer = questions_.chooseFiles(request);
    switch (answer.outcome) {
        case FileDialogAnswer::Outcome::Chosen:
            break;
        case FileDialogAnswer::Outcome::Canceled:
            // Cancelling, or a dialog error after its warning, returns the old text unchanged, so
            // the row keeps its file.
            return name;
        case FileDialogAnswer::Outcome::NamesTooLong:
            warn(translate("Batch",
                           "Error: Korvane cannot load a file from a directory where the path & "
                           "filename are over 2000 characters long. "),
                 help::kPathTooLong);
            return name;
        case FileDialogAnswer::Outcome::Failed:
            warn(translate("Batch",
                           "Error: An unknown error occoured while trying to select the file."),
                 help::kUnknownDialogError);
            return name;
    }
    if (answer.paths.empty()) return name;
    const std::string& chosen = answer.paths.front();
    // The extension is compared without case, so "a.pcl" passes for PCL. A wrong type warns and
    // returns "", which browse() turns into an unticked row with the placeholder.
    if (!equalsNoCase(GetFileExt(GetFileName(chosen)), upperKind)) {
        warn(withArgument(translate("Batch", "You must select a %1 file."), upperKind), 0);
        return "";
    }
    return chosen;
}

void CompanionDialogModel::browse(int index) {
    // Ticking first enables the row and clears the placeholder before the dialog opens.
    if (!row(index).checked) setChecked(index, true);
    const CompanionRow& r = row(index);
    const std::string result = browseCompanionFile(r.kind, r.text);
    rows_[static_cast<size_t>(index)].text = result;
    // An empty result unticks the row, and setChecked then restores the placeholder.
    if (result.empty()) setChecked(index, false);
}

bool CompanionDialogModel::ok() {
    // The don't-ask choice is stored before the files are checked, so it is kept even when ok()
    // returns false.
    if (kind_ == CompanionDialogKind::Pat5)
        options_.PromptForPat5Files = !dontAsk_;
    else
        options_.PromptforPTL = !dontAsk_;

    // Stops at the first ticked name that does not exist: it warns, moves the focus into that row
    // and returns false. The dialog then stays open and no name field is assigned.
    for (int i = 0; i < rowCount(); ++i) {
        const std::string name = tickedText(i);
        if (name.empty() || FileExists(name)) continue;
        MessageBox box;
        box.text = withArgument(translate("Batch",
                                          "\"%1\" does not exist or cannot be opened.\rPlease "
                                          "select a different file."),
                                name);
        box.title = translate("Batch", "File not found");
        box.icon = MsgIcon::Warning;
        questions_.messageBox(box);
        focus(CompanionControl::RowText, i);
        return false;
    }
    AssignFiles();
    visible_ = false;
    hidden_ = true;
    return true;
}

void CompanionDialogModel::cancel() {
    // Clears all four names, including the input's own name that SetupForm set.
    boolCanceled = true;
    strPWAName.clear();
    strPWEName.clear();
    strPCLName.clear();
    strPTLName.clear();
    visible_ = false;
    hidden_ = true;
}

}  // namespace korvane
