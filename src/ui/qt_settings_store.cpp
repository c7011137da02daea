/*
 * Implements the core's settings store on a native per-user QSettings, joining each section and
 * key into one slash-separated key and keeping every value as a string.
 */
#include "ui/qt_settings_store.h"

namespace korvane::ui {

namespace {

// "Options" and "PromptForPat5Files" give "Options/PromptForPat5Files", which QSettings reads as
// the key PromptForPat5Files in the group Options.
QString keyOf(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, QString(kSettingsApplication),
                QString(kSettingsApplication)) {}

std::string QtSettingsStore::read(const std::string& section, const std::string& key,
                                  const std::string& defaultText) {
    const QVariant value = settings_.value(keyOf(section, key));
    // Only a key never written gives an invalid variant and so the caller's default; a stored
    // empty text comes back empty.
    if (!value.isValid()) return defaultText;
    return value.toString().toStdString();
}

void QtSettingsStore::write(const std::string& section, const std::string& key,
                            const std::string& text) {
    settings_.setValue(keyOf(section, key), QString::fromStdString(text));
}

}  // namespace korvane::ui
