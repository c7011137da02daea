#pragma once
// What the WIF writer for other programs makes of a draft's texts and
// lifting, shared with the warnings shown before it writes.

#include <optional>
#include <string_view>
#include <vector>

#include "model/draft.h"

namespace korvane {

// The title written for a description: its first line (a WIF value holds no
// line break).
std::string_view WifCompatTitle(std::string_view description);

// The lines of notes, split at CR LF, LF or a lone CR; empty lines included,
// no line after a final line break.
std::vector<std::string_view> WifCompatNoteLines(std::string_view notes);

// The treadle of each pick (0: none, the pick lifts nothing) when every pick
// that lifts something is the tie-up of one of the draft's treadles; none when
// the draft has no tie-up or a pick is no treadle's tie-up (the lift plan is
// then written alone).
std::optional<std::vector<int>> WifCompatTreadling(const WV_File& draft);

}  // namespace korvane
