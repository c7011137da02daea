// Reading PixeLoom .plm files: the WIF text PixeLoom writes, saved under its
// own extension. Its [WIF] Date is the file's creation date, its private
// settings sections are ignored as any unknown section is, and the comment
// lines that mark parts of the pattern in [THREADING], [TREADLING] and
// [LIFTPLAN] (";[<length>]<part name>") are skipped as INI comments. It is
// never read as the WIF standard alone: its date never matches.

#include "formats/plm/plm_reader.h"

#include "formats/wif/wif_reader.h"

namespace korvane {

bool loadPLM(WV_File& d, const std::string& strFName) {
    return LoadWif(d, strFName, true);
}

}  // namespace korvane
