#include "formats/format_guard.h"

#include "model/error_codes.h"
#include "platform/dir_search.h"
#include "platform/file_error.h"
#include "platform/path_helpers.h"

namespace korvane {

void recordFailure(WV_File& draft, Direction direction) {
    try {
        throw;
    } catch (const FileError& e) {
        draft.setError(e.number(), fileErrorText(e.number()));
    } catch (const CanceledFailure&) {
        draft.setError(kErrCanceled, kTextCanceled);
    } catch (const FormatFailure& e) {
        draft.setError(kErrGeneral, e.what());
    } catch (...) {
        draft.setError(kErrGeneral,
                       direction == Direction::Reading ? kTextUnknownRead : kTextUnknownWrite);
    }
    draft.host().ShowStatus("");
}

std::string couldNotOpenMessage(const std::string& path) {
    return toUpperAscii(GetFileName(path)) + kTextCouldNotOpen;
}

}  // namespace korvane
