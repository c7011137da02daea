// The losses of an output format code: its writers' loss functions. Apart
// from write_losses.cpp, whose Patternland limits come with a header that
// cannot meet the format table's names.

#include "formats/format_table.h"
#include "formats/write_losses.h"

namespace korvane {

std::vector<std::string> WriteLosses(const WV_File& d, int16_t formatCode, const Options& options) {
    switch (formatCode) {
        case kFormatWV:
            return WriteLossesWV(d);
        case kFormatWIF:
            return WriteLossesWIF(d, options);
        case kFormatDES:
            return WriteLossesDES(d);
        case kFormatPatternland:
            return WriteLossesPat5(d);
        default:
            return {};
    }
}

}  // namespace korvane
