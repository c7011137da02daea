/*
 * Sorts each batch entry's outcome into one of three kinds (converted, skipped, failed), counts
 * them, and turns each entry that was not converted into one translated report line. CountOutcomes
 * and ReportLines both go through kindOf, so the counts and the report always agree on which
 * entries were skipped and which failed. SummaryText only formats counts that CountOutcomes has
 * already made.
 */
#include "batch/batch_summary.h"

#include "model/translate.h"

namespace korvane {

namespace {

enum class Kind { Converted, Skipped, Failed };

Kind kindOf(EntryOutcome outcome) {
    switch (outcome) {
        case EntryOutcome::Converted:
            return Kind::Converted;
        case EntryOutcome::Skipped:
        case EntryOutcome::Refused:
        case EntryOutcome::Stopped:
            return Kind::Skipped;
        case EntryOutcome::ReadFailed:
        case EntryOutcome::WriteFailed:
        case EntryOutcome::Blocked:
            return Kind::Failed;
    }
    // Reached only by a value outside the listed enumerators, which is then counted as a failure.
    return Kind::Failed;
}

// The reason as the report shows it: on one line, never empty.
std::string reasonText(const EntryResult& entry) {
    std::string reason = entry.reason;
    // A stopped entry always gets this fixed text, which replaces any reason stored on it.
    if (entry.outcome == EntryOutcome::Stopped)
        reason = translate("Batch", "the conversion was stopped at its question");
    if (reason.empty()) reason = translate("Batch", "no reason given");
    std::string line;
    // Each run of CR and LF becomes a single space: "a\r\nb" gives "a b". A leading line break
    // adds nothing, and a trailing one leaves one trailing space ("a\n" gives "a ").
    for (const char c : reason) {
        if (c == '\r' || c == '\n') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

BatchCounts CountOutcomes(const BatchResult& result) {
    BatchCounts counts;
    for (const EntryResult& entry : result.entries) switch (kindOf(entry.outcome)) {
            case Kind::Converted:
                ++counts.converted;
                break;
            case Kind::Skipped:
                ++counts.skipped;
                break;
            case Kind::Failed:
                ++counts.failed;
                break;
        }
    return counts;
}

std::string SummaryText(const BatchCounts& counts) {
    return withArguments(translate("Batch", "%1 converted, %2 skipped, %3 failed"),
                         {std::to_string(counts.converted), std::to_string(counts.skipped),
                          std::to_string(counts.failed)});
}

std::vector<std::string> ReportLines(const BatchResult& result) {
    std::vector<std::string> lines;
    for (const EntryResult& entry : result.entries) {
        const Kind kind = kindOf(entry.outcome);
        // Converted entries get no line, so the line count equals skipped plus failed from
        // CountOutcomes.
        if (kind == Kind::Converted) continue;
        lines.push_back(withArguments(kind == Kind::Failed ? translate("Batch", "%1: failed: %2")
                                                           : translate("Batch", "%1: skipped: %2"),
                                      {entry.fullPath, reasonText(entry)}));
    }
    return lines;
}

}  // namespace korvane
