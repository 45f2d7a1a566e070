// SPDX-FileCopyrightText: 2026 The ZOL developers
// SPDX-License-Identifier: MIT
//
// Room: the headless tests (tests).

#include "named_rows.h"
#include "number_cases.h"
#include "toolkit/values.h"

#include <gtest/gtest.h>
#include <string>

namespace zt {
ZT_ROW_PRINTS_ITS_MEANING(NumberCase)
} // namespace zt

namespace {

class NumberFromText : public testing::TestWithParam<zt::NumberCase> { };

TEST_P(NumberFromText, LenientAndStrict)
{
    // Each row is read twice: the lenient value must equal the row's lenient number, and the
    // strict reader must accept exactly the rows marked strict_ok.
    const zt::NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(tk::number_from_text(c.text), c.lenient);
    const auto strict = tk::strict_number_from_text(c.text);
    EXPECT_EQ(strict.has_value(), c.strict_ok);
    if (strict) {
        // Where the strict reader accepts the text, it must give the same value the lenient one
        // does, so a row needs no second number.
        EXPECT_DOUBLE_EQ(*strict, c.lenient);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NumberFromText, testing::ValuesIn(zt::number_cases), zt::ByMeaning());

TEST(RoundHalfEven, ExactHalvesGoToTheEvenNeighbour)
{
    // Only exact halves go to the even neighbour, 12.5 to 12 and 37.5 to 38; 76.47 and 29.41 take
    // the nearest integer, and -0.5 lies between -1 and 0 and goes to 0.
    EXPECT_EQ(tk::round_half_even_16(12.5), 12);
    EXPECT_EQ(tk::round_half_even_16(37.5), 38);
    EXPECT_EQ(tk::round_half_even_16(76.47), 76);
    EXPECT_EQ(tk::round_half_even_16(29.41), 29);
    EXPECT_EQ(tk::round_half_even_16(-0.5), 0);
    EXPECT_EQ(tk::round_half_even_16(1e9), 32767); // saturates to 16 bits
}

TEST(Colour, ComposeSplitAndHex)
{
    struct Case {
        int r, g, b;
        tk::Colour whole;
        const char* hex;
    };
    // The whole colour holds red in its low byte and blue in its high one: rgb(0, 0, 255) is
    // 16711680, that is FF0000. hex_text writes no leading zeros, so red alone is "FF" and black
    // is "0".
    for (const Case& c : { Case { 0, 0, 0, 0, "0" }, Case { 255, 0, 0, 255, "FF" },
             Case { 128, 128, 128, 8421504, "808080" }, Case { 0, 0, 255, 16711680, "FF0000" },
             Case { 255, 255, 255, 16777215, "FFFFFF" }, Case { 255, 0, 255, 16711935, "FF00FF" } }) {
        EXPECT_EQ(tk::rgb(c.r, c.g, c.b), c.whole);
        EXPECT_EQ(tk::red_of(c.whole), c.r);
        EXPECT_EQ(tk::green_of(c.whole), c.g);
        EXPECT_EQ(tk::blue_of(c.whole), c.b);
        EXPECT_EQ(tk::hex_text(static_cast<std::uint32_t>(c.whole)), c.hex);
    }
}

TEST(TextFromNumber, DigitsAndSign)
{
    EXPECT_EQ(tk::text_from_number(0), "0");
    EXPECT_EQ(tk::text_from_number(17), "17");
    EXPECT_EQ(tk::text_from_number(-4), "-4");
}

} // namespace
