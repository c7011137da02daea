#pragma once
// The core's texts in the user's language. The core has no translator of its
// own: the program around it installs one (the window Qt's, korvane-convert
// its catalogue reader) and every text a user sees goes through translate().
// Without a translator, and for a text the catalogue lacks, the English text
// is returned unchanged.
//
// The context names the group a text belongs to in the catalogues (the .ts
// files); lupdate finds the calls by the name translate and its two string
// literals, so both arguments must be literals at the call.

#include <initializer_list>
#include <string>

namespace korvane {

// Returns the translation of source in context, or an empty text to keep
// source. Called from several threads at once.
using Translator = std::string (*)(const char* context, const char* source);

void setTranslator(Translator translator);

// The text in the user's language (UTF-8).
std::string translate(const char* context, const char* source);

// "%1" in text replaced by argument (once; the texts carry one at most).
std::string withArgument(std::string text, const std::string& argument);

// "%1" to "%9" in text replaced by the arguments in one pass, so a
// translation may put them in any order and no argument's own text is read
// for a mark.
std::string withArguments(const std::string& text, std::initializer_list<std::string> arguments);

}  // namespace korvane

// Marks a literal for the catalogues where it is not translated at once (a
// table, a constant); translateMarked() translates it where it is shown.
// lupdate knows the mark as an alias of QT_TRANSLATE_NOOP.
#define KORVANE_TRANSLATE_NOOP(context, source) source

namespace korvane {
std::string translateMarked(const char* context, const char* source);
}  // namespace korvane
