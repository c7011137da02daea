// Standard output that cannot be written: an error of the run with a
// message, never cut output with exit status 0.

#include "cli/standard_output.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

TEST(StandardOutput, AFailedWriteIsAnErrorOfTheRun) {
    std::ostringstream good, err;
    good << "all of it";
    EXPECT_EQ(FinishStandardOutput(0, good, err), 0);
    EXPECT_EQ(FinishStandardOutput(1, good, err), 1);
    EXPECT_EQ(err.str(), "");

    std::ostringstream bad;
    bad.setstate(std::ios::badbit);
    EXPECT_EQ(FinishStandardOutput(0, bad, err), 1);
    EXPECT_EQ(err.str().rfind("korvane-convert: standard output: ", 0), 0u) << err.str();
}

// The JSON of a draft to a full device, and to a file on a disk that fills
// up (a file-size limit of 1 KiB stands in for it).
TEST(StandardOutput, KorvaneConvertOnAFullDisk) {
    TempDir dir;
    const std::string dump =
        shellQuote(KORVANE_CONVERT) + " --dump " + shellQuote(fixture("wv_300_ends.wv"));
    const std::string commands[] = {
        "(" + dump + " >/dev/full)",
        "(trap '' XFSZ; ulimit -f 1; " + dump + " >" + shellQuote(dir.file("cut.json")) + ")",
    };
    for (const std::string& command : commands) {
        std::string err;
        EXPECT_EQ(runCommand(command, nullptr, &err), 1) << command;
        EXPECT_NE(err.find("korvane-convert: standard output: "), std::string::npos)
            << command << ": " << err;
    }
}
