// Patternland 5.x warp and weft sets: up to four files read in this order.
//
// Warp file .PWA, 3 + 3E bytes:
//   0   1   type code 102 ("f")
//   1   2   end count E (base-250 count)
//   3   E   threading: the harness of each end
//   3+E 2E  warp colour pairs
// Weft file .PWE:
//   0   1   type code 103 ("g")
//   1   2   pick count P (base-250 count)
//   3   1   harness count H
//   4   1   treadle count T
//   5   P*H lift of each pick as a harness list
//   then P    treadle of each pick (not read: the lifts say it all)
//   then T*H  tie-up: a harness list per treadle
//   then 2P   weft colour pairs
// Palette file .PCL, 169 bytes:
//   0   1   type code 105 ("i")
//   1   32  colour index table (not read)
//   33  34  palette register table (not read)
//   67  48  16 level triples: Patternland colour 0, then 1 to 15
//   115 54  18 fixed level triples (not read)
// Title file .PTL, 81 bytes:
//   0   1   title length n, 0 to 80
//   1   80  title characters; the first n are the title
// A file that ends early reads on as zeros.

#include "formats/patternland/pat5_reader.h"

#include "formats/format_guard.h"
#include "formats/patternland/pat5_coding.h"
#include "model/translate.h"
#include "platform/input_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

constexpr int64_t kPCLLength = 169;
constexpr int64_t kPCLTablesLength = 32 + 34;
constexpr int64_t kPTLLength = 81;
constexpr uint8_t kPTLMaxTitle = 80;
constexpr int kHelpNoVgaPalette = 1005;
constexpr const char* kAppTitle = "Korvane";

void readWarpFile(WV_File& d, const std::string& path) {
    d.host().ShowStatus(translate("Status", "Reading Warp") + " (" + GetFileName(path) + ")");
    InputFile in(path);
    if (in.readByte() != kPat5TypePWA)
        throw FormatFailure(KORVANE_TRANSLATE_NOOP("Format", "PWA File is not the correct format"));
    d.numWarp = Pat5ReadCount(in);
    d.warp.emplace();
    d.warp->reserve(static_cast<size_t>(d.numWarp));
    for (int32_t k = 0; k < d.numWarp; ++k) d.warp->Add(in.readByte(), 0);
    for (WarpData& end : *d.warp) end.color = Pat5ReadColorPair(in, kPat5DefaultWarpColor);
}

void readWeftFile(WV_File& d, const std::string& path) {
    d.host().ShowStatus(translate("Status", "Reading Weft") + " (" + GetFileName(path) + ")");
    InputFile in(path);
    if (in.readByte() != kPat5TypePWE)
        throw FormatFailure(KORVANE_TRANSLATE_NOOP("Format", "PWE File is not the correct format"));
    const int16_t picks = Pat5ReadCount(in);
    d.numHarness = in.readByte();
    d.numTieUp = in.readByte();
    d.numWeft = picks;
    d.weft.emplace();
    d.weft->reserve(static_cast<size_t>(picks));
    for (int16_t k = 0; k < picks; ++k) d.weft->Add(Pat5ReadHarnessList(in, d.numHarness), 0);
    in.skip(picks);
    d.tieUp.emplace();
    // A treadle count above 64 fails here: the tie-up has 64 treadles.
    for (int t = 1; t <= d.numTieUp; ++t)
        d.tieUp->Item(t).treadle = Pat5ReadHarnessList(in, d.numHarness);
    d.hasTieUp = true;
    for (WeftData& pick : *d.weft) pick.color = Pat5ReadColorPair(in, kPat5DefaultWeftColor);
}

void readPaletteFile(WV_File& d, const std::string& path) {
    const std::string name = GetFileName(path);
    d.host().ShowStatus(translate("Status", "Reading Color Palette") + " (" + name + ")");
    InputFile in(path);
    if (in.readByte() != kPat5TypePCL)
        throw FormatFailure(KORVANE_TRANSLATE_NOOP("Format", "PCL File is not the correct format"));
    if (in.length() != kPCLLength) {
        d.host().questions().messageBox(
            MessageBox{withArgument(translate("Format",
                                              "%1 does not contain a VGA color palette, ignoring "
                                              "file."),
                                    name),
                       kAppTitle,
                       MsgIcon::Information,
                       MsgButtons::Ok,
                       kHelpNoVgaPalette,
                       {},
                       {}});
        return;
    }
    in.skip(kPCLTablesLength);
    d.palette.emplace();
    d.hasColorPalette = true;
    Pat5ReadPaletteTriples(in, *d.palette);
}

}  // namespace

void PAT5ReadTitle(WV_File& draft, const std::string& strPTLName) {
    draft.host().ShowStatus(translate("Status", "Reading Weaving Title") + " (" +
                            GetFileName(strPTLName) + ")");
    InputFile in(strPTLName);
    const uint8_t length = in.readByte();
    if (length > kPTLMaxTitle || in.length() != kPTLLength)
        throw FormatFailure(KORVANE_TRANSLATE_NOOP("Format", "PTL File is not the correct format"));
    std::string title(length, '\0');
    in.read(reinterpret_cast<uint8_t*>(title.data()), title.size());
    draft.hasDescription = true;
    draft.description = textBeforeNul(title);
}

bool WV_File::loadPAT5(const std::string& strPat5PWAName, const std::string& strPat5PWEName,
                       const std::string& strPat5PCLName, const std::string& strPat5PTLName) {
    return guardFormat(*this, Direction::Reading, [&] {
        if (!strPat5PWAName.empty()) readWarpFile(*this, strPat5PWAName);
        if (!strPat5PWEName.empty()) readWeftFile(*this, strPat5PWEName);
        if (!strPat5PCLName.empty()) readPaletteFile(*this, strPat5PCLName);
        if (!strPat5PTLName.empty()) PAT5ReadTitle(*this, strPat5PTLName);
        host().ShowStatus("");
    });
}

}  // namespace korvane
