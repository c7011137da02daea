/*
 * Holds the installed Translator and fills "%1".."%9" marks. fill builds a new string from the
 * template alone, so an argument's own text is never read for marks. lossLine converts the
 * template to Windows-1252 before filling, while errorText converts Windows-1252 arguments to
 * UTF-8 where the template needs it.
 */
#include "model/translate.h"

#include <algorithm>
#include <atomic>

#include "model/cp1252.h"

namespace korvane {

namespace {
// Atomic because translate may run on several threads while setTranslator replaces it; nullptr
// means English.
std::atomic<Translator> gTranslator{nullptr};

// text with "%1" to "%9" replaced by put(argument) in one pass.
template <typename Put>
std::string fill(const std::string& text, std::initializer_list<std::string> arguments, Put put) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A character below '1' wraps to a huge size_t, so it, a trailing '%' and a mark past the
        // arguments are copied as they stand. Example: "%2 of %1" with {"3","7"} gives "7 of 3",
        // and "%3" with two arguments stays "%3".
        const size_t n = i + 1 < text.size() && text[i] == '%'
                             ? static_cast<size_t>(text[i + 1] - '1')
                             : arguments.size();
        if (n < arguments.size()) {
            result += put(arguments.begin()[n]);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A value of a draft as it stands beside a text that is plain ASCII or not.
std::string valueBeside(const std::string& value, bool besideAscii) {
    // Example: beside "Échec : %1", a lone byte 0xE9 is not UTF-8 and becomes C3 A9. Beside plain
    // ASCII it stays one byte.
    return besideAscii || IsValidUtf8(value) ? value : Cp1252ToUtf8(value);
}
}  // namespace

void setTranslator(Translator translator) {
    gTranslator.store(translator);
}

std::string translate(const char* context, const char* source) {
    if (const Translator translator = gTranslator.load()) {
        std::string text = translator(context, source);
        // An empty translation keeps the English source.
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
    return fill(text, arguments, [](const std::string& argument) { return argument; });
}

std::string lossLine(const std::string& translated, std::initializer_list<std::string> arguments) {
    return withArguments(Utf8ToCp1252(translated), arguments);
}

std::string errorValue(const std::string& value, const std::string& translated) {
    return valueBeside(value, isAscii(translated));
}

std::string errorText(const std::string& translated, std::initializer_list<std::string> arguments) {
    const bool ascii = isAscii(translated);
    return fill(translated, arguments,
                [ascii](const std::string& argument) { return valueBeside(argument, ascii); });
}

}  // namespace korvane

namespace korvane {
std::string translateMarked(const char* context, const char* source) {
    return translate(context, source);
}
}  // namespace korvane
