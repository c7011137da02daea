/*
 * Connects a draft to its Host and applies the record's text limits.
 */
#include "model/draft.h"

namespace korvane {

// ownHost_ is declared before host_, so it exists when its address is taken. Host cannot be
// copied, so neither can WV_File.
WV_File::WV_File() : host_(&ownHost_) {}

WV_File::WV_File(Host& host) : host_(&host) {}

std::string textBeforeNul(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

void WV_File::setDescription(const std::string& text) {
    description = textBeforeNul(text).substr(0, kMaxDescription);
}

void WV_File::setNotes(const std::string& text) {
    notes = textBeforeNul(text).substr(0, kMaxNotes);
}

void WV_File::setError(int32_t number, const std::string& text) {
    errorNumber = number;
    errorString = text;
}

}  // namespace korvane
