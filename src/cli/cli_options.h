#pragma once
// The command line of korvane-convert: what to do, on which files, and how.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli_batch_questions.h"
#include "cli/cli_questions.h"

namespace korvane {

enum class CliMode { Convert, Dump, Info, Preview, Compare };

struct CliRequest {
    CliMode mode = CliMode::Convert;
    int16_t formatCode = 4;
    std::string outputDir;  // "" = each file's own directory
    ExistingOutputs existing = ExistingOutputs::Refuse;
    bool withCompanions = true;
    bool recursive = false;
    unsigned jobs = 0;  // 0 = the number of cores
    CliSettings settings;
    std::vector<std::string> files;  // files and folders, as given
    std::string picture;             // the PNG of --preview and --compare
};

// "wv", "wif", "des", "pat5" (any letter case) to an output format code.
std::optional<int16_t> ParseOutputFormat(const std::string& name);

// Fills request from the arguments. Returns nothing when the program goes
// on, or the exit status when it ends here: 0 after --help or --version
// (printed on out), 2 after a usage error (reported on err).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CliRequest& request,
                                    std::ostream& out, std::ostream& err);

}  // namespace korvane
