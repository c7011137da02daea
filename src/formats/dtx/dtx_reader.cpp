// Reads a Fiberworks PCW 4.x .dtx draft (text; sections in dtx_document.h).
// Sections used: Info (counts), Threading, Tieup, Treadling, Liftplan,
// Color Palet, Warp Colors, Weft Colors, Description and Notes. Picks become
// lift masks: through the tie-up for a treadled draft, straight from the
// rows of a lift plan; a sinking shed is turned into lifts.

#include "formats/dtx/dtx_reader.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "formats/dtx/dtx_colors.h"
#include "formats/dtx/dtx_document.h"
#include "formats/dtx/dtx_weaving.h"
#include "formats/format_guard.h"
#include "formats/read_limits.h"
#include "model/cp1252.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/dir_search.h"
#include "platform/input_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

using namespace dtx;

int64_t infoCount(const Document& doc, const char* key) {
    const Section* info = doc.find("Info");
    if (!info) return 0;
    const auto value = info->marker(key);
    if (!value) return 0;
    return std::max<int64_t>(0, ParseInteger(*value).value_or(0));
}

// Count cut to what the record holds, with a loss line when it is cut; text
// is marked for the catalogues ("%1 ends: those after %2 dropped").
int32_t recordCount(int64_t count, const char* text, std::vector<std::string>& losses) {
    if (count <= kRecordThreads) return static_cast<int32_t>(count);
    losses.push_back(lossLine(translateMarked("Format", text),
                              {std::to_string(count), std::to_string(kRecordThreads)}));
    return static_cast<int32_t>(kRecordThreads);
}

// Notes: the lines of the section joined with CR LF, blank lines kept but
// those before the next section. A line starting "%%" is a marker, not text:
// a note line written that way cannot be told from one.
std::string notesText(const Section& notes) {
    std::vector<std::string_view> lines;
    for (const std::string& line : notes.lines)
        if (!IsMarker(line)) lines.emplace_back(line);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace

bool loadDTX(WV_File& d, const std::string& strFName) {
    if (!FileExists(strFName)) {
        d.setError(kErrGeneral, couldNotOpenMessage(strFName));
        return false;
    }
    return guardFormat(d, Direction::Reading, [&] {
        const std::string name = GetFileName(strFName);
        const std::string label = toUpperAscii(name);
        const Failer fail{label};
        d.host().ShowStatus(translate("Status", "Reading Weaving Information") + " (" + name + ")");
        InputFile file(strFName);
        CheckDraftFileSize(file.length(), kMaxDtxBytes, label);
        // Read straight into a buffer not filled first: the read writes every byte.
        const auto size = static_cast<size_t>(file.length());
        const auto bytes = std::make_unique_for_overwrite<char[]>(size);
        file.read(reinterpret_cast<uint8_t*>(bytes.get()), size);
        const Document doc = ParseDocument(std::string_view(bytes.get(), size));
        if (!doc.startsWithStartDtx)
            fail.now(errorText(
                translate("Format",
                          "%1 is not a Fiberworks draft: it does not begin with @@StartDTX"),
                {label}));
        for (const std::string& dup : doc.duplicates)
            d.losses.push_back(lossLine(
                translate("Format", "[%1] appears more than once: only the first is read"), {dup}));

        // Threading, tie-up, treadling or lift plan.
        d.host().ShowStatus(translate("Status", "Reading Warp") + " (" + name + ")");
        const Threading threading = ReadThreading(doc.find("Threading"), fail);
        d.host().ShowStatus(translate("Status", "Reading Tie Up") + " (" + name + ")");
        const TieUp tieUp = ReadTieUp(doc.find("Tieup"));
        const int64_t treadles = std::max(infoCount(doc, "treadles"), tieUp.width);
        d.host().ShowStatus(translate("Status", "Reading Weft") + " (" + name + ")");
        const Picks treadled = ReadTreadling(doc.find("Treadling"), tieUp, treadles, fail);
        const Picks lifted = ReadLiftPlan(doc.find("Liftplan"));
        // A tie-up with no tied cell, or a treadling that presses no treadle,
        // weaves nothing: a lift plan with rows is read instead. With no lift
        // plan such a pair is still read, as a draft that lifts nothing.
        const bool hasTreadling = !tieUp.masks.empty() && !treadled.lifts.empty();
        const bool isTreadled =
            hasTreadling && ((tieUp.tied && treadled.pressed) || lifted.lifts.empty());
        if (!isTreadled && lifted.lifts.empty())
            fail.now(errorText(
                translate("Format",
                          "%1: the file has neither a lift plan nor a tie-up with a treadling"),
                {label}));
        const Picks& picks = isTreadled ? treadled : lifted;
        if (isTreadled && tieUp.oddRows.any())
            d.losses.push_back(tieUp.oddRows.line(
                KORVANE_TRANSLATE_NOOP("Format",
                                       "[Tieup] a character other than 0 and 1 read as not tied"),
                Counted::Row));
        if (!isTreadled && lifted.oddRows.any())
            d.losses.push_back(lifted.oddRows.line(
                KORVANE_TRANSLATE_NOOP(
                    "Format", "[Liftplan] a character other than 0 and 1 read as not lifted"),
                Counted::Pick));
        if (isTreadled && !lifted.lifts.empty() && !SameLifts(treadled, lifted))
            d.losses.push_back(lossLine(translate(
                "Format",
                "[Liftplan] lifts other shafts than the treadling: the treadling is read")));

        const int64_t shafts = std::max({infoCount(doc, "shafts"), threading.highestShaft,
                                         static_cast<int64_t>(tieUp.rows), lifted.widest});
        const int32_t ends = recordCount(
            std::max(infoCount(doc, "ends"), threading.count()),
            KORVANE_TRANSLATE_NOOP("Format", "%1 ends: those after %2 dropped"), d.losses);
        const int32_t pickCount = recordCount(
            std::max(infoCount(doc, "picks"), static_cast<int64_t>(picks.lifts.size())),
            KORVANE_TRANSLATE_NOOP("Format", "%1 picks: those after %2 dropped"), d.losses);
        const bool sinking = IsSinking(doc.find("Tieup")) || IsSinking(doc.find("Liftplan"));

        d.numHarness = static_cast<uint8_t>(std::min(shafts, kRecordShafts));
        if (shafts > kRecordShafts)
            d.losses.push_back(lossLine(translate("Format", "%1 shafts: shafts above 32 dropped"),
                                        {std::to_string(shafts)}));
        threading.reportLosses(d.losses);
        if ((isTreadled ? tieUp.above32 : lifted.above32) && shafts <= kRecordShafts)
            d.losses.push_back(
                lossLine(translate("Format", "shafts above 32 dropped from the lifts")));

        d.numWarp = ends;
        d.warp.emplace();
        d.warp->reserve(static_cast<size_t>(ends));
        for (int32_t j = 0; j < ends; ++j) d.warp->Add(threading.shaftOfEnd(j), 0);

        d.numWeft = pickCount;
        d.weft.emplace();
        d.weft->reserve(static_cast<size_t>(pickCount));
        // A sinking shed inverts the picks the file lists (a pick with no
        // treadle lifts every shaft); picks past the list lift nothing.
        for (int32_t j = 0; j < pickCount; ++j) {
            uint32_t lift = 0;
            if (static_cast<size_t>(j) < picks.lifts.size()) {
                lift = picks.lifts[static_cast<size_t>(j)];
                if (sinking) lift = LiftOfSinking(lift, shafts);
            }
            d.weft->Add(static_cast<int32_t>(lift), 0);
        }

        if (isTreadled) StoreTieUp(d, tieUp.masks, treadles, sinking, shafts);
        if (sinking) NoteSinkingShed(d);
        KeepTieUpOnlyIfItWeavesEveryPick(d);

        d.host().ShowStatus(translate("Status", "Reading Color Palette") + " (" + name + ")");
        ReadColors(doc, d, fail);
        if (doc.find("Warp Spacing") || doc.find("Weft Spacing"))
            d.losses.push_back(lossLine(translate("Format", "thread spacing: not kept")));

        // Title and notes.
        std::string title = FileNameText(GetBaseName(name));
        if (const Section* s = doc.find("Description")) {
            const auto data = s->dataLines();
            if (!data.empty()) title = data.front();
        }
        if (title.size() > WV_File::kMaxDescription)
            d.losses.push_back(
                lossLine(translate("Format", "description of %1 characters: cut to 255"),
                         {std::to_string(title.size())}));
        d.hasDescription = true;
        d.setDescription(title);
        if (const Section* s = doc.find("Notes")) {
            d.notes = notesText(*s);
            d.hasNotes = !d.notes.empty();
        }
        d.host().ShowStatus("");
    });
}

}  // namespace korvane
