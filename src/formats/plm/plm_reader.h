#pragma once
// Reading PixeLoom .plm files.

#include <string>

#include "model/draft.h"

namespace korvane {

// Reads a .plm file into `draft`: WIF text with PixeLoom's own sections and
// comments, always read as WIF from other programs. False with errorNumber
// and errorString on failure.
bool loadPLM(WV_File& draft, const std::string& strFName);

}  // namespace korvane
