/*
 * Checks the short text made from a number: whole up to 1000, then cut to one decimal with a K, M,
 * B or T.
 */
#include "frame/numbers_converter.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace stackwagon {

namespace {

TEST(NumbersConverter, CutsToOneDecimalAndShowsABoundaryInTheBandBelow) {
    const struct {
        float number;
        // The larger suffix starts just above its boundary, so 1e6 reads "1000.0K" and 1000001
        // reads "1.0M". Digits are cut, not rounded: 1299999 gives "1.2M".
        const char* text;
    } cases[] = {{NAN, "0"},        {0, "0"},          {999.9f, "999"},  {-5.7f, "-5"},      {-2500, "-2500"},
                 {1000, "1000"},    {1000.5f, "1.0K"}, {1999, "1.9K"},   {999999, "999.9K"}, {1e6f, "1000.0K"},
                 {1000001, "1.0M"}, {1299999, "1.2M"}, {1.3e6f, "1.3M"}, {1e9f, "1000.0M"},  {1e12f, "1000.0B"},
                 {2e12f, "2.0T"},   {1.3e12f, "1.3T"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(NumbersConverter::Convert(number), text) << number;
}

TEST(NumbersConverter, EveryRoundHundredKeepsItsDecimal) {
    // The nearest float to 4.1 lies just below it, so a careless cut of 4100 would read "4.0K".
    for (int hundreds = 11; hundreds <= 10000; ++hundreds) {
        ASSERT_EQ(NumbersConverter::Convert(hundreds * 100.f), fmt::format("{}.{}K", hundreds / 10, hundreds % 10));
    }
}

TEST(NumbersConverter, HugeAndInfiniteNumbersStillReadAsNumbers) {
    for (const float number : {1e30f, INFINITY}) {
        const std::string text = NumbersConverter::Convert(number);
        // The first character that is neither digit nor point must be the last one, which rules
        // out "inf" and exponents.
        EXPECT_EQ(text.find_first_not_of("0123456789."), text.size() - 1) << text;
        EXPECT_EQ(text.back(), 'T');
    }
    EXPECT_EQ(NumbersConverter::Convert(-INFINITY).front(), '-');
}

}  // namespace

}  // namespace stackwagon
