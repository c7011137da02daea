#pragma once
// korvane-convert's pictures: --preview OUT.png FILE draws one draft,
// --compare A B OUT.png draws two side by side with the cells woven
// differently and those that change colour marked. An output named .svg is
// written as SVG, any other as PNG.

#include <ostream>
#include <string>

#include "cli/cli_questions.h"

namespace korvane {

struct PreviewRequest {
    std::string output;  // the PNG or SVG file
    bool withCompanions = true;
    int maxWidth = 2048;  // the picture's largest size; a larger draft is scaled down
    int maxHeight = 2048;
};

// Reads file (settings.draft chooses among the drafts of a DES file), draws it
// and writes the PNG. 0 on success; 1 with a message naming the file that
// failed.
int PreviewCommand(const PreviewRequest& request, const std::string& file,
                   const CliSettings& settings, std::ostream& out, std::ostream& err);

// Reads a and b, draws them side by side with a panel of the cells that weave
// differently and writes the picture; says on out what differs: the
// structure, visible colours, or colours rounded and nothing else.
// 0 when the picture was written, 1 with a message naming the file that failed.
int CompareCommand(const PreviewRequest& request, const std::string& a, const std::string& b,
                   const CliSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace korvane
