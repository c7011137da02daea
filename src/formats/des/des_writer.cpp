// Writes a draft as a Fiberworks PCW 3.x .DES file holding one draft; the
// layout is in des_layout.h. The directory always has room for 63 entries,
// so the data block starts at 2560, and the block uses version marker FBFF:
// a treadled draft stores one treadle number a pick and 32-bit treadle masks,
// a lift plan (mode 0x40) stores (H + 7) div 8 mask bytes a pick.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "formats/des/des_colors.h"
#include "formats/des/des_layout.h"
#include "formats/format_guard.h"
#include "model/draft.h"
#include "model/translate.h"
#include "platform/output_file.h"
#include "platform/path_helpers.h"

namespace korvane {

namespace {

using namespace des;

constexpr const char* kDefaultDescription = "Converted by Korvanex 1.0   ";
constexpr int64_t kBlockOffset = kHeaderSize + kMaxDrafts * kEntrySize;  // 2560
constexpr int32_t kMaxCount = 32767;                                     // counts are 16-bit fields
constexpr int64_t kLengthOffset = 2;
constexpr int64_t kBlockLengthOffset = kHeaderSize + 38;
constexpr size_t kHeaderZeros = 38;  // after the draft count
constexpr int64_t kUnusedEntries = kMaxDrafts - 1;
const ColorData kBlack{0, 0, 0};
const ColorData kWhite{255, 255, 255};

static_assert(kBlockOffset == 2560);

// A count of ends or picks as the 16-bit field takes it, cut to the DES limit.
int32_t limitedCount(int32_t count, int32_t limit) {
    if (count < 0 || count > kMaxCount) throw std::overflow_error("count outside 16 bits");
    return std::min(count, limit);
}

uint8_t fourBitColor(uint8_t color, uint8_t replacement) {
    return color > kMaxColorIndex ? replacement : color;
}

// Two colours a byte, low half first; the high half of an odd last byte is 0.
template <typename Col>
void writeColors(OutputFile& out, const Col& threads, int32_t count, uint8_t replacement) {
    for (int32_t j = 1; j <= count; j += 2) {
        uint8_t b = fourBitColor(threads.Item(j).color, replacement);
        if (j + 1 <= count)
            b = static_cast<uint8_t>(b + 16 * fourBitColor(threads.Item(j + 1).color, replacement));
        out.writeByte(b);
    }
}

// Exactly 28 bytes: cut or padded with spaces. The text ends at a NUL, as
// readers take it, so none is written inside it.
std::string fixedDescription(std::string text) {
    text = textBeforeNul(text);
    text.resize(kDescriptionLength, ' ');
    return text;
}

}  // namespace

bool WV_File::savePCW3(const std::string& strFName) {
    return guardFormat(*this, Direction::Writing, [&] {
        const std::string name = GetFileName(strFName);
        OutputFile out(strFName);

        // Header: one draft; the file length follows at the end.
        out.writeU16(1);
        out.write(std::string(kHeaderZeros, '\0'));

        // Directory entry 1.
        std::string text = kDefaultDescription;
        if (hasDescription) {
            text = textBeforeNul(description);
            if (text.size() > kDescriptionLength && host().options.PromptForDESDescription) {
                const DescriptionAnswer answer = host().questions().editDescription(name, text);
                if (!answer.canceled) text = answer.text;
                host().options.PromptForDESDescription = answer.dontShow;
            }
        }
        out.write(fixedDescription(text));

        const int32_t ends = limitedCount(numWarp, kWriterMaxEnds);
        const int32_t picks = limitedCount(numWeft, kWriterMaxPicks);
        const uint8_t harnesses = (numHarness == 0 && (numWarp != 0 || numWeft != 0))
                                      ? kWriterHarnessesWhenNone
                                      : numHarness;
        const uint8_t treadles = numTieUp;
        const bool liftPlan = !hasTieUp && picks != 0;
        out.writeByte(harnesses);
        out.writeByte(treadles);
        out.writeU16(static_cast<uint16_t>(ends));
        out.writeU16(static_cast<uint16_t>(picks));
        out.writeByte(liftPlan ? kModeLiftPlan : 0);
        out.writeByte(static_cast<uint8_t>(kBlockOffset & 0xFF));
        out.writeByte(static_cast<uint8_t>((kBlockOffset >> 8) & 0xFF));
        out.writeByte(static_cast<uint8_t>(kBlockOffset >> 16));
        out.writeU16(0);  // block length, patched below
        out.write(std::string(static_cast<size_t>(kUnusedEntries * kEntrySize), '\0'));

        // Data block.
        uint8_t flags = 0;
        if (ends != 0) flags |= kFlagThreading | kFlagWarpColors;
        if (picks != 0) flags |= kFlagTreadling | kFlagWeftColors;
        if (hasTieUp) flags |= kFlagTieUp;
        if (hasColorPalette) flags |= kFlagPalette;
        out.writeU16(kBlockOverhead);  // block length, patched below
        out.writeByte(flags);

        if (ends != 0) {
            host().ShowStatus(translate("Status", "Writing Warp") + " (" + name + ")");
            for (int32_t i = 1; i <= ends; ++i) out.writeByte(warp.value().Item(i).harness);
            writeColors(out, warp.value(), ends, kDefaultEndColor);
        }
        if (picks != 0) {
            host().ShowStatus(translate("Status", "Writing Weft") + " (" + name + ")");
            const int liftBytes = (harnesses + 7) / 8;
            for (int32_t i = 1; i <= picks; ++i) {
                const int32_t lift = weft.value().Item(i).harness;
                if (hasTieUp) {
                    // The last treadle whose mask equals the lift; 0 when none does.
                    uint8_t treadle = 0;
                    for (int t = 1; t <= treadles; ++t)
                        if (tieUp.value().Item(t).treadle == lift)
                            treadle = static_cast<uint8_t>(t);
                    out.writeByte(treadle);
                } else {
                    if (liftBytes > kWriterMaxLiftBytes)
                        throw std::overflow_error("more than 32 shafts in a lift plan");
                    const uint32_t mask = static_cast<uint32_t>(lift);
                    for (int k = 0; k < liftBytes; ++k)
                        out.writeByte(static_cast<uint8_t>(mask >> (8 * k)));
                }
            }
            writeColors(out, weft.value(), picks, kDefaultPickColor);
        }
        if (hasTieUp) {
            for (int t = 1; t <= treadles; ++t) out.writeI32(tieUp.value().Item(t).treadle);
        }
        if (hasColorPalette) {
            ColorCol& colors = palette.value();
            if (host().options.PromptForDESPaletteFix &&
                !(colors.Item(1) == kBlack && colors.Item(kPaletteEntries) == kWhite)) {
                const PaletteFixAnswer answer =
                    host().questions().askPaletteFix(colors.Item(1), colors.Item(kPaletteEntries));
                host().options.PromptForDESPaletteFix = answer.promptAgain;
                if (answer.answer) {
                    colors.Item(1) = kBlack;
                    colors.Item(kPaletteEntries) = kWhite;
                }
            }
            host().ShowStatus(translate("Status", "Writing Color Palette") + " (" + name + ")");
            out.writeByte(kPaletteSizeColors);
            for (int c = 1; c <= kPaletteEntries; ++c) {
                const DesColor des = RgbToDesColor(colors.Item(c));
                out.writeByte(des.hue);
                out.writeByte(des.inverseSaturation);
                out.writeByte(des.value);
            }
        }
        out.writeI16(kMarkerFBFF);

        // Lengths: the block in the directory and in the block, then the file.
        const int64_t fileLength = out.position();
        const auto blockLength = static_cast<uint16_t>(fileLength - kBlockOffset);
        out.seek(kBlockLengthOffset);
        out.writeU16(blockLength);
        out.seek(kBlockOffset);
        out.writeU16(blockLength);
        out.seek(kLengthOffset);
        out.writeI32(static_cast<int32_t>(fileLength));
        out.commit();
        host().ShowStatus("");
    });
}

}  // namespace korvane
