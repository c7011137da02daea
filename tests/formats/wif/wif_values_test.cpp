// Taking WIF values apart: yes/no values, fields, shaft lists, numbers.

#include "formats/wif/wif_values.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace korvane;

// Only true, on, yes and 1, in any letter case, count as true. A trailing blank, other numbers and
// single letters do not.
TEST(WifValues, IsWifTrue) {
    for (const char* yes : {"true", "On", "yes", "1", "TRUE", "YES", "oN"})
        EXPECT_TRUE(IsWifTrue(yes)) << yes;
    for (const char* no : {"Y", "T", "-1", "0", "", "False", "true ", "2", "01"})
        EXPECT_FALSE(IsWifTrue(no)) << no;
}

TEST(WifValues, GetField) {
    struct Case {
        const char* text;
        int16_t n;
        const char* expected;
    };
    // Fields are numbered from 1. A number below 1, one past the last field, or one that names an
    // empty field all yield "". Blanks inside a field are kept.
    for (const Case& c : {Case{"12,34,56", 2, "34"}, Case{"12", 1, "12"}, Case{"12", 3, ""},
                          Case{"", 1, ""}, Case{"12,34,56", 3, "56"}, Case{"12,34", 3, ""},
                          Case{"1,,3", 2, ""}, Case{"1,,3", 3, "3"}, Case{"a,b,", 3, ""},
                          Case{"12,34", 0, ""}, Case{"12,34", -1, ""}, Case{" 1 , 2 ", 2, " 2 "}})
        EXPECT_EQ(GetField(c.text, c.n, ","), c.expected) << c.text << " field " << c.n;
    // The separator may be longer than one character.
    EXPECT_EQ(GetField("a::b::c", 2, "::"), "b");
}

TEST(WifValues, ListToMask) {
    struct Case {
        const char* text;
        uint32_t mask;
    };
    // Each field is rounded, halves to even, then shaft n sets bit n-1, and every shaft from 32 up
    // sets bit 31: "100,7" gives bit 31 plus bit 6. Zero and negative shafts set nothing. Only a
    // leading number counts, so "3abc" is 3 and "1e2" is 1.
    for (const Case& c : {Case{"1,3,5", 21},
                          Case{"32", 0x80000000u},
                          Case{"", 0},
                          Case{"2,,2", 2},
                          Case{"4,1", 9},
                          Case{"1,4", 9},
                          Case{"33", 0x80000000u},
                          Case{"1,32,40", 0x80000001u},
                          Case{"-1,2", 2},
                          Case{"0", 0},
                          Case{"1.5", 2},
                          Case{"2.5", 2},
                          Case{" 3, 4", 12},
                          Case{"3abc,2x", 6},
                          Case{"+3", 4},
                          Case{"1e2", 1},
                          Case{",,", 0},
                          Case{"31", 0x40000000u},
                          Case{"32767", 0x80000000u},
                          Case{"0.5,-0.5", 0},
                          Case{"10,99,", 0x80000200u},
                          Case{"100,7", 0x80000040u}})
        EXPECT_EQ(static_cast<uint32_t>(ListToMask(c.text)), c.mask) << c.text;
    // Any field outside the 16-bit signed range throws, as the second field of "1,40000" does.
    for (const char* bad : {"32768", "1,40000", "-32769", "1234567890"})
        EXPECT_THROW(ListToMask(bad), std::overflow_error) << bad;
}

TEST(WifValues, LeadingNumbersConverted) {
    // Blanks before the digits and leading zeros are accepted.
    EXPECT_EQ(PlainLeadingNumber("7x"), 7u);
    EXPECT_EQ(PlainLeadingNumber(" 0007"), 7u);
    EXPECT_EQ(PlainLeadingNumber("1234567890"), std::nullopt);  // ten digits: the long way
    EXPECT_EQ(PlainLeadingNumber("1.5"), std::nullopt);
    EXPECT_EQ(PlainLeadingNumber("-1"), std::nullopt);
    EXPECT_EQ(PlainLeadingNumber("x"), std::nullopt);

    EXPECT_EQ(LeadingByte("255"), 255);
    // 254.5 rounds to the even 254, while 255.5 rounds to 256 and throws.
    EXPECT_EQ(LeadingByte("254.5"), 254);
    EXPECT_EQ(LeadingByte("abc"), 0);
    EXPECT_EQ(LeadingByte("-0.4"), 0);
    EXPECT_THROW(LeadingByte("256"), std::overflow_error);
    EXPECT_THROW(LeadingByte("255.5"), std::overflow_error);
    EXPECT_THROW(LeadingByte("-1"), std::overflow_error);
    EXPECT_EQ(LeadingInt16("32767"), 32767);
    EXPECT_EQ(LeadingInt16("-32768"), -32768);
    EXPECT_THROW(LeadingInt16("32768"), std::overflow_error);
    // Reading stops at the comma.
    EXPECT_EQ(LeadingInt32("65535,0"), 65535);
    EXPECT_EQ(LeadingInt32("-2147483648"), INT32_MIN);
    EXPECT_THROW(LeadingInt32("2147483648"), std::overflow_error);
}
