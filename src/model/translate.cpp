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

std::string withArguments(const std::string& text, std::initializer_list<std::string> arguments) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t n = i + 1 < text.size() && text[i] == '%'
                             ? static_cast<size_t>(text[i + 1] - '1')
                             : arguments.size();
        if (n < arguments.size()) {
            result += arguments.begin()[n];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace korvane

namespace korvane {
std::string translateMarked(const char* context, const char* source) {
    return translate(context, source);
}
}  // namespace korvane
