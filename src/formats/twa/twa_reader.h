#pragma once
// Reading TempoWeave archives (.twa).

#include <string>

#include "model/draft.h"

namespace korvane {

// Reads the draft of a .twa file into `draft`: the WIF file twamain.waf of
// the ZIP archive, read as WIF from other programs. False with errorNumber
// and errorString on failure, the message naming what is wrong.
bool loadTWA(WV_File& draft, const std::string& strFName);

}  // namespace korvane
