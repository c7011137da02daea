#pragma once
// What Korvane remembers between runs: the main window's placement, the look
// of the job list and the eight options, as text values in two sections,
// "Window" and "Options", of a per-user store. Everything is read once when
// the window loads and written once when it unloads.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "model/host.h"

namespace korvane {

inline constexpr const char* kSettingsApplication = "Korvanex";
inline constexpr const char* kWindowSection = "Window";
inline constexpr const char* kOptionsSection = "Options";

// Text values by section and key.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when the key is missing.
    virtual std::string read(const std::string& section, const std::string& key,
                             const std::string& defaultText) = 0;
    // Creates the section and the key as needed.
    virtual void write(const std::string& section, const std::string& key,
                       const std::string& text) = 0;
};

// A store held in memory.
class MemorySettingsStore : public SettingsStore {
  public:
    std::string read(const std::string& section, const std::string& key,
                     const std::string& defaultText) override;
    void write(const std::string& section, const std::string& key,
               const std::string& text) override;
    const std::map<std::pair<std::string, std::string>, std::string>& values() const {
        return values_;
    }

  private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

// The preview pane's zoom: the picture fitted to the pane, or a cell size in
// pixels from kPreviewMinCell to kPreviewMaxCell.
inline constexpr int kPreviewFit = 0;
inline constexpr int kPreviewMinCell = 2;
inline constexpr int kPreviewMaxCell = 32;

// The "Window" values: placement and column widths in twips, the list's view
// mode (0 icons, 1 small icons, 2 list, 3 details) and sort order (0
// ascending, 1 descending), and the preview pane: shown or hidden, its width
// in twips and its zoom ("Fit" or a cell size).
struct WindowSettings {
    double Top = 240;
    double Left = 240;
    double Height = 4500;
    double Width = 6500;
    int ListView = 3;
    int ListSortOrd = 0;
    double ListCol1W = 2000;
    double ListCol2W = 1200;
    double ListCol3W = 2000;
    double ListCol4W = 2000;
    bool PreviewShown = true;
    double PreviewWidth = 3600;
    int PreviewZoom = kPreviewFit;
};

// Reads the window values in their order: placement, view mode, sort order,
// column widths, then the preview pane. A view mode or sort order that is none of its texts leaves
// the value in window as it was; a number that cannot be read gives its
// default, and so does a zoom that is neither "Fit" nor a cell size in range.
void ReadWindowSettings(SettingsStore& store, WindowSettings& window);
// Reads the eight options, DefOutFormat first, then WifReadCompat and
// WifWriteCompat, into options.
void ReadOptions(SettingsStore& store, Options& options);

// Writes the window values; a minimised window keeps its stored placement.
void WriteWindowSettings(SettingsStore& store, const WindowSettings& window, bool minimised);
// Writes the eight options, then WifReadCompat and WifWriteCompat.
void WriteOptions(SettingsStore& store, const Options& options);

// Text forms of the stored values.
std::string BooleanText(bool value);  // "True" or "False"
// "True" or "False" in any letter case, or a number (0 false, else true).
std::optional<bool> ParseBoolean(const std::string& text);
std::string NumberText(double value);  // shortest decimal text, "." as the decimal point
std::optional<double> ParseNumber(const std::string& text);

}  // namespace korvane
