#pragma once
// The title file (.PTL) that goes with a Patternland weaving, read by both
// Patternland readers.

#include <string>

#include "model/draft.h"

namespace korvane {

// Reads the title file strPTLName into the draft's description. Throws
// FormatFailure "PTL File is not the correct format" for a file that is not
// 81 bytes long or whose length byte is above 80, FileError when it cannot be
// read. For use inside a reader's guardFormat.
void PAT5ReadTitle(WV_File& draft, const std::string& strPTLName);

}  // namespace korvane
