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

// A line of a draft's losses. Losses are draft texts, Windows-1252 like the
// texts of the file they quote: the translated text (UTF-8) is turned into
// Windows-1252 (what the code page lacks becomes "?"), then its marks are
// replaced by the arguments (numbers, texts of the draft) as withArguments()
// does.
std::string lossLine(const std::string& translated,
                     std::initializer_list<std::string> arguments = {});

// An error text: the arguments put into the translated text as
// withArguments() does. Error texts are UTF-8 (they carry file names), but a
// value quoted from a draft may be Windows-1252: beside a translation that is
// not plain ASCII such a value is turned into UTF-8 (errorValue), so that the
// whole text reads right. Beside plain ASCII, English, every argument is kept
// as it is.
std::string errorText(const std::string& translated, std::initializer_list<std::string> arguments);

// A value of a draft (UTF-8 or Windows-1252) to stand beside translated in an
// error text, as errorText() puts its arguments.
std::string errorValue(const std::string& value, const std::string& translated);

}  // namespace korvane

// Marks a literal for the catalogues where it is not translated at once (a
// table, a constant); translateMarked() translates it where it is shown.
// lupdate knows the mark as an alias of QT_TRANSLATE_NOOP.
#define KORVANE_TRANSLATE_NOOP(context, source) source

namespace korvane {
std::string translateMarked(const char* context, const char* source);
}  // namespace korvane
