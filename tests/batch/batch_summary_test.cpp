// What a batch did, as the window tells it: the counts by outcome and one
// report line per entry not converted.

#include "batch/batch_summary.h"

#include <gtest/gtest.h>

using namespace korvane;

// Each of the seven outcomes appears once: Converted counts as converted, Skipped, Refused and
// Stopped as skipped, and ReadFailed, Blocked and WriteFailed as failed, giving 1, 3 and 3.
TEST(BatchSummary, CountsAndReportLinesByOutcome) {
    BatchResult result;
    result.entries = {
        {"/d/a.wv", EntryOutcome::Converted, ""},
        {"/d/b.wv", EntryOutcome::ReadFailed, "Not a WV file"},
        {"/d/c.pwv", EntryOutcome::Skipped, "cancelled by the user"},
        {"/d/d.wv", EntryOutcome::Refused,
         "the output was not written (declined, or its name could not be used)"},
        {"/d/e.wif", EntryOutcome::Blocked,
         "/d/e.wif is the file being converted: it is not replaced.\rChoose another folder or "
         "output format in Properties."},
        {"/d/f.wv", EntryOutcome::WriteFailed, ""},
        {"/d/g.des", EntryOutcome::Stopped, ""},
    };
    const BatchCounts counts = CountOutcomes(result);
    EXPECT_EQ(SummaryText(counts), "1 converted, 3 skipped, 3 failed");
    // Converted entries give no line; a \r inside a reason becomes a space, and an empty reason
    // gets a fixed text per outcome, "no reason given" for a write failure and the stop text for
    // Stopped.
    const std::vector<std::string> expected = {
        "/d/b.wv: failed: Not a WV file",
        "/d/c.pwv: skipped: cancelled by the user",
        "/d/d.wv: skipped: the output was not written (declined, or its name could not be used)",
        "/d/e.wif: failed: /d/e.wif is the file being converted: it is not replaced. Choose "
        "another folder or output format in Properties.",
        "/d/f.wv: failed: no reason given",
        "/d/g.des: skipped: the conversion was stopped at its question",
    };
    EXPECT_EQ(ReportLines(result), expected);
    // An empty result still reports all three counts, as zeros.
    EXPECT_EQ(SummaryText(CountOutcomes(BatchResult{})), "0 converted, 0 skipped, 0 failed");
}
