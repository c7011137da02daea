// Reads one draft of a Fiberworks PCW 3.x .DES file; the layout is in
// des_layout.h. Every section is read inside its block: a directory entry
// whose block lies outside the file, a block too short for the sections its
// flags announce, or a negative count of ends or picks for a section that is
// present makes the file invalid.

#include <algorithm>
#include <vector>

#include "formats/des/des_colors.h"
#include "formats/des/des_layout.h"
#include "formats/format_guard.h"
#include "model/draft.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/input_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

using namespace des;

constexpr const char* kNotValid = KORVANE_TRANSLATE_NOOP("Format", "Not a valid DES file");
constexpr const char* kSeveralDrafts = KORVANE_TRANSLATE_NOOP(
    "Format", " contains more than one weaving.  Please select the draft you want to convert.");
constexpr int kMaxLiftBytes = 4;

struct DirectoryEntry {
    std::string description;  // the 28 bytes as stored up to a NUL, untrimmed
    uint8_t harnesses = 0;
    uint8_t treadles = 0;
    int16_t ends = 0;
    int16_t picks = 0;
    uint8_t mode = 0;
    int64_t blockOffset = 0;
    int16_t blockLength = 0;
};

// How the picks of the treadling are stored.
enum class PickForm {
    TreadleNumber,        // 1 byte: treadle number, 0 = none
    StoredTreadleNumber,  // 1 byte: treadle number - 1; 32 and up = none
    LiftMask16,           // 2 bytes: lift mask, unsigned
    LiftMaskBytes,        // 0 to 4 bytes: lift mask, least significant byte first
};

struct RecordForms {
    PickForm pick = PickForm::TreadleNumber;
    int64_t pickBytes = 1;
    int64_t treadleBytes = 0;  // 0: no treadle records

    bool liftPlan() const {
        return pick == PickForm::LiftMask16 || pick == PickForm::LiftMaskBytes;
    }
};

RecordForms recordForms(int16_t marker, const DirectoryEntry& entry) {
    RecordForms forms;
    if (marker == kMarkerFBFF) {
        if (entry.mode & kModeLiftPlan) {
            forms.pick = PickForm::LiftMaskBytes;
            forms.pickBytes = std::min<int64_t>((entry.harnesses + 7) / 8, kMaxLiftBytes);
        } else {
            forms.treadleBytes = 4;
        }
        return forms;
    }
    const bool liftPlan = (marker == kMarkerFEFF) ? entry.mode >= kModeFEFFLiftPlan
                                                  : (entry.mode & kModeLiftPlan) != 0;
    if (liftPlan) {
        forms.pick = PickForm::LiftMask16;
        forms.pickBytes = 2;
    } else {
        forms.pick = PickForm::StoredTreadleNumber;
    }
    if (entry.mode == 0) forms.treadleBytes = 2;
    return forms;
}

int32_t readPick(InputFile& in, const RecordForms& forms) {
    switch (forms.pick) {
        case PickForm::TreadleNumber:
            return in.readByte();
        case PickForm::StoredTreadleNumber: {
            const uint8_t stored = in.readByte();
            return stored < kStoredTreadleLimit ? stored + 1 : 0;
        }
        case PickForm::LiftMask16:
            return in.readU16();
        case PickForm::LiftMaskBytes: {
            uint32_t mask = 0;
            for (int64_t i = 0; i < forms.pickBytes; ++i)
                mask |= static_cast<uint32_t>(in.readByte()) << (8 * i);
            return static_cast<int32_t>(mask);
        }
    }
    return 0;
}

int64_t halfRoundedUp(int64_t count) {
    return (count + 1) / 2;
}

// The end or pick count of a section that is present; a negative count makes
// the file invalid.
int32_t sectionCount(int32_t count) {
    if (count < 0) throw FormatFailure(kNotValid);
    return count;
}

DirectoryEntry readEntry(InputFile& in) {
    DirectoryEntry e;
    e.description.resize(kDescriptionLength);
    in.read(reinterpret_cast<uint8_t*>(e.description.data()), kDescriptionLength);
    e.description = textBeforeNul(e.description);  // a text ends at its first NUL
    e.harnesses = in.readByte();
    e.treadles = in.readByte();
    e.ends = in.readI16();
    e.picks = in.readI16();
    e.mode = in.readByte();
    e.blockOffset = in.readByte();
    e.blockOffset += 256 * in.readByte();
    e.blockOffset += 65536 * in.readByte();
    e.blockLength = in.readI16();
    return e;
}

std::string trimSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The sections of one block, read in order and never past the version marker.
class BlockSections {
  public:
    BlockSections(InputFile& in, int64_t sectionsEnd) : in_(in), end_(sectionsEnd) {}

    // Claims the next `size` bytes; a negative size or one that runs past the
    // end of the sections makes the file invalid.
    void claim(int64_t size) const {
        if (size < 0 || in_.position() + size > end_) throw FormatFailure(kNotValid);
    }
    void skip(int64_t size) const {
        claim(size);
        in_.skip(size);
    }

  private:
    InputFile& in_;
    int64_t end_;
};

// Reads the colour nibbles of `count` threads, two a byte, low half first.
template <typename Col>
void readColors(InputFile& in, Col& threads, int32_t count) {
    for (int32_t j = 1; j <= count; j += 2) {
        const uint8_t b = in.readByte();
        threads.Item(j).color = b & 0x0F;
        if (j + 1 <= count) threads.Item(j + 1).color = b >> 4;
    }
}

}  // namespace

bool WV_File::loadPCW3(const std::string& strFName) {
    if (!FileExists(strFName)) {
        setError(kErrGeneral, couldNotOpenMessage(strFName));
        return false;
    }
    return guardFormat(*this, Direction::Reading, [&] {
        const std::string name = GetFileName(strFName);
        InputFile in(strFName);
        host().ShowStatus(translate("Status", "Reading Weaving information") + " (" + name + ")");

        const int16_t count = in.readI16();
        const int32_t storedLength = in.readI32();
        if (count < 1 || count > kMaxDrafts || storedLength != in.length())
            throw FormatFailure(kNotValid);
        in.seek(kHeaderSize);
        std::vector<DirectoryEntry> entries;
        entries.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) entries.push_back(readEntry(in));

        size_t chosen = 0;
        if (count > 1) {
            std::vector<std::string> descriptions;
            for (const DirectoryEntry& e : entries) descriptions.push_back(e.description);
            const auto answer = host().questions().chooseDraft(
                name + translateMarked("Format", kSeveralDrafts), descriptions);
            if (!answer) throw CanceledFailure();
            chosen = static_cast<size_t>(*answer - 1);
        }
        const DirectoryEntry& entry = entries.at(chosen);

        // The block must lie inside the file and hold at least its length
        // word, flags and version marker.
        const int64_t blockStart = entry.blockOffset;
        const int64_t blockEnd = blockStart + entry.blockLength;
        if (entry.blockLength < kBlockOverhead || blockEnd > in.length())
            throw FormatFailure(kNotValid);
        in.seek(blockStart);
        if (in.readI16() != entry.blockLength) throw FormatFailure(kNotValid);
        in.seek(blockEnd - kMarkerSize);
        const int16_t marker = in.readI16();
        if (marker != kMarkerFBFF && marker != kMarkerFCFF && marker != kMarkerFEFF)
            throw FormatFailure(kNotValid);
        const RecordForms forms = recordForms(marker, entry);

        hasDescription = true;
        setDescription(trimSpaces(entry.description));
        numHarness = entry.harnesses;

        in.seek(blockStart + kLengthWordSize);
        const uint8_t flags = in.readByte();
        const BlockSections sections(in, blockEnd - kMarkerSize);
        const int32_t ends = entry.ends;
        const int32_t picks = entry.picks;

        // Threading: one shaft number per end.
        if (flags & kFlagThreading) {
            sections.claim(sectionCount(ends));
            host().ShowStatus(translate("Status", "Reading Warp") + " (" + name + ")");
            numWarp = ends;
            warp.emplace();
            warp->reserve(static_cast<size_t>(ends));
            for (int32_t i = 0; i < ends; ++i) warp->Add(in.readByte(), kDefaultEndColor);
        }
        if (flags & kFlagWarpColors) {
            if (flags & kFlagThreading) {
                sections.claim(halfRoundedUp(sectionCount(ends)));
                host().ShowStatus(translate("Status", "Reading Warp") + " (" + name + ")");
                readColors(in, *warp, ends);
            } else {
                sections.skip(halfRoundedUp(sectionCount(ends)));
            }
        }

        // Treadling: one pick record per pick.
        if (flags & kFlagTreadling) {
            sections.claim(sectionCount(picks) * forms.pickBytes);
            host().ShowStatus(translate("Status", "Reading Weft") + " (" + name + ")");
            numWeft = picks;
            weft.emplace();
            weft->reserve(static_cast<size_t>(picks));
            for (int32_t i = 0; i < picks; ++i) weft->Add(readPick(in, forms), kDefaultPickColor);
        }
        if (flags & kFlagWeftColors) {
            if (flags & kFlagTreadling) {
                sections.claim(halfRoundedUp(sectionCount(picks)));
                host().ShowStatus(translate("Status", "Reading Weft") + " (" + name + ")");
                readColors(in, *weft, picks);
            } else {
                sections.skip(halfRoundedUp(sectionCount(picks)));
            }
        }

        // Tie-up: treadle records, then every treadle number becomes the
        // lift mask of its treadle. A lift plan has no treadle records and
        // its picks already hold lift masks, so it gets no tie-up.
        if ((flags & kFlagTieUp) && !forms.liftPlan()) {
            sections.claim(entry.treadles * forms.treadleBytes);
            host().ShowStatus(translate("Status", "Reading Tie Up") + " (" + name + ")");
            tieUp.emplace();
            hasTieUp = true;
            numTieUp = entry.treadles;
            if (forms.treadleBytes > 0) {
                for (int i = 1; i <= entry.treadles; ++i)
                    tieUp->Item(i).treadle =
                        forms.treadleBytes == 4 ? in.readI32() : static_cast<int32_t>(in.readU16());
            }
            if (weft) {
                for (WeftData& pick : *weft)
                    if (pick.harness != 0) pick.harness = tieUp->Item(pick.harness).treadle;
            }
        }

        // Palette: a size byte, then 16 unused bytes or 16 colour triples.
        if (flags & kFlagPalette) {
            host().ShowStatus(translate("Status", "Reading Color Palette") + " (" + name + ")");
            sections.claim(1);
            const uint8_t size = in.readByte();
            if (size == kPaletteSizeNone) {
                sections.skip(kPaletteSizeNone);
            } else if (size == kPaletteSizeColors) {
                sections.claim(kPaletteSizeColors);
                palette.emplace();
                hasColorPalette = true;
                for (int c = 1; c <= kPaletteEntries; ++c) {
                    DesColor des;
                    des.hue = in.readByte();
                    des.inverseSaturation = in.readByte();
                    des.value = in.readByte();
                    palette->Item(c) = DesColorToRgb(des);
                }
            } else {
                throw FormatFailure(kNotValid);
            }
        }
        host().ShowStatus("");
    });
}

}  // namespace korvane
