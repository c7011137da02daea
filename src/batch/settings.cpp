/*
 * Converts the window placement, list look, preview pane and options between their structs and the
 * text values of a SettingsStore. Every read falls back to the value in a default-built Options or
 * WindowSettings: a missing key reads as the default's text, and text that does not parse gives
 * the default. Booleans are written as "True" or "False" and numbers as shortest decimal text.
 * Booleans and "Fit" are also read in any letter case and with surrounding blanks.
 * MemorySettingsStore keeps the values in a map keyed by section and key.
 */
#include "batch/settings.h"

#include <charconv>
#include <stdexcept>

#include "model/conversions.h"
#include "platform/dir_search.h"

namespace korvane {

namespace {

// Default-built values supply every fallback below.
const Options kDefaultOptions;
const WindowSettings kDefaultWindow;

double readNumber(SettingsStore& store, const char* key, double defaultValue) {
    const std::string text = store.read(kWindowSection, key, NumberText(defaultValue));
    // A missing key yields the default's text; text that does not parse gives the default itself.
    return ParseNumber(text).value_or(defaultValue);
}

// "0" .. "last" selects a mode; any other text keeps the current one.
void readChoice(SettingsStore& store, const char* key, int defaultValue, int last, int& value) {
    const std::string text = store.read(kWindowSection, key, std::to_string(defaultValue));
    // Only the exact texts "0" to "last" match, so " 2", or "4" with last 3, leaves value
    // unchanged; a missing key reads as the default and selects it.
    for (int i = 0; i <= last; ++i)
        if (text == std::to_string(i)) value = i;
}

bool readBoolean(SettingsStore& store, const char* section, const char* key, bool defaultValue) {
    const std::string text = store.read(section, key, BooleanText(defaultValue));
    // Unparsable text such as "maybe" falls back to the default.
    return ParseBoolean(text).value_or(defaultValue);
}

void writeBoolean(SettingsStore& store, const char* key, bool value) {
    store.write(kOptionsSection, key, BooleanText(value));
}

std::string trimmed(const std::string& text) {
    // Only spaces and tabs are trimmed.
    size_t b = 0;
    size_t e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    return text.substr(b, e - b);
}

std::string zoomText(int zoom) {
    // The fit setting is stored as the word "Fit", which readZoom accepts in any letter case.
    return zoom == kPreviewFit ? "Fit" : std::to_string(zoom);
}

int readZoom(SettingsStore& store, int defaultValue) {
    const std::string text = store.read(kWindowSection, "PreviewZoom", zoomText(defaultValue));
    if (equalsNoCase(trimmed(text), "Fit")) return kPreviewFit;
    const auto number = ParseNumber(text);
    // A cell size must be whole and within kPreviewMinCell to kPreviewMaxCell: "8" gives 8, while
    // "1", "40" or a fraction give the default.
    if (number && *number >= kPreviewMinCell && *number <= kPreviewMaxCell &&
        *number == static_cast<int>(*number))
        return static_cast<int>(*number);
    return defaultValue;
}

}  // namespace

std::string MemorySettingsStore::read(const std::string& section, const std::string& key,
                                      const std::string& defaultText) {
    const auto it = values_.find({section, key});
    // A missing section and key pair returns the caller's default text untouched.
    return it == values_.end() ? defaultText : it->second;
}

void MemorySettingsStore::write(const std::string& section, const std::string& key,
                                const std::string& text) {
    // Writing a key again replaces its earlier text.
    values_[{section, key}] = text;
}

std::string BooleanText(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> ParseBoolean(const std::string& text) {
    const std::string t = trimmed(text);
    if (equalsNoCase(t, "True")) return true;
    if (equalsNoCase(t, "False")) return false;
    // Numbers are read from the trimmed text: "0" is false and "1" is true.
    const auto number = ParseNumber(t);
    if (!number) return std::nullopt;
    return *number != 0;
}

std::string NumberText(double value) {
    char buf[64];
    // to_chars without a format gives the shortest text that reads back as the same double,
    // whatever the locale; for example, 4500 becomes "4500".
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::optional<double> ParseNumber(const std::string& text) {
    try {
        // Text that WholeNumber rejects with invalid_argument becomes no value; other exceptions
        // pass to the caller.
        return WholeNumber(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void ReadWindowSettings(SettingsStore& store, WindowSettings& window) {
    window.Top = readNumber(store, "Top", kDefaultWindow.Top);
    window.Left = readNumber(store, "Left", kDefaultWindow.Left);
    window.Height = readNumber(store, "Height", kDefaultWindow.Height);
    window.Width = readNumber(store, "Width", kDefaultWindow.Width);
    // The view mode takes 0 to 3; the sort order below takes only 0 or 1.
    readChoice(store, "ListView", kDefaultWindow.ListView, 3, window.ListView);
    readChoice(store, "ListSortOrd", kDefaultWindow.ListSortOrd, 1, window.ListSortOrd);
    window.ListCol1W = readNumber(store, "ListCol1W", kDefaultWindow.ListCol1W);
    window.ListCol2W = readNumber(store, "ListCol2W", kDefaultWindow.ListCol2W);
    window.ListCol3W = readNumber(store, "ListCol3W", kDefaultWindow.ListCol3W);
    window.ListCol4W = readNumber(store, "ListCol4W", kDefaultWindow.ListCol4W);
    window.PreviewShown =
        readBoolean(store, kWindowSection, "PreviewShown", kDefaultWindow.PreviewShown);
    window.PreviewWidth = readNumber(store, "PreviewWidth", kDefaultWindow.PreviewWidth);
    window.PreviewZoom = readZoom(store, kDefaultWindow.PreviewZoom);
}

void ReadOptions(SettingsStore& store, Options& options) {
    const std::string format =
        store.read(kOptionsSection, "DefOutFormat", std::to_string(kDefaultOptions.DefOutFormat));
    // The default is set first, so unparsable text or an overflow leaves it in place.
    options.DefOutFormat = kDefaultOptions.DefOutFormat;
    if (const auto number = ParseNumber(format)) {
        try {
            options.DefOutFormat = ToInt16(*number);
        } catch (const std::overflow_error&) {
            // out of range: the default stays
        }
    }
    // The output path is taken as stored, with no parsing or trimming.
    options.DefOutPath = store.read(kOptionsSection, "DefOutPath", kDefaultOptions.DefOutPath);
    options.PromptForOverwrite = readBoolean(store, kOptionsSection, "PromptForOverwrite",
                                             kDefaultOptions.PromptForOverwrite);
    options.PromptForFilename =
        readBoolean(store, kOptionsSection, "PromptForFilename", kDefaultOptions.PromptForFilename);
    options.PromptForPat5Files = readBoolean(store, kOptionsSection, "PromptForPat5Files",
                                             kDefaultOptions.PromptForPat5Files);
    options.PromptforPTL =
        readBoolean(store, kOptionsSection, "PromptforPTL", kDefaultOptions.PromptforPTL);
    options.PromptForDESDescription = readBoolean(store, kOptionsSection, "PromptForDESDescription",
                                                  kDefaultOptions.PromptForDESDescription);
    options.PromptForDESPaletteFix = readBoolean(store, kOptionsSection, "PromptForDESPaletteFix",
                                                 kDefaultOptions.PromptForDESPaletteFix);
    options.WifReadCompat =
        readBoolean(store, kOptionsSection, "WifReadCompat", kDefaultOptions.WifReadCompat);
    options.WifWriteCompat =
        readBoolean(store, kOptionsSection, "WifWriteCompat", kDefaultOptions.WifWriteCompat);
}

void WriteWindowSettings(SettingsStore& store, const WindowSettings& window, bool minimised) {
    if (!minimised) {
        store.write(kWindowSection, "Top", NumberText(window.Top));
        store.write(kWindowSection, "Left", NumberText(window.Left));
        store.write(kWindowSection, "Height", NumberText(window.Height));
        store.write(kWindowSection, "Width", NumberText(window.Width));
    }
    store.write(kWindowSection, "ListView", std::to_string(window.ListView));
    store.write(kWindowSection, "ListSortOrd", std::to_string(window.ListSortOrd));
    store.write(kWindowSection, "ListCol1W", NumberText(window.ListCol1W));
    store.write(kWindowSection, "ListCol2W", NumberText(window.ListCol2W));
    store.write(kWindowSection, "ListCol3W", NumberText(window.ListCol3W));
    store.write(kWindowSection, "ListCol4W", NumberText(window.ListCol4W));
    store.write(kWindowSection, "PreviewShown", BooleanText(window.PreviewShown));
    store.write(kWindowSection, "PreviewWidth", NumberText(window.PreviewWidth));
    // Written through zoomText so that a fitted preview reads back as kPreviewFit.
    store.write(kWindowSection, "PreviewZoom", zoomText(window.PreviewZoom));
}

void WriteOptions(SettingsStore& store, const Options& options) {
    store.write(kOptionsSection, "DefOutFormat", std::to_string(options.DefOutFormat));
    store.write(kOptionsSection, "DefOutPath", options.DefOutPath);
    writeBoolean(store, "PromptForFilename", options.PromptForFilename);
    writeBoolean(store, "PromptForOverwrite", options.PromptForOverwrite);
    writeBoolean(store, "PromptForPat5Files", options.PromptForPat5Files);
    writeBoolean(store, "PromptforPTL", options.PromptforPTL);
    writeBoolean(store, "PromptForDESDescription", options.PromptForDESDescription);
    writeBoolean(store, "PromptForDESPaletteFix", options.PromptForDESPaletteFix);
    writeBoolean(store, "WifReadCompat", options.WifReadCompat);
    writeBoolean(store, "WifWriteCompat", options.WifWriteCompat);
}

}  // namespace korvane
