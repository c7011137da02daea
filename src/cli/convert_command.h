#pragma once
// The two commands of korvane-convert.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_questions.h"

namespace korvane {

struct ConvertRequest {
    int16_t formatCode = 4;
    std::string outputDir;  // "" = each file's own directory
    bool overwrite = false;
    bool withCompanions = true;
    std::vector<std::string> files;
};

// "wv", "wif", "des", "pat5" (any letter case) to an output format code.
std::optional<int16_t> ParseOutputFormat(const std::string& name);

// Prints FILE's draft as JSON; 0 on success, 1 when the read failed.
int DumpCommand(const std::string& file, bool withCompanions, const CliSettings& settings,
                std::ostream& out, std::ostream& err);

// Converts every file; 0 when all converted, 1 when any failed.
int ConvertCommand(const ConvertRequest& request, const CliSettings& settings, std::ostream& out,
                   std::ostream& err);

}  // namespace korvane
