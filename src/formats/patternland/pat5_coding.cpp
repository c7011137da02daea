#include "formats/patternland/pat5_coding.h"

#include <array>
#include <stdexcept>

#include "formats/format_guard.h"
#include "model/bit_helpers.h"
#include "model/conversions.h"

namespace korvane {

namespace {

constexpr int kCountBase = 250;

// Type 6: the colour index table, 1 to 15 and 0, twice.
constexpr std::array<uint8_t, 16> kIndexTableHalf = {1, 2,  3,  4,  5,  6,  7,  8,
                                                     9, 10, 11, 12, 13, 14, 15, 0};
// Type 7: the palette register table, these 17 bytes twice.
constexpr std::array<uint8_t, 17> kRegisterTableHalf = {0,  1,  2,  3,  4,  5,  20, 7, 56,
                                                        57, 58, 59, 60, 61, 62, 63, 16};
// Type 9 after the 16 palette colours: 18 fixed level triples (the standard
// 16-colour VGA levels between two dark blues).
constexpr std::array<std::array<uint8_t, 3>, 18> kFixedTriples = {{
    {0, 0, 42},
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
    {0, 0, 42},
}};

// The position in the draft's palette of Patternland colour k (0..15).
int paletteEntryOfColor(int k) {
    return k == 0 ? kPat5Colors : k;
}

// H bytes: the numbers of the harnesses whose bits are set, ascending, then
// zeros. A mask with more than H harnesses keeps its first H.
// The caller keeps harnessCount at 32 or below.
void writeHarnessList(OutputFile& out, int32_t mask, int harnessCount) {
    std::array<uint8_t, kPat5MaxListHarnesses> list{};
    size_t used = 0;
    for (int16_t bit = 0; bit < kPat5MaxListHarnesses; ++bit)
        if (IsBitSet(bit, mask)) list[used++] = static_cast<uint8_t>(bit + 1);
    for (int i = 0; i < harnessCount; ++i) out.writeByte(list.at(static_cast<size_t>(i)));
}

// The colour number of a model colour: colours 0..15 are 1..16, anything
// else is the default of the thread's kind.
void writeColorPair(OutputFile& out, uint8_t modelColor, uint8_t defaultColor) {
    out.writeByte(kPat5PairLead);
    out.writeByte(modelColor < kPat5Colors ? static_cast<uint8_t>(modelColor + 1) : defaultColor);
}

// Type 1: P lift lists, then the treadle of each pick (the last treadle whose
// mask equals the lift, or 0), then T tie-up lists.
void writeLifts(const WV_File& d, OutputFile& out) {
    const int harnesses = d.numHarness;
    const int treadles = d.numTieUp;
    const int16_t picks = Pat5WrittenCount(d.numWeft, kPat5MaxPicks);
    if (harnesses > kPat5MaxListHarnesses)
        throw std::out_of_range("more than 32 harnesses in a lift list");
    if (treadles > TieUpCol::kTreadles) throw std::out_of_range("more than 64 treadles");
    for (int16_t k = 1; k <= picks; ++k)
        writeHarnessList(out, d.weft.value().Item(k).harness, harnesses);
    for (int16_t k = 1; k <= picks; ++k) {
        const int32_t lift = d.weft.value().Item(k).harness;
        uint8_t treadle = 0;
        for (int t = 1; t <= treadles; ++t)
            if (d.tieUp.value().Item(t).treadle == lift) treadle = static_cast<uint8_t>(t);
        out.writeByte(treadle);
    }
    for (int t = 1; t <= treadles; ++t)
        writeHarnessList(out, d.tieUp.value().Item(t).treadle, harnesses);
}

void writePalette(const WV_File& d, OutputFile& out) {
    for (int k = 0; k < kPat5Colors; ++k) {
        const ColorData& c = d.palette.value().Item(paletteEntryOfColor(k));
        out.writeByte(ByteToDac(c.red));
        out.writeByte(ByteToDac(c.green));
        out.writeByte(ByteToDac(c.blue));
    }
    for (const auto& triple : kFixedTriples) out.write(triple.data(), triple.size());
}

}  // namespace

uint8_t PAT5Crunch1(int16_t n) {
    return ToByte(n / kCountBase);
}

uint8_t PAT5Crunch2(int16_t n) {
    return ToByte(n - kCountBase * (n / kCountBase));
}

int16_t PAT5UnCrunch(uint8_t d1, uint8_t d2) {
    return ToInt16(kCountBase * d1 + d2);
}

int16_t Pat5WrittenCount(int32_t count, int16_t limit) {
    const int16_t n = ToInt16(count);
    return n > limit ? limit : n;
}

int16_t Pat5ReadCount(InputFile& in) {
    const uint8_t high = in.readByte();
    return PAT5UnCrunch(high, in.readByte());
}

int32_t Pat5ReadHarnessList(InputFile& in, int harnessCount) {
    int32_t mask = 0;
    for (int i = 0; i < harnessCount; ++i) {
        const uint8_t harness = in.readByte();
        if (harness != 0) mask = SetBit32(static_cast<int16_t>(harness - 1), mask);
    }
    return mask;
}

uint8_t Pat5ReadColorPair(InputFile& in, uint8_t zeroColor) {
    in.skip(1);
    const uint8_t c = in.readByte();
    return static_cast<uint8_t>((c == 0 ? zeroColor : c) - 1);
}

void Pat5ReadPaletteTriples(InputFile& in, ColorCol& palette) {
    for (int k = 0; k < kPat5Colors; ++k) {
        ColorData& c = palette.Item(paletteEntryOfColor(k));
        c.red = DacToByte(in.readByte());
        c.green = DacToByte(in.readByte());
        c.blue = DacToByte(in.readByte());
    }
}

bool PAT5WriteIt(WV_File& draft, int32_t P5Type, OutputFile& out) {
    return guardFormat(draft, Direction::Writing, [&] {
        switch (P5Type) {
            case kPat5RecordLifts:
                writeLifts(draft, out);
                break;
            case kPat5RecordWeftColors: {
                const int16_t picks = Pat5WrittenCount(draft.numWeft, kPat5MaxPicks);
                for (int16_t k = 1; k <= picks; ++k)
                    writeColorPair(out, draft.weft.value().Item(k).color, kPat5DefaultWeftColor);
                break;
            }
            case kPat5RecordThreading: {
                const int16_t ends = Pat5WrittenCount(draft.numWarp, kPat5MaxEnds);
                for (int16_t k = 1; k <= ends; ++k)
                    out.writeByte(draft.warp.value().Item(k).harness);
                break;
            }
            case kPat5RecordWarpColors: {
                const int16_t ends = Pat5WrittenCount(draft.numWarp, kPat5MaxEnds);
                for (int16_t k = 1; k <= ends; ++k)
                    writeColorPair(out, draft.warp.value().Item(k).color, kPat5DefaultWarpColor);
                break;
            }
            case kPat5RecordIndexTable:
                for (int twice = 0; twice < 2; ++twice)
                    out.write(kIndexTableHalf.data(), kIndexTableHalf.size());
                break;
            case kPat5RecordRegisterTable:
                for (int twice = 0; twice < 2; ++twice)
                    out.write(kRegisterTableHalf.data(), kRegisterTableHalf.size());
                break;
            case kPat5RecordPalette:
                writePalette(draft, out);
                break;
            default:
                break;  // no such record: nothing to write
        }
    });
}

}  // namespace korvane
