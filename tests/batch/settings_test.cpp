// The remembered settings: defaults, order of reading and writing, text forms.

#include "batch/settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "batch/job_list_commands.h"
#include "model/conversions.h"
#include "support/test_support.h"

using namespace korvane;

namespace {

// A store that records every read and write in order.
class RecordingStore : public MemorySettingsStore {
  public:
    // Each entry reads section/key=text. For a read, the text is the default the reader offered,
    // not what the store returned, so the log shows the defaults and their order.
    std::vector<std::string> reads, writes;
    std::string read(const std::string& section, const std::string& key,
                     const std::string& defaultText) override {
        // Logged before delegating, so entries follow the order of the calls even if the base
        // store calls back.
        reads.push_back(section + "/" + key + "=" + defaultText);
        return MemorySettingsStore::read(section, key, defaultText);
    }
    void write(const std::string& section, const std::string& key,
               const std::string& text) override {
        writes.push_back(section + "/" + key + "=" + text);
        MemorySettingsStore::write(section, key, text);
    }
};

using Lines = std::vector<std::string>;

}  // namespace

// An empty store makes every read fall back to its default. ListView and PromptForFilename are set
// beforehand to show that the defaults overwrite them. Options are read with PromptForOverwrite
// before PromptForFilename, the reverse of the order used when writing.
TEST(Settings, FirstRunReadsEveryDefaultInOrder) {
    RecordingStore store;
    WindowSettings window;
    window.ListView = 1;  // the list's initial view before the settings are read
    Options options;
    options.PromptForFilename = true;
    ReadWindowSettings(store, window);
    ReadOptions(store, options);
    EXPECT_EQ(store.reads, (Lines{"Window/Top=240",
                                  "Window/Left=240",
                                  "Window/Height=4500",
                                  "Window/Width=6500",
                                  "Window/ListView=3",
                                  "Window/ListSortOrd=0",
                                  "Window/ListCol1W=2000",
                                  "Window/ListCol2W=1200",
                                  "Window/ListCol3W=2000",
                                  "Window/ListCol4W=2000",
                                  "Window/PreviewShown=True",
                                  "Window/PreviewWidth=3600",
                                  "Window/PreviewZoom=Fit",
                                  "Options/DefOutFormat=4",
                                  "Options/DefOutPath=",
                                  "Options/PromptForOverwrite=True",
                                  "Options/PromptForFilename=False",
                                  "Options/PromptForPat5Files=True",
                                  "Options/PromptforPTL=True",
                                  "Options/PromptForDESDescription=True",
                                  "Options/PromptForDESPaletteFix=True",
                                  "Options/WifReadCompat=False",
                                  "Options/WifWriteCompat=False"}));
    EXPECT_EQ(window.ListView, 3);
    EXPECT_EQ(window.ListSortOrd, 0);
    EXPECT_EQ(window.Top, 240);
    EXPECT_EQ(window.Width, 6500);
    EXPECT_EQ(window.ListCol2W, 1200);
    EXPECT_EQ(options.DefOutFormat, 4);
    EXPECT_EQ(options.DefOutPath, "");
    EXPECT_TRUE(options.PromptForOverwrite);
    EXPECT_FALSE(options.PromptForFilename);
    EXPECT_TRUE(options.PromptForPat5Files);
    EXPECT_TRUE(options.PromptforPTL);
}

// Fields not set here are written with the values a new WindowSettings or Options holds, and these
// match the first-run defaults, e.g. Left 240 and Width 6500. Top keeps its fraction as 300.5 in
// text.
TEST(Settings, WritesInItsOrderAndAMinimisedWindowKeepsItsPlacement) {
    RecordingStore store;
    WindowSettings window;
    window.Top = 300.5;
    window.ListView = 2;
    window.ListSortOrd = 1;
    window.PreviewShown = false;
    window.PreviewWidth = 4200;
    window.PreviewZoom = 12;
    Options options;
    options.DefOutFormat = 0;
    options.DefOutPath = "/home/u/out/";
    options.PromptForPat5Files = false;
    options.WifWriteCompat = true;
    // The third argument says whether the window ends minimised. false writes the placement too.
    WriteWindowSettings(store, window, false);
    WriteOptions(store, options);
    EXPECT_EQ(store.writes, (Lines{"Window/Top=300.5",
                                   "Window/Left=240",
                                   "Window/Height=4500",
                                   "Window/Width=6500",
                                   "Window/ListView=2",
                                   "Window/ListSortOrd=1",
                                   "Window/ListCol1W=2000",
                                   "Window/ListCol2W=1200",
                                   "Window/ListCol3W=2000",
                                   "Window/ListCol4W=2000",
                                   "Window/PreviewShown=False",
                                   "Window/PreviewWidth=4200",
                                   "Window/PreviewZoom=12",
                                   "Options/DefOutFormat=0",
                                   "Options/DefOutPath=/home/u/out/",
                                   "Options/PromptForFilename=False",
                                   "Options/PromptForOverwrite=True",
                                   "Options/PromptForPat5Files=False",
                                   "Options/PromptforPTL=True",
                                   "Options/PromptForDESDescription=True",
                                   "Options/PromptForDESPaletteFix=True",
                                   "Options/WifReadCompat=False",
                                   "Options/WifWriteCompat=True"}));

    // The next run ends minimised: the placement of the run before stays.
    store.writes.clear();
    window.Top = 9999;
    // Minimised, the writes begin at ListView, so Top, Left, Height and Width are skipped. Reading
    // back then gives the earlier Top of 300.5 rather than 9999.
    WriteWindowSettings(store, window, true);
    EXPECT_EQ(store.writes.front(), "Window/ListView=2");
    WindowSettings next;
    ReadWindowSettings(store, next);
    EXPECT_EQ(next.Top, 300.5);
    EXPECT_EQ(next.ListView, 2);
    EXPECT_EQ(next.ListSortOrd, 1);
    EXPECT_FALSE(next.PreviewShown);
    EXPECT_EQ(next.PreviewWidth, 4200);
    EXPECT_EQ(next.PreviewZoom, 12);
}

// A zoom is "Fit" or a whole cell size the pane can show; anything else
// falls back to fitting, as does a shown flag that is no boolean.
TEST(Settings, PreviewValuesOutOfRangeGiveTheirDefaults) {
    // Worked zooms: fit in any case and with spaces gives kPreviewFit, and 2 and 32 are kept. 1
    // and 33 fall outside the accepted range, 8.5 is not whole and big is no number, so all fall
    // back to fitting. The preset 16 shows a bad value does not leave the earlier zoom in place.
    const std::pair<const char*, int> zooms[] = {
        {"fit", kPreviewFit}, {" FIT ", kPreviewFit}, {"2", 2},
        {"32", 32},           {"1", kPreviewFit},     {"33", kPreviewFit},
        {"8.5", kPreviewFit}, {"big", kPreviewFit},
    };
    for (const auto& [text, zoom] : zooms) {
        MemorySettingsStore store;
        store.write("Window", "PreviewZoom", text);
        // The unreadable shown flag and width give their defaults, true and 3600.
        store.write("Window", "PreviewShown", "maybe");
        store.write("Window", "PreviewWidth", "wide");
        WindowSettings window;
        window.PreviewZoom = 16;
        ReadWindowSettings(store, window);
        EXPECT_EQ(window.PreviewZoom, zoom) << text;
        EXPECT_TRUE(window.PreviewShown);
        EXPECT_EQ(window.PreviewWidth, 3600);
    }
}

// ListView 7 keeps the value set before reading, 1, rather than the first-run default 3. The
// unreadable Height gives its default 4500. Spaces around a number are ignored, and booleans
// accept both words and numbers.
TEST(Settings, StoredTextsAreReadAsTheirTypes) {
    MemorySettingsStore store;
    store.write("Window", "ListView", "7");
    store.write("Window", "ListSortOrd", "1");
    store.write("Window", "Height", "wide");
    store.write("Window", "Width", " 7000 ");
    store.write("Options", "DefOutFormat", "2");
    store.write("Options", "PromptForOverwrite", "false");
    store.write("Options", "PromptForFilename", "TRUE");
    store.write("Options", "PromptForPat5Files", "0");
    store.write("Options", "PromptforPTL", "-1");
    store.write("Options", "PromptForDESDescription", "yes");  // unreadable: default
    store.write("Options", "PromptForDESPaletteFix", "");      // unreadable: default
    store.write("Options", "WifReadCompat", "true");
    store.write("Options", "WifWriteCompat", "1");
    WindowSettings window;
    window.ListView = 1;
    Options options;
    ReadWindowSettings(store, window);
    ReadOptions(store, options);
    EXPECT_EQ(window.ListView, 1);  // "7" leaves the view alone
    EXPECT_EQ(window.ListSortOrd, 1);
    EXPECT_EQ(window.Height, 4500);
    EXPECT_EQ(window.Width, 7000);
    EXPECT_EQ(options.DefOutFormat, 2);
    EXPECT_FALSE(options.PromptForOverwrite);
    EXPECT_TRUE(options.PromptForFilename);
    EXPECT_FALSE(options.PromptForPat5Files);
    EXPECT_TRUE(options.PromptforPTL);
    EXPECT_TRUE(options.PromptForDESDescription);
    EXPECT_TRUE(options.PromptForDESPaletteFix);
    EXPECT_TRUE(options.WifReadCompat);
    EXPECT_TRUE(options.WifWriteCompat);

    // A stored format 2 gives every added file the weaving-file name.
    JobList list;
    test::ScriptedQuestions q;
    AddFile(list, "/w/lace.wv", options, q);
    EXPECT_EQ(list.at(1).format, "Patternland 5.x Weaving (*.PWV)");
}

// Booleans are True or False in any letter case, or a number: zero is false and any other value is
// true, even -1 or 2.5. Surrounding spaces are trimmed. An empty text, a word or a number with
// trailing text gives no value, and the reader then keeps its default.
TEST(Settings, TextForms) {
    const std::pair<const char*, std::optional<bool>> booleans[] = {
        {"True", true}, {"tRuE", true},        {"False", false},   {"FALSE", false},
        {"0", false},   {"1", true},           {"-1", true},       {"2.5", true},
        {" 0 ", false}, {"yes", std::nullopt}, {"", std::nullopt}, {"1x", std::nullopt},
    };
    for (const auto& [text, value] : booleans) EXPECT_EQ(ParseBoolean(text), value) << text;
    EXPECT_EQ(BooleanText(true), "True");
    EXPECT_EQ(BooleanText(false), "False");
    // Whole numbers are written without a decimal point and fractions with a dot. A comma as
    // decimal point is not accepted.
    EXPECT_EQ(NumberText(240), "240");
    EXPECT_EQ(NumberText(1234.5), "1234.5");
    EXPECT_EQ(ParseNumber("1234.5"), 1234.5);
    EXPECT_EQ(ParseNumber("12,5"), std::nullopt);

    MemorySettingsStore store;
    // 40000 does not fit in 16 bits, so the default 4 replaces it, not the 1 set before reading.
    store.write("Options", "DefOutFormat", "40000");  // beyond 16 bits: default
    Options options;
    options.DefOutFormat = 1;
    ReadOptions(store, options);
    EXPECT_EQ(options.DefOutFormat, 4);
}

// The window toolkit sets the user's locale, where "," may be the decimal
// point; stored numbers keep "." all the same.
TEST(Settings, NumbersReadTheSameInACommaLocale) {
    // The locale is built into the temporary folder and found through LOCPATH, so no installed
    // German locale is needed. The first skip comes before LOCPATH is set; the second unsets it
    // again.
    test::TempDir dir;
    if (test::runCommand("localedef -i de_DE -f UTF-8 " +
                         test::shellQuote(dir.file("de_DE.UTF-8")) + " >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "cannot build a German locale here";
    ::setenv("LOCPATH", dir.path().c_str(), 1);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        ::unsetenv("LOCPATH");
        GTEST_SKIP() << "German locale not usable";
    }
    MemorySettingsStore store;
    store.write("Window", "Top", "300.5");
    WindowSettings window;
    ReadWindowSettings(store, window);
    // Results are copied out while the comma locale is active, and the C locale is restored before
    // any check. That way the expectations and later tests run under C.
    const double top = window.Top;
    const auto parsed = ParseNumber("1234.5");
    // LeadingNumber takes the number at the front of the text and ignores the rest, here 2.5 from
    // 2.5 cm.
    const double leading = LeadingNumber("2.5 cm");
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    EXPECT_EQ(top, 300.5);
    EXPECT_EQ(parsed, 1234.5);
    EXPECT_EQ(leading, 2.5);
}
