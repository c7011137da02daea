// Korvane's own draft file, .WV: a direct image of the draft record.
//
// 11-byte header:
//   0  3  "WV" and a zero byte
//   3  1  version, always 100
//   4  2  numWarp, unsigned 16-bit
//   6  2  numWeft, unsigned 16-bit
//   8  1  numHarness
//   9  1  numTieUp
//  10  1  flags: 1 palette, 2 description, 4 notes, 8 tie-up
// then, each only when present and in this order: warp (2 bytes an end:
// shaft, colour), weft (5 bytes a pick: 32-bit lift mask, colour), palette
// (256 x red, green, blue), tie-up (64 x 32-bit mask), description and notes
// (each a zero-terminated text). Note that the section order differs from the
// order of the flag bits.

#include "formats/format_guard.h"
#include "model/draft.h"
#include "model/error_codes.h"
#include "model/translate.h"
#include "platform/input_file.h"
#include "platform/output_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {
constexpr const char* kSignature = "WV";
constexpr uint8_t kVersion = 100;
constexpr uint8_t kFlagPalette = 0x01;
constexpr uint8_t kFlagDescription = 0x02;
constexpr uint8_t kFlagNotes = 0x04;
constexpr uint8_t kFlagTieUp = 0x08;
constexpr const char* kNotValid = KORVANE_TRANSLATE_NOOP("Format", "Not a valid WV file");
// The description and notes are stored whole, up to a bound far beyond any
// real draft, so that a hostile file cannot make us hold gigabytes.
constexpr size_t kMaxText = 1 << 20;
}  // namespace

bool WV_File::saveWV1(const std::string& strFName) {
    return guardFormat(*this, Direction::Writing, [&] {
        const std::string name = GetFileName(strFName);
        OutputFile out(strFName);
        out.write(kSignature, 2);
        out.writeByte(0);
        out.writeByte(kVersion);
        out.writeU16(static_cast<uint16_t>(numWarp & 0xFFFF));
        out.writeU16(static_cast<uint16_t>(numWeft & 0xFFFF));
        out.writeByte(numHarness);
        out.writeByte(numTieUp);
        uint8_t flags = 0;
        if (hasColorPalette) flags |= kFlagPalette;
        if (hasDescription) flags |= kFlagDescription;
        if (hasNotes) flags |= kFlagNotes;
        if (hasTieUp) flags |= kFlagTieUp;
        out.writeByte(flags);

        if (numWarp > 0) {
            host().ShowStatus(translate("Status", "Writing Warp") + " (" + name + ")");
            for (const WarpData& end : warp.value()) {
                out.writeByte(end.harness);
                out.writeByte(end.color);
            }
        }
        if (numWeft > 0) {
            host().ShowStatus(translate("Status", "Writing Weft") + " (" + name + ")");
            for (const WeftData& pick : weft.value()) {
                out.writeI32(pick.harness);
                out.writeByte(pick.color);
            }
        }
        if (hasColorPalette) {
            host().ShowStatus(translate("Status", "Writing Color Palette") + " (" + name + ")");
            for (const ColorData& c : palette.value()) {
                out.writeByte(c.red);
                out.writeByte(c.green);
                out.writeByte(c.blue);
            }
        }
        if (hasTieUp) {
            host().ShowStatus(translate("Status", "Writing Tie Up") + " (" + name + ")");
            for (const TieUpData& t : tieUp.value()) out.writeI32(t.treadle);
        }
        if (hasDescription) {
            host().ShowStatus(translate("Status", "Writing Weaving description") + " (" + name +
                              ")");
            out.write(textBeforeNul(description));  // a NUL inside would end it early
            out.writeByte(0);
        }
        if (hasNotes) {
            host().ShowStatus(translate("Status", "Writing Weaving description") + " (" + name +
                              ")");
            out.write(textBeforeNul(notes));
            out.writeByte(0);
        }
        out.commit();
        host().ShowStatus("");
    });
}

bool WV_File::loadWV1(const std::string& strFName) {
    if (!FileExists(strFName)) {
        setError(kErrGeneral, couldNotOpenMessage(strFName));
        return false;
    }
    return guardFormat(*this, Direction::Reading, [&] {
        const std::string name = GetFileName(strFName);
        InputFile in(strFName);
        if (in.readZeroTerminated(3) != kSignature) throw FormatFailure(kNotValid);
        if (in.readByte() != kVersion) throw FormatFailure(kNotValid);
        numWarp = in.readU16();
        numWeft = in.readU16();
        numHarness = in.readByte();
        numTieUp = in.readByte();
        const uint8_t flags = in.readByte();
        hasColorPalette = (flags & kFlagPalette) != 0;
        hasDescription = (flags & kFlagDescription) != 0;
        hasNotes = (flags & kFlagNotes) != 0;
        hasTieUp = (flags & kFlagTieUp) != 0;

        warp.reset();
        if (numWarp > 0) {
            host().ShowStatus(translate("Status", "Reading Warp") + " (" + name + ")");
            warp.emplace();
            warp->reserve(static_cast<size_t>(numWarp));
            for (int32_t i = 0; i < numWarp; ++i) {
                const uint8_t harness = in.readByte();
                warp->Add(harness, in.readByte());
            }
        }
        weft.reset();
        if (numWeft > 0) {
            host().ShowStatus(translate("Status", "Reading Weft") + " (" + name + ")");
            weft.emplace();
            weft->reserve(static_cast<size_t>(numWeft));
            for (int32_t i = 0; i < numWeft; ++i) {
                const int32_t mask = in.readI32();
                weft->Add(mask, in.readByte());
            }
        }
        palette.reset();
        if (hasColorPalette) {
            host().ShowStatus(translate("Status", "Reading Color Palette") + " (" + name + ")");
            palette.emplace();
            for (ColorData& c : *palette) {
                c.red = in.readByte();
                c.green = in.readByte();
                c.blue = in.readByte();
            }
        }
        tieUp.reset();
        if (hasTieUp) {
            host().ShowStatus(translate("Status", "Reading Tie Up") + " (" + name + ")");
            tieUp.emplace();
            for (TieUpData& t : *tieUp) t.treadle = in.readI32();
        }
        if (hasDescription) {
            host().ShowStatus(translate("Status", "Reading Description") + " (" + name + ")");
            description = in.readZeroTerminated(kMaxText);
        }
        if (hasNotes) {
            host().ShowStatus(translate("Status", "Reading Description") + " (" + name + ")");
            notes = in.readZeroTerminated(kMaxText);
        }
        host().ShowStatus("");
    });
}

}  // namespace korvane
