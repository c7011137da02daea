#pragma once
// The draft record as one JSON object, for --dump.

#include <string>

#include "cli/terminal_text.h"
#include "model/draft.h"

namespace korvane {

// Windows-1252 bytes as UTF-8 (the five unassigned bytes map to the C1 controls).
std::string Cp1252ToUtf8(const std::string& bytes);
// A JSON string literal of UTF-8 text.
std::string JsonString(const std::string& utf8);

std::string DraftToJson(const WV_File& draft);
std::string ErrorToJson(const WV_File& draft);

}  // namespace korvane
