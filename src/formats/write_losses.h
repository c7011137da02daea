#pragma once
// What a writer cannot keep of a draft, known before it writes: one line per
// loss ("ends 2401 to 3000 are not kept (the format holds 2400)"), in the
// user's language. Each function follows its writer's own limits. The lines
// are Windows-1252, holding the draft's texts as they stand; whoever shows
// them escapes them.

#include <cstdint>
#include <string>
#include <vector>

#include "model/draft.h"

namespace korvane {

std::vector<std::string> WriteLossesWV(const WV_File& draft);
std::vector<std::string> WriteLossesWIF(const WV_File& draft, const Options& options);
std::vector<std::string> WriteLossesDES(const WV_File& draft);
std::vector<std::string> WriteLossesPat5(const WV_File& draft);

// The losses of writing the draft in an output format code; none for a code
// that writes nothing.
std::vector<std::string> WriteLosses(const WV_File& draft, int16_t formatCode,
                                     const Options& options);

}  // namespace korvane
