// Not built yet: this format arrives with its own change.

#include "formats/format_guard.h"

namespace korvane {

bool WV_File::loadPCW3(const std::string&) {
    return guardFormat(*this, Direction::Reading, [] { throw FormatFailure("Not supported yet"); });
}

}  // namespace korvane
