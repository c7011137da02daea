#pragma once
// Reading Fiberworks PCW 4.x .dtx drafts.

#include <string>

#include "model/draft.h"

namespace korvane {

// Reads the draft of a .dtx file into `draft`; what the record cannot hold
// goes to draft.losses. False with errorNumber and errorString on failure.
bool loadDTX(WV_File& draft, const std::string& strFName);

}  // namespace korvane
