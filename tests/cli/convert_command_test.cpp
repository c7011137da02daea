// korvane-convert's conversions as a command: the progress line on a
// terminal.

#include "cli/convert_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "formats/format_table.h"
#include "model/draft.h"
#include "support/test_support.h"

using namespace korvane;
using namespace korvane::test;

// The line shows from the start: while the drafts are looked for and their
// outputs planned, then the count of files done; it is wiped at the end.
TEST(ConvertCommand, ProgressLineShowsFromTheStart) {
    TempDir dir;
    for (const char* name : {"a.wv", "b.wv"}) {
        WV_File d;
        ASSERT_TRUE(d.saveWV1(dir.file(name)));
    }
    CliRequest request;
    request.formatCode = kFormatWIF;
    request.existing = ExistingOutputs::Overwrite;
    request.jobs = 1;
    request.files = {dir.path()};
    std::ostringstream out, err;
    ASSERT_EQ(ConvertCommand(request, out, err, true), 0) << err.str();
    const std::string line = "\r\x1b[Kkorvane-convert: ";
    EXPECT_EQ(err.str().rfind(line + "looking for drafts" + line +
                                  "planning the outputs of 2 files" + line + "0 of 2 files",
                              0),
              0u)
        << err.str();
    EXPECT_NE(err.str().find(line + "2 of 2 files"), std::string::npos);
    EXPECT_EQ(err.str().substr(err.str().size() - 4), "\r\x1b[K");
    EXPECT_TRUE(fileExists(dir.file("a.WIF")));
}
