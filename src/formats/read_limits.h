#pragma once
// What the readers of the archive formats (.dtx, .wpo) share: the record's
// limits, a sinking shed turned into lifts, and one loss line per kind of
// thing the record cannot hold.

#include <cstdint>
#include <string>
#include <vector>

#include "model/draft.h"

namespace korvane {

inline constexpr int64_t kRecordShafts = 32;
inline constexpr int64_t kRecordTreadles = 64;
inline constexpr int64_t kRecordThreads = 65535;
inline constexpr int64_t kRecordColors = 256;

// The largest .dtx file a draft of the record can need: for each of 65535
// ends and 65535 picks a threading, colour, treadling (64 treadles) and lift
// plan (32 shafts) line with every number spelt out and blanks between them
// (under 500 bytes a thread), and the notes and other sections besides.
inline constexpr int64_t kMaxDtxBytes = int64_t{64} << 20;
// The largest .wpo file: header, three lists of 65535 bytes, 65535 masks of
// 32 bytes after a tie-up of 255 such masks, the palette and 65535 bytes of
// notes come to under 2.5 MiB; the yarn records after them are small.
inline constexpr int64_t kMaxWpoBytes = int64_t{8} << 20;

// Refuses a file of more than maxBytes bytes before it is read:
// "LABEL is too large to be a draft (N bytes; at most M)", in the user's
// language.
void CheckDraftFileSize(int64_t length, int64_t maxBytes, const std::string& label);

// Bits 0..shafts-1 set, at most all 32.
inline uint32_t AllShaftsMask(int64_t shafts) {
    if (shafts >= kRecordShafts) return 0xFFFFFFFFu;
    if (shafts <= 0) return 0;
    return (uint32_t{1} << shafts) - 1;
}

// The shafts raised on a loom of `shafts` shafts when the shafts of `sunk` go down.
inline uint32_t LiftOfSinking(uint32_t sunk, int64_t shafts) {
    return ~sunk & AllShaftsMask(shafts);
}

// What a loss tally counts.
enum class Counted { End, Pick, Row, Treadle };

// Counts the places of one kind of loss and words them as one line:
// "what: end 5", "what: 3 ends, the first end 5".
class LossTally {
  public:
    void note(int64_t where) {
        if (count_++ == 0) first_ = where;
    }
    bool any() const { return count_ > 0; }
    // The line in the user's language, as a loss line (lossLine()); what is
    // a text marked for the catalogues in the context "Format".
    std::string line(const char* what, Counted counted) const;

  private:
    int64_t count_ = 0;
    int64_t first_ = 0;
};

// Stores the tie-up of the first 64 of `treadles` treadles from `masks`
// (shafts tied; a missing mask ties nothing), turned into lifts on a sinking
// shed of `shafts` shafts, with a loss line for the treadles dropped.
void StoreTieUp(WV_File& draft, const std::vector<uint32_t>& masks, int64_t treadles, bool sinking,
                int64_t shafts);

// The loss line of a draft woven on a sinking shed, read as lifts.
void NoteSinkingShed(WV_File& draft);

// A treadled draft whose picks are not each woven by one treadle (several
// treadles on a pick, no treadle on a sinking shed, a treadle past 64) keeps
// its lifts as a lift plan: the record derives a treadling back from the
// tie-up, one treadle a pick, and would lose those picks. Drops the tie-up
// of `draft` in that case, with a loss line.
void KeepTieUpOnlyIfItWeavesEveryPick(WV_File& draft);

}  // namespace korvane
