// Path helpers and the format table.

#include "platform/path_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "formats/format_table.h"
#include "support/test_support.h"

using namespace korvane;

// Each row gives a path and the directory, name and extension expected from it.
TEST(PathHelpers, SplitTable) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    };
    const Case cases[] = {
        {"/weave/LACE.WV", "/weave/", "LACE.WV", "WV"},
        {"LACE.WV", "", "", "WV"},
        {"/weave/", "/weave/", "", ""},
        {"/my.dir/LACE", "/my.dir/", "LACE", "dir/LACE"},
        {"/weave/LACE.OLD.WV", "/weave/", "LACE.OLD.WV", "WV"},
        {"/LACE.wv", "/", "LACE.wv", "wv"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFilePath(c.path), c.dir) << c.path;
        EXPECT_EQ(GetFileName(c.path), c.name) << c.path;
        EXPECT_EQ(GetFileExt(c.path), c.ext) << c.path;
    }
    // GetBaseName drops only the last extension, and a name without a dot is returned whole.
    EXPECT_EQ(GetBaseName("LACE.OLD.WV"), "LACE.OLD");
    EXPECT_EQ(GetBaseName("LACE"), "LACE");
    // For a path with a directory, the directory followed by the name rebuilds the path.
    EXPECT_EQ(GetFilePath("/weave/LACE.WV") + GetFileName("/weave/LACE.WV"), "/weave/LACE.WV");
}

// A relative path gets the working directory in front. Dot parts and doubled slashes are removed,
// but ".." stays unresolved. "/weave/." keeps its trailing slash, and the empty path stays empty.
TEST(PathHelpers, AbsolutePathKeepsThePathAsGiven) {
    const std::string cwd = std::filesystem::current_path().string();
    // The relative cases join cwd and "/", which would give a doubled slash if the tests ran from
    // the root.
    ASSERT_NE(cwd, "/");
    const std::pair<std::string, std::string> cases[] = {
        {"/weave/LACE.WV", "/weave/LACE.WV"},
        {"/weave/sub/../Lace.wv", "/weave/sub/../Lace.wv"},
        {"/weave/./lace.wv", "/weave/lace.wv"},
        {"//weave//lace.wv", "/weave/lace.wv"},
        {"/weave/", "/weave/"},
        {"/weave/.", "/weave/"},
        {"/", "/"},
        {"lace.WV", cwd + "/lace.WV"},
        {"./Sub/../x.wv", cwd + "/Sub/../x.wv"},
        {"", ""},
    };
    for (const auto& [path, absolute] : cases) EXPECT_EQ(AbsolutePath(path), absolute) << path;
}

// FileExists is true only for an existing ordinary file under its exact name. A name in another
// case, the directory with or without a slash, a dot-prefixed name, and a path through a missing
// folder or through a file are all false.
TEST(PathHelpers, FileExistsOnlyForOrdinaryFiles) {
    test::TempDir dir;
    test::writeFile(dir.file("LACE.WV"), "x");
    test::writeFile(dir.file(".hidden.wv"), "x");
    EXPECT_TRUE(FileExists(dir.file("LACE.WV")));
    EXPECT_FALSE(FileExists(dir.file("lace.wv")));  // Linux names keep their case
    EXPECT_FALSE(FileExists(dir.path()));
    EXPECT_FALSE(FileExists(dir.path() + "/"));
    EXPECT_FALSE(FileExists(dir.file(".hidden.wv")));
    EXPECT_FALSE(FileExists(dir.file("missing/LACE.WV")));
    EXPECT_FALSE(FileExists(dir.file("LACE.WV/x")));
}

// Codes 0 to 4 have names, and any other code, -1 included, gives the empty string. Name lookup
// matches case exactly. Code 2 cannot be chosen and produces no output extensions, while code 1
// writes three files.
TEST(FormatTable, NamesAndCodes) {
    EXPECT_EQ(FormatName(0), "Fiberworks 3.x Files (*.DES)");
    EXPECT_EQ(FormatName(1), "Patternland 5.x Warp and Weft (*.PWA;*.PWE)");
    EXPECT_EQ(FormatName(2), "Patternland 5.x Weaving (*.PWV)");
    EXPECT_EQ(FormatName(3), "Korvane 1.0 (*.WV)");
    EXPECT_EQ(FormatName(4), "WIF 1.1 (*.WIF)");
    EXPECT_EQ(FormatName(5), "");
    EXPECT_EQ(FormatName(-1), "");
    EXPECT_EQ(FormatCodeOfName("WIF 1.1 (*.WIF)"), 4);
    EXPECT_FALSE(FormatCodeOfName("wif 1.1 (*.wif)"));
    EXPECT_EQ(ChoosableFormatCodes(), (std::vector<int16_t>{0, 1, 3, 4}));
    EXPECT_EQ(OutputExtensions(1), (std::vector<std::string>{"PWA", "PWE", "PCL"}));
    EXPECT_TRUE(OutputExtensions(2).empty());
}

// Extension lookup ignores case. wv maps to the key WV1, and PCL, PTL and TXT have no key.
TEST(FormatTable, InputExtensionsInAnyCase) {
    const std::pair<const char*, const char*> keys[] = {
        {"wv", "WV1"},  {"WIF", "WIF"}, {"Pwv", "PWV"}, {"pwa", "PWA"}, {"PWE", "PWE"},
        {"des", "DES"}, {"dtx", "DTX"}, {"Wpo", "WPO"}, {"plm", "PLM"}, {"Twa", "TWA"},
        {"PCL", ""},    {"PTL", ""},    {"TXT", ""},
    };
    for (const auto& [ext, key] : keys) {
        EXPECT_EQ(ImageKeyOfExtension(ext), key) << ext;
        // An input kind exists exactly when the image key is non-empty.
        EXPECT_EQ(InputKindOfExtension(ext).has_value(), *key != '\0') << ext;
    }
    EXPECT_STREQ(kAddFileDefaultExt, "WV");
    // rfind from position 0 checks that the filter begins with the all-files entry.
    EXPECT_EQ(
        std::string(kAddFileFilter)
            .rfind("All Weaving Files|*.DES;*.PWA;*.PWE;*.PWV;*.WIF;*.WV;*.DTX;*.WPO;*.PLM;*.TWA|",
                   0),
        0u);
}
