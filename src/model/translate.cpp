#include "model/translate.h"

#include <atomic>

namespace korvane {

namespace {
std::atomic<Translator> gTranslator{nullptr};
}  // namespace

void setTranslator(Translator translator) {
    gTranslator.store(translator);
}

std::string translate(const char* context, const char* source) {
    if (const Translator translator = gTranslator.load()) {
        std::string text = translator(context, source);
        if (!text.empty()) return text;
    }
    return source;
}

std::string withArgument(std::string text, const std::string& argument) {
    const auto at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

}  // namespace korvane

namespace korvane {
std::string translateMarked(const char* context, const char* source) {
    return translate(context, source);
}
}  // namespace korvane
