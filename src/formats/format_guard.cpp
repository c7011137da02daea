#include "formats/format_guard.h"

#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/file_error.h"
#include "platform/path_helpers.h"

namespace korvane {

void recordFailure(WV_File& draft, Direction direction) {
    try {
        throw;
    } catch (const FileError& e) {
        draft.setError(e.number(), translateMarked("FileError", fileErrorText(e.number())));
    } catch (const CanceledFailure&) {
        draft.setError(kErrCanceled, translateMarked("Format", kTextCanceled));
    } catch (const FormatFailure& e) {
        // A text marked for the catalogues is translated here; one made
        // up with a name or a value was translated where it was made.
        draft.setError(kErrGeneral, translateMarked("Format", e.what()));
    } catch (...) {
        draft.setError(kErrGeneral, translateMarked("Format", direction == Direction::Reading
                                                                  ? kTextUnknownRead
                                                                  : kTextUnknownWrite));
    }
    draft.host().ShowStatus("");
}

std::string couldNotOpenMessage(const std::string& path) {
    return toUpperAscii(GetFileName(path)) + translateMarked("Format", kTextCouldNotOpen);
}

}  // namespace korvane
