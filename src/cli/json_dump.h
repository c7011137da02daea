#pragma once
// The draft record as one JSON object, for --dump.

#include <string>

#include "cli/terminal_text.h"
#include "model/cp1252.h"
#include "model/draft.h"

namespace korvane {

// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& utf8);

std::string DraftToJson(const WV_File& draft);
std::string ErrorToJson(const WV_File& draft);

}  // namespace korvane
