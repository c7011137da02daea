// Bit masks, colour scales and number conversions.

#include "model/bit_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/conversions.h"

using namespace korvane;

TEST(BitHelpers, BitsAbove30MeanBit31) {
    // A bit number above 30 tests bit 31, the sign bit, so every negative value has it: -1 and -5
    // do, 5 does not.
    EXPECT_TRUE(IsBitSet(31, -1));
    EXPECT_FALSE(IsBitSet(40, 5));
    EXPECT_TRUE(IsBitSet(40, -5));
    EXPECT_TRUE(IsBitSet(0, 1));
    // SetBit16 caps the bit at 15, giving the int16 sign value; bit 20 gives the same.
    EXPECT_EQ(SetBit16(15, 0), -32768);
    EXPECT_EQ(SetBit16(20, 0), -32768);
    EXPECT_EQ(SetBit32(31, 0), INT32_MIN);
    // Sets bit 0 in 6, giving 7; the other bits of the value are kept.
    EXPECT_EQ(SetBit32(0, 6), 7);
}

TEST(BitHelpers, WordsAndBytesCarrySignBitsAsBits) {
    // Words come back as signed 16-bit: 65535 gives -1 and 65536 gives 0.
    EXPECT_EQ(LowWordOfMask(-1), -1);
    EXPECT_EQ(LowWordOfMask(65536), 0);
    EXPECT_EQ(LowWordOfMask(65535), -1);
    EXPECT_EQ(LowWordOfMask(0x8008), static_cast<int16_t>(0x8008));
    EXPECT_EQ(HighWordOfMask(65536), 1);
    EXPECT_EQ(HighWordOfMask(-1), -1);
    // The byte helpers give 0 to 255 whatever the sign, so -1 gives 255 for both bytes.
    EXPECT_EQ(LowByteOf(-1), 255);
    EXPECT_EQ(HighByteOf(-1), 255);
    EXPECT_EQ(HighByteOf(256), 1);
    EXPECT_EQ(HighByteOf(255), 0);
}

TEST(BitHelpers, ColourScales) {
    // Six-bit levels 0 to 63 spread over 0 to 255, with both ends fixed.
    const int dac[][2] = {{0, 0}, {1, 4}, {15, 60}, {16, 65}, {32, 130}, {62, 251}, {63, 255}};
    for (const auto& c : dac) EXPECT_EQ(DacToByte(c[0]), c[1]) << c[0];
    EXPECT_THROW(DacToByte(64), std::overflow_error);
    const int back[][2] = {{0, 0},    {2, 0},    {3, 1},    {128, 32}, {129, 32},
                           {250, 62}, {253, 62}, {254, 63}, {255, 63}};
    for (const auto& c : back) EXPECT_EQ(ByteToDac(static_cast<uint8_t>(c[0])), c[1]) << c[0];
    // Every level from 0 to 63 survives the round trip to a byte and back.
    for (int d = 0; d <= 63; ++d) EXPECT_EQ(ByteToDac(DacToByte(d)), d);
    // WordToByte keeps the high byte of a 16-bit value, and 65536 throws.
    const int words[][2] = {{255, 0}, {256, 1}, {32768, 128}, {65280, 255}, {65535, 255}};
    for (const auto& c : words) EXPECT_EQ(WordToByte(c[0]), c[1]) << c[0];
    EXPECT_THROW(WordToByte(65536), std::overflow_error);
    EXPECT_EQ(Max3(1, 3, 2), 3);
    EXPECT_EQ(Min3(1, 3, 2), 1);
    EXPECT_EQ(Max3(2, 2, 2), 2);
}

TEST(Conversions, RoundHalfToEvenAndRangeChecks) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ToByte(2.5), 2);
    EXPECT_EQ(ToByte(3.5), 4);
    EXPECT_EQ(ToByte(254.6), 255);
    EXPECT_THROW(ToByte(255.5), std::overflow_error);  // rounds to 256
    EXPECT_THROW(ToByte(-0.6), std::overflow_error);
    EXPECT_EQ(ToByte(-0.5), 0);  // -0.5 goes to the even 0
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_THROW(ToInt16(32768), std::overflow_error);
    EXPECT_EQ(ToInt32(-2.5), -2);
}

TEST(Conversions, LeadingAndWholeNumbers) {
    // LeadingNumber reads the number at the start of the text after spaces, and gives 0 when there
    // is none.
    EXPECT_EQ(LeadingNumber("  12abc"), 12);
    EXPECT_EQ(LeadingNumber("-3.5,4"), -3.5);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber(""), 0);
    EXPECT_EQ(LeadingNumber(".5"), 0.5);
    // WholeNumber needs the whole text to be a number: spaces around it and fractions pass, and
    // anything else throws.
    EXPECT_EQ(WholeNumber(" 32 "), 32);
    EXPECT_EQ(WholeNumber("1.5"), 1.5);
    EXPECT_THROW(WholeNumber(""), std::invalid_argument);
    EXPECT_THROW(WholeNumber("12abc"), std::invalid_argument);
    EXPECT_THROW(WholeNumber("0x10"), std::invalid_argument);
}
