// Patternland 5.x weaving file, .PWV: the whole weaving in one file.
//
//   0  1  type code 101 ("e")
//   1  2  pick count P (base-250 count)
//   3  1  harness count H
//   4  1  treadle count T
//   5  2  end count E (base-250 count)
//   7  P*H  lift of each pick as a harness list
//   then P    treadle of each pick (not read: the lifts say it all)
//   then T*H  tie-up: a harness list per treadle
//   then E    threading: the harness of each end
//   then 2P   weft colour pairs
//   then 2E   warp colour pairs
//   then 164  not read (32, 16, 16 and 100 bytes)
//   then 34   optional, not read
//   then 48   optional: 16 level triples, Patternland colour 0, then 1 to 15
// A colour number 0 means model colour 13 for a pick and 8 for an end: the
// other way round from the warp and weft files. A file that ends early reads
// on as zeros; the optional sections are read only while bytes remain.

#include "formats/format_guard.h"
#include "formats/patternland/pat5_coding.h"
#include "formats/patternland/pat5_reader.h"
#include "model/translate.h"
#include "platform/input_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {
constexpr int64_t kUnreadBlock = 32 + 16 + 16 + 100;
constexpr int64_t kUnreadOptional = 34;
}  // namespace

bool WV_File::loadPWV(const std::string& strPWVName, const std::string& strPTLName) {
    return guardFormat(*this, Direction::Reading, [&] {
        const std::string name = GetFileName(strPWVName);
        {
            InputFile in(strPWVName);
            if (in.readByte() != kPat5TypePWV)
                throw FormatFailure(
                    KORVANE_TRANSLATE_NOOP("Format", "PWV File is not the correct format"));
            const int16_t picks = Pat5ReadCount(in);
            const uint8_t harnesses = in.readByte();
            const uint8_t treadles = in.readByte();
            const int16_t ends = Pat5ReadCount(in);
            numHarness = harnesses;
            numTieUp = treadles;
            numWeft = picks;
            numWarp = ends;

            weft.emplace();
            host().ShowStatus(translate("Status", "Reading Weft") + " (" + name + ")");
            weft->reserve(static_cast<size_t>(picks));
            for (int16_t k = 0; k < picks; ++k) weft->Add(Pat5ReadHarnessList(in, harnesses), 0);
            in.skip(picks);

            tieUp.emplace();
            // A treadle count above 64 fails here: the tie-up has 64 treadles.
            for (int t = 1; t <= treadles; ++t)
                tieUp->Item(t).treadle = Pat5ReadHarnessList(in, harnesses);
            hasTieUp = true;

            warp.emplace();
            host().ShowStatus(translate("Status", "Reading Warp") + " (" + name + ")");
            warp->reserve(static_cast<size_t>(ends));
            for (int16_t k = 0; k < ends; ++k) warp->Add(in.readByte(), 0);

            for (WeftData& pick : *weft) pick.color = Pat5ReadColorPair(in, kPat5DefaultWarpColor);
            for (WarpData& end : *warp) end.color = Pat5ReadColorPair(in, kPat5DefaultWeftColor);

            in.skip(kUnreadBlock);
            if (in.position() < in.length()) {
                in.skip(kUnreadOptional);
                if (in.position() < in.length()) {
                    host().ShowStatus(translate("Status", "Reading Color Palette") + " (" + name +
                                      ")");
                    palette.emplace();
                    hasColorPalette = true;
                    Pat5ReadPaletteTriples(in, *palette);
                }
            }
        }
        if (!strPTLName.empty()) PAT5ReadTitle(*this, strPTLName);
        host().ShowStatus("");
    });
}

}  // namespace korvane
