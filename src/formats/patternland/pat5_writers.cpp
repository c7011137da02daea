// Writing a draft as a Patternland 5.x warp and weft set: the warp file .PWA,
// the weft file .PWE and the palette file .PCL (layouts beside the reader).
// At most 1000 ends and 800 picks are written, and only palette entries 1 to
// 16. No title file is written.

#include "formats/patternland/pat5_writers.h"

#include "formats/format_guard.h"
#include "formats/patternland/pat5_coding.h"
#include "model/translate.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

// Model colour of the pick added to a draft that has a tie-up but no picks.
constexpr uint8_t kAddedPickColor = 9;

void writeCount(OutputFile& out, int16_t n) {
    out.writeByte(PAT5Crunch1(n));
    out.writeByte(PAT5Crunch2(n));
}

// Opens path, runs content on it, and keeps the file only when content
// succeeded.
template <typename Content>
bool writePat5File(WV_File& d, const std::string& path, const std::string& status,
                   Content content) {
    return guardFormat(d, Direction::Writing, [&] {
        d.host().ShowStatus(status + " (" + GetFileName(path) + ")");
        OutputFile out(path);
        const bool ok = content(d, out);
        if (ok) out.commit();
        d.host().ShowStatus("");
        return ok;
    });
}

}  // namespace

bool PAT5SaveThreading(WV_File& draft, OutputFile& out) {
    return guardFormat(draft, Direction::Writing, [&] {
        out.writeByte(kPat5TypePWA);
        writeCount(out, Pat5WrittenCount(draft.numWarp, kPat5MaxEnds));
        return PAT5WriteIt(draft, kPat5RecordThreading, out) &&
               PAT5WriteIt(draft, kPat5RecordWarpColors, out);
    });
}

bool PAT5SaveTreadling(WV_File& draft, OutputFile& out) {
    return guardFormat(draft, Direction::Writing, [&] {
        out.writeByte(kPat5TypePWE);
        writeCount(out, Pat5WrittenCount(draft.numWeft, kPat5MaxPicks));
        out.writeByte(draft.numHarness);
        if (!draft.hasTieUp) {
            // Every distinct lift becomes a treadle; more than 64 give none.
            draft.tieUp.emplace();
            draft.numTieUp = static_cast<uint8_t>(draft.buildTieUp(true));
        }
        out.writeByte(draft.numTieUp);
        return PAT5WriteIt(draft, kPat5RecordLifts, out) &&
               PAT5WriteIt(draft, kPat5RecordWeftColors, out);
    });
}

bool PAT5SaveColor(WV_File& draft, OutputFile& out) {
    return guardFormat(draft, Direction::Writing, [&] {
        out.writeByte(kPat5TypePCL);
        return PAT5WriteIt(draft, kPat5RecordIndexTable, out) &&
               PAT5WriteIt(draft, kPat5RecordRegisterTable, out) &&
               PAT5WriteIt(draft, kPat5RecordPalette, out);
    });
}

bool WV_File::savePAT5_PWA(const std::string& strFName) {
    if (numWarp == 0) return true;
    return writePat5File(*this, strFName, translate("Status", "Writing Warp"), PAT5SaveThreading);
}

bool WV_File::savePAT5_PWE(const std::string& strFName) {
    if (numWeft == 0 && !hasTieUp) return true;
    if (numWeft == 0) {
        // A tie-up without picks: the weft file gets one empty pick.
        weft.emplace();
        weft->Add(0, kAddedPickColor);
        numWeft = 1;
    }
    return writePat5File(*this, strFName, translate("Status", "Writing Weft"), PAT5SaveTreadling);
}

bool WV_File::savePAT5_PCL(const std::string& strFName) {
    if (!hasColorPalette) return true;
    return writePat5File(*this, strFName, translate("Status", "Writing Color Palette"),
                         PAT5SaveColor);
}

}  // namespace korvane
