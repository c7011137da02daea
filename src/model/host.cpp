/*
 * Decides which answer a message box gives for Enter, for Escape, or when nobody answers.
 * SilentQuestions answers every box with its escape button, and a default-built Host uses it until
 * setQuestions installs others.
 */
#include "model/host.h"

namespace korvane {

bool ReadsAlike(const Options& a, const Options& b) {
    // Only the reading of WIF (and of .WIFW files at all) depends on an option.
    return a.WifReadCompat == b.WifReadCompat;
}

MsgResult DefaultAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        case MsgButtons::YesNo:
            return MsgResult::No;
        case MsgButtons::YesNoCancel:
            return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

namespace {

bool hasButton(MsgButtons buttons, MsgResult button) {
    switch (buttons) {
        case MsgButtons::Ok:
            return button == MsgResult::Ok;
        case MsgButtons::YesNo:
            return button == MsgResult::Yes || button == MsgResult::No;
        case MsgButtons::YesNoCancel:
            // YesNoCancel holds Yes, No and Cancel, so only Ok is foreign to it.
            return button != MsgResult::Ok;
    }
    return false;
}

}  // namespace

MsgResult DefaultButton(const MessageBox& box) {
    if (box.defaultButton && hasButton(box.buttons, *box.defaultButton)) return *box.defaultButton;
    // An unset or foreign default falls back to the box's first button: Ok for an Ok box,
    // otherwise Yes. Example: YesNo with defaultButton Cancel gives Yes.
    return box.buttons == MsgButtons::Ok ? MsgResult::Ok : MsgResult::Yes;
}

MsgResult EscapeButton(const MessageBox& box) {
    if (box.escapeButton && hasButton(box.buttons, *box.escapeButton)) return *box.escapeButton;
    return DefaultAnswer(box.buttons);
}

MsgResult SilentQuestions::messageBox(const MessageBox& box) {
    return EscapeButton(box);
}

std::optional<int> SilentQuestions::chooseDraft(const std::string&,
                                                const std::vector<std::string>&) {
    return 1;
}

DescriptionAnswer SilentQuestions::editDescription(const std::string&, const std::string&) {
    // The default answer: canceled and dontShow set, text empty.
    return DescriptionAnswer{};
}

PaletteFixAnswer SilentQuestions::askPaletteFix(const ColorData&, const ColorData&) {
    return PaletteFixAnswer{};
}

// silent_ is declared before questions_, so the pointer refers to an already built member.
Host::Host() : questions_(&silent_) {}

Host::Host(Questions& questions, StatusSink* status) : questions_(&questions), status_(status) {}

void Host::ShowStatus(const std::string& text) {
    if (!status_) return;
    // Example: "Reading" with StatusText "Converting A.WV" shows "Reading -- Converting A.WV".
    // With no sink, nothing is shown.
    status_->show(text.empty() ? StatusText : text + " -- " + StatusText);
}

}  // namespace korvane
