#pragma once
// The window in the user's language: the program's catalogue (korvane_LANG,
// compiled into the resources), Qt's own (its standard buttons and dialogs)
// and the core's texts through the core's translator. English, the texts in
// the code, stays when the locale is C or POSIX or no catalogue matches.

#include <QLocale>
#include <QString>

namespace korvane::ui {

// Installs the catalogues for locale, replacing those installed before, and
// returns the language loaded ("de", "sv"), or an empty text for English.
QString InstallTranslations(const QLocale& locale);

// The locale the user's environment asks for; C under LC_ALL=C even when
// LANGUAGE names a language (as gettext does).
QLocale UserLocale();

// The language of the catalogue installed, empty for English; the help
// window shows its pages in it where they are translated.
QString CurrentLanguage();

}  // namespace korvane::ui
