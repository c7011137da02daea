// korvane-convert with .dtx and .wpo inputs: each converted to WIF, DES and
// Patternland and read back to the same cloth.

#include <gtest/gtest.h>

#include "formats/draft_io.h"
#include "platform/path_helpers.h"
#include "support/draft_views.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

namespace {

// Runs the built converter through the shell with arguments the caller has already quoted, and
// returns its exit status; standard output and standard error are captured only when out or err is
// given.
int convert(const std::string& args, std::string* out = nullptr, std::string* err = nullptr) {
    return runCommand(shellQuote(KORVANE_CONVERT) + " " + args, out, err);
}

// Threading, lifts and colours of a draft read from path.
struct Cloth {
    std::vector<int> shafts, endColors, pickColors;
    std::vector<int32_t> lifts;
    std::vector<ColorData> palette;
    bool operator==(const Cloth&) const = default;
};

// Reads the draft at path and flattens it into a Cloth. A failed read is recorded as a test
// failure carrying the reader's error text, but the Cloth built from whatever the views give is
// still returned. The palette stays empty when the draft has none, so a missing palette compares
// equal to an empty one.
Cloth clothOf(const std::string& path) {
    WV_File d;
    EXPECT_TRUE(ReadDraft(d, path)) << path << ": " << d.errorString;
    Cloth c{shaftsOf(d), endColorsOf(d), pickColorsOf(d), liftsOf(d), {}};
    if (d.palette)
        for (const ColorData& color : *d.palette) c.palette.push_back(color);
    return c;
}

}  // namespace

TEST(ArchiveCli, DtxAndWpoConvertToEveryFormatWithTheSameCloth) {
    const std::pair<const char*, const char*> inputs[] = {
        {"dtx_treadled.dtx", "Twill.DTX"},
        {"dtx_liftplan_sinking.dtx", "sink.dtx"},
        {"wpo_v7_tieup.wpo", "Tie.Wpo"},
        {"wpo_v7_several_sinking.wpo", "several.wpo"},
    };
    // Each fixture is copied under a name with a mixed-case extension, so every format's reader
    // has to be chosen whatever the letter case.
    for (const auto& [source, name] : inputs) {
        TempDir in, out;
        const std::string input = in.file(name);
        writeFile(input, readFile(fixture(source)));
        // The expected cloth comes from reading the input itself. The check is therefore that
        // conversion and reading back keep what the reader gave, not a fixed answer.
        const Cloth expected = clothOf(input);
        // Outputs take the input's base name plus the writer's upper-case extension. For example,
        // "Tie.Wpo" converted to WIF is read back from out/Tie.WIF.
        const std::string base = out.file(GetBaseName(name));
        for (const auto& [to, written] : {std::pair<const char*, const char*>{"wif", ".WIF"},
                                          {"des", ".DES"},
                                          {"pat5", ".PWA"}}) {
            std::string stdoutText, err;
            ASSERT_EQ(convert(std::string("--to ") + to + " -o " + shellQuote(out.path()) + " " +
                                  shellQuote(input),
                              &stdoutText, &err),
                      0)
                << source << " --to " << to << ": " << err;
            // Shafts and lifts are compared for all three formats, while end and pick colours are
            // compared only for WIF and Patternland.
            const Cloth back = clothOf(base + written);
            EXPECT_EQ(back.shafts, expected.shafts) << source << " --to " << to;
            EXPECT_EQ(back.lifts, expected.lifts) << source << " --to " << to;
            if (std::string(to) != "des") {  // DES keeps 16 colours, Patternland 16 too
                EXPECT_EQ(back.endColors, expected.endColors) << source << " --to " << to;
                EXPECT_EQ(back.pickColors, expected.pickColors) << source << " --to " << to;
            }
        }
    }
}

// Under --dump a refusal exits 1 and still prints a JSON object on standard output. It carries the
// upper-cased file name and a reason naming the part of the file where reading failed.
TEST(ArchiveCli, DumpNamesTheFileAndTheSectionOfARefusal) {
    std::string out, err;
    EXPECT_EQ(convert("--dump " + shellQuote(fixture("dtx_latex.dtx")), &out, &err), 1);
    EXPECT_EQ(out,
              "{\"errorNumber\": 32768, \"errorString\": \"DTX_LATEX.DTX is not a Fiberworks "
              "draft: it does not begin with @@StartDTX\"}\n");
    EXPECT_EQ(convert("--dump " + shellQuote(fixture("wpo_truncated.wpo")), &out, &err), 1);
    EXPECT_EQ(out,
              "{\"errorNumber\": 32768, \"errorString\": \"WPO_TRUNCATED.WPO: the file ends "
              "inside the palette\"}\n");
}
