#pragma once
// The per-user settings store on QSettings: organisation and application
// "Korvanex", the sections as groups, every value as text.

#include <QSettings>

#include "batch/settings.h"

namespace korvane::ui {

class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    std::string read(const std::string& section, const std::string& key,
                     const std::string& defaultText) override;
    void write(const std::string& section, const std::string& key,
               const std::string& text) override;
    // Writes pending values to disk.
    void sync() { settings_.sync(); }

  private:
    QSettings settings_;
};

}  // namespace korvane::ui
