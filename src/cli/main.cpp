// korvane-convert: reads weaving drafts and writes them in another format,
// prints a draft as JSON or a summary of it.

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/cli_message.h"
#include "cli/cli_options.h"
#include "cli/convert_command.h"
#include "cli/info_command.h"
#include "cli/preview_command.h"

namespace {

using namespace korvane;

int run(int argc, char** argv) {
    CliRequest request;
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
            return request.mode == CliMode::Preview
                       ? PreviewCommand(preview, request.files[0], request.settings, std::cout,
                                        std::cerr)
                       : CompareCommand(preview, request.files[0], request.files[1],
                                        request.settings, std::cout, std::cerr);
        }
        case CliMode::Convert:
            break;
    }
    return ConvertCommand(request, std::cout, std::cerr, TakesControlSequences(2));
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const int status = run(argc, argv);
    // What was printed must have arrived: a full disk on standard output is
    // a failure of the run. errno still holds why the failed write failed.
    std::cout.flush();
    if (!std::cout) {
        const int error = errno;
        std::cerr << ProgramPrefix()
                  << "standard output: " << (error != 0 ? std::strerror(error) : "write error")
                  << "\n";
        return 1;
    }
    return status;
}
