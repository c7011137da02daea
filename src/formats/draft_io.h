#pragma once
// Choosing the reader of an input by its extension and the writers of an
// output format.

#include <string>
#include <vector>

#include "model/draft.h"

namespace korvane {

// Reads path with the reader its extension selects (any letter case). A
// Patternland input takes the companion files found beside it unless
// withCompanions is false. An unsupported extension fails with 32768.
bool ReadDraft(WV_File& draft, const std::string& path, bool withCompanions = true);

// Writes one output file of the format code with the writer of its extension
// ("WV", "WIF", "DES", "PWA", "PWE", "PCL").
bool WriteDraftFile(WV_File& draft, const std::string& ext, const std::string& path);

}  // namespace korvane
