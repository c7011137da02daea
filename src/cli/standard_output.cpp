#include "cli/standard_output.h"

#include <cerrno>
#include <cstring>

namespace korvane {

int FinishStandardOutput(int status, std::ostream& out, std::ostream& err) {
    errno = 0;
    out.flush();
    if (out.good()) return status;
    const int why = errno;
    err << "korvane-convert: writing standard output failed";
    if (why != 0) err << ": " << std::strerror(why);
    err << "\n" << std::flush;
    return 1;
}

}  // namespace korvane
