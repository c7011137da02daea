// korvane-convert: reads weaving drafts and writes them in another format,
// prints a draft as JSON or a summary of it.

#include <iostream>

#include "cli/cli_message.h"
#include "cli/cli_options.h"
#include "cli/convert_command.h"
#include "cli/heap_setup.h"
#include "cli/info_command.h"
#include "cli/preview_command.h"
#include "cli/standard_output.h"

namespace {

// Does the whole run; main passes its status on to FinishStandardOutput, whose result becomes the
// exit code.
int run(int argc, char** argv) {
    using namespace korvane;
    // Comes first, before anything allocates much and before any thread starts, as PrepareHeap
    // requires.
    PrepareHeap();
    // Must come before any output; after it, the iostreams buffer their output apart from C stdio.
    std::ios::sync_with_stdio(false);
    CliRequest request;
    // A returned status ends the run at this point, before any command is run.
    if (const auto status = ParseCommandLine(argc, argv, request, std::cout, std::cerr))
        return *status;
    switch (request.mode) {
        case CliMode::Dump:
            return DumpCommand(request, std::cout, std::cerr);
        case CliMode::Info:
            return InfoCommand(request, std::cout, std::cerr);
        case CliMode::Preview:
        case CliMode::Compare: {
            PreviewRequest preview;
            preview.output = request.picture;
            preview.withCompanions = request.withCompanions;
            // Overwrite maps to Replace and Keep maps to Keep; any other setting maps to Refuse.
            preview.existing =
                request.existing == ExistingOutputs::Overwrite ? ExistingPicture::Replace
                : request.existing == ExistingOutputs::Keep    ? ExistingPicture::Keep
                                                               : ExistingPicture::Refuse;
            // Compare takes two files, so it also reads request.files[1].
            return request.mode == CliMode::Preview
                       ? PreviewCommand(preview, request.files[0], request.settings, std::cout,
                                        std::cerr)
                       : CompareCommand(preview, request.files[0], request.files[1],
                                        request.settings, std::cout, std::cerr);
        }
        case CliMode::Convert:
            break;
    }
    // Convert leaves the switch and falls through to here; the progress line is shown only when
    // standard error (descriptor 2) takes control sequences.
    return ConvertCommand(request, std::cout, std::cerr, TakesControlSequences(2));
}

}  // namespace

int main(int argc, char** argv) {
    const int status = run(argc, argv);
    return korvane::FinishStandardOutput(status, std::cout, std::cerr);
}
