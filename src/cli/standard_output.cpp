#include "cli/standard_output.h"

#include <cerrno>
#include <cstring>

#include "cli/cli_message.h"
#include "model/translate.h"

namespace korvane {

int FinishStandardOutput(int status, std::ostream& out, std::ostream& err) {
    // A stream that failed earlier left errno at why its write failed; one
    // that fails now sets it in the flush.
    int why = errno;
    if (out.good()) {
        errno = 0;
        out.flush();
        if (out.good()) return status;
        why = errno;
    }
    err << ProgramPrefix()
        << withArgument(
               translate("Cli", "standard output: %1"),
               why != 0 ? std::string(std::strerror(why)) : translate("Cli", "write error"))
        << "\n"
        << std::flush;
    return 1;
}

}  // namespace korvane
