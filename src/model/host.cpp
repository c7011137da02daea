#include "model/host.h"

namespace korvane {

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

MsgResult SilentQuestions::messageBox(const MessageBox& box) {
    return DefaultAnswer(box.buttons);
}

std::optional<int> SilentQuestions::chooseDraft(const std::string&,
                                                const std::vector<std::string>&) {
    return 1;
}

DescriptionAnswer SilentQuestions::editDescription(const std::string&, const std::string&) {
    return DescriptionAnswer{};
}

PaletteFixAnswer SilentQuestions::askPaletteFix(const ColorData&, const ColorData&) {
    return PaletteFixAnswer{};
}

Host::Host() : questions_(&silent_) {}

Host::Host(Questions& questions, StatusSink* status) : questions_(&questions), status_(status) {}

void Host::ShowStatus(const std::string& text) {
    if (!status_) return;
    status_->show(text.empty() ? StatusText : text + " -- " + StatusText);
}

}  // namespace korvane
