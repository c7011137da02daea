// Qt's standard button texts that Korvane's message boxes and dialogs show,
// marked for the program's catalogues. Qt 6 ships no Swedish catalogue of
// its own (only the one of Qt 4, whose buttons had another context), so
// without these the Swedish boxes would say "&Yes" and "Cancel". Where Qt's
// catalogue has a text it is asked first and wins.

#include <QtGlobal>

namespace {

[[maybe_unused]] const char* const kStandardButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),   QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Help"), QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"), QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
};

}  // namespace
