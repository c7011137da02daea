#pragma once
// Reading WeavePoint .wpo drafts.

#include <string>

#include "model/draft.h"

namespace korvane {

// Reads the draft of a .wpo file into `draft`; what the record cannot hold
// goes to draft.losses. False with errorNumber and errorString on failure.
bool loadWPO(WV_File& draft, const std::string& strFName);

}  // namespace korvane
