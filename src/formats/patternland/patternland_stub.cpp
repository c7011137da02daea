// Not built yet: the Patternland formats arrive with their own change.

#include "formats/format_guard.h"

namespace korvane {

namespace {
// Every load and save below goes through this helper: its lambda throws FormatFailure "Not
// supported yet" at once, so guardFormat reports a failure in the given direction and nothing is
// read or written.
bool notYet(WV_File& d, Direction dir) {
    return guardFormat(d, dir, [] { throw FormatFailure("Not supported yet"); });
}
}  // namespace

bool WV_File::loadPWV(const std::string&, const std::string&) {
    return notYet(*this, Direction::Reading);
}
bool WV_File::loadPAT5(const std::string&, const std::string&, const std::string&,
                       const std::string&) {
    return notYet(*this, Direction::Reading);
}
bool WV_File::savePAT5_PWA(const std::string&) {
    return notYet(*this, Direction::Writing);
}
bool WV_File::savePAT5_PWE(const std::string&) {
    return notYet(*this, Direction::Writing);
}
bool WV_File::savePAT5_PCL(const std::string&) {
    return notYet(*this, Direction::Writing);
}
// The tie-up helpers return 0 whatever they are asked and leave the draft's tie-up untouched.
int16_t WV_File::buildTieUp(bool) {
    return 0;
}
int16_t WV_File::countTieUp() const {
    return 0;
}
int16_t WV_File::checkTieUp() const {
    return 0;
}

}  // namespace korvane
