// Not built yet: this format arrives with its own change.

#include "formats/format_guard.h"

namespace korvane {

bool WV_File::savePCW3(const std::string&) {
    return guardFormat(*this, Direction::Writing, [] { throw FormatFailure("Not supported yet"); });
}

}  // namespace korvane
