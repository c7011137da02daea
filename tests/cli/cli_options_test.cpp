// The command line of korvane-convert, parsed in the process.

#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/format_table.h"

using namespace korvane;

namespace {

// An empty `status` means parsing succeeded and the run goes on with `request`. A value, such as 0
// for --help or 2 for a usage error, is the exit status to end with.
struct Parsed {
    std::optional<int> status;
    CliRequest request;
    std::string out, err;
};

// Puts the program name first, as argv[0] would be, and `args` is a copy so the caller's list is
// not changed. The pointers passed in stay valid because `args` outlives the call.
Parsed parse(std::vector<const char*> args) {
    args.insert(args.begin(), "korvane-convert");
    Parsed p;
    std::ostringstream out, err;
    p.status = ParseCommandLine(static_cast<int>(args.size()), args.data(), p.request, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

}  // namespace

// All four combinations are checked, so each compat flag reaches its own field in Options
// independently of the other.
TEST(CliOptions, WifCompatFlagsReachTheOptions) {
    for (bool read : {false, true})
        for (bool write : {false, true}) {
            std::vector<const char*> args = {"--to", "wif", "a.wif"};
            if (read) args.push_back("--wif-read-compat");
            if (write) args.push_back("--wif-write-compat");
            const Parsed p = parse(args);
            ASSERT_FALSE(p.status) << p.err;
            Options options;
            ApplyCliSettings(options, p.request.settings);
            EXPECT_EQ(options.WifReadCompat, read);
            EXPECT_EQ(options.WifWriteCompat, write);
        }
}

// The short forms and upper-case values such as DES and ALL are accepted here. Everything after
// "--" is a file even if it starts with a dash, and files from before and after it keep their
// order.
TEST(CliOptions, ShortAndLongOptions) {
    const Parsed p = parse({"-t", "DES", "-o", ".", "-r", "-n", "-j", "3", "-q", "--draft", "ALL",
                            "--des-palette-fix", "--no-companions", "x.des", "--", "-y.wv"});
    ASSERT_FALSE(p.status) << p.err;
    const CliRequest& r = p.request;
    EXPECT_EQ(r.mode, CliMode::Convert);
    EXPECT_EQ(r.formatCode, kFormatDES);
    EXPECT_EQ(r.outputDir, ".");
    EXPECT_TRUE(r.recursive);
    EXPECT_EQ(r.existing, ExistingOutputs::Keep);
    EXPECT_EQ(r.jobs, 3u);
    EXPECT_TRUE(r.settings.quiet);
    EXPECT_TRUE(r.settings.allDrafts);
    EXPECT_TRUE(r.settings.desPaletteFix);
    EXPECT_FALSE(r.withCompanions);
    EXPECT_EQ(r.files, (std::vector<std::string>{"x.des", "-y.wv"}));

    // The order of the usage text: options before or after FILE.
    for (const auto& args : {std::vector<const char*>{"--dump", "--draft", "1", "x.des"},
                             std::vector<const char*>{"--dump", "--no-companions", "x.pwv"},
                             std::vector<const char*>{"--dump", "x.des", "--draft", "2"},
                             std::vector<const char*>{"--info", "--draft", "2", "x.des"}}) {
        const Parsed d = parse(args);
        ASSERT_FALSE(d.status) << args[1] << d.err;
        EXPECT_EQ(d.request.files.size(), 1u);
    }
    EXPECT_EQ(parse({"--overwrite", "--to", "wv", "a"}).request.existing,
              ExistingOutputs::Overwrite);
}

TEST(CliOptions, HelpVersionAndUsageErrors) {
    Parsed p = parse({"--help"});
    EXPECT_EQ(p.status, 0);
    EXPECT_NE(p.out.find("--to FORMAT"), std::string::npos);
    EXPECT_NE(p.out.find("Exit status"), std::string::npos);
    p = parse({"--version"});
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out.rfind("korvane-convert ", 0), 0u) << p.out;

    // Each case must end with status 2 and a message on standard error that names the program.
    // Among them are clashing options, bad --draft and -j values, two modes at once, wrong counts
    // of files, an empty -o, and --dump with --draft all.
    const std::vector<std::vector<const char*>> bad = {
        {"--overwrite", "--no-clobber", "--to", "wv", "a.wv"},
        {"--draft", "x", "--to", "wv", "a.wv"},
        {"--draft", "-1", "--to", "wv", "a.wv"},
        {"-j", "0", "--to", "wv", "a.wv"},
        {"-j", "two", "--to", "wv", "a.wv"},
        {"--dump", "--info", "a.wv"},
        {"--info", "a.wv", "b.wv"},
        {"--info"},
        {"--dump", "--draft", "all", "a.des"},
        {"--to", "pwv", "a.wv"},
        {"--to", "wv"},
        {"-o", "", "--to", "wv", "a.wv"},
        {"--preview", "out.png"},
        {"--preview", "out.png", "a.wv", "b.wv"},
        {"--compare", "a.wv", "out.png"},
        {"--compare", "--preview", "p.png", "a.wv", "b.wv", "out.png"},
        {"--preview", "out.png", "--to", "wif", "a.wv"},
    };
    for (const auto& args : bad) {
        const Parsed b = parse(args);
        // args[1] is read only when it exists, because the case {"--info"} has a single element.
        EXPECT_EQ(b.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_EQ(b.err.rfind("korvane-convert: ", 0), 0u) << b.err;
    }
}

// --preview takes its picture as its own argument and leaves the rest as files. --compare takes
// the last positional argument as the picture.
TEST(CliOptions, PreviewAndCompareTakeTheirPictureAndDrafts) {
    Parsed p = parse({"--preview", "out.png", "--draft", "2", "a.des"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.request.mode, CliMode::Preview);
    EXPECT_EQ(p.request.picture, "out.png");
    EXPECT_EQ(p.request.files, (std::vector<std::string>{"a.des"}));
    EXPECT_EQ(p.request.settings.draft, 2);

    p = parse({"--compare", "a.wv", "b.wif", "diff.png"});
    ASSERT_FALSE(p.status) << p.err;
    EXPECT_EQ(p.request.mode, CliMode::Compare);
    EXPECT_EQ(p.request.picture, "diff.png");
    EXPECT_EQ(p.request.files, (std::vector<std::string>{"a.wv", "b.wif"}));
}
