/*
 * Pins down how an instant is saved as decimal text and read back, and how a time span is written
 * on screen. The expected values are literals, so a change that would misread values already
 * stored fails here, even if encoding and decoding still agree with each other.
 */
#include <gtest/gtest.h>

#include "screens/popups/time_text.h"
#include "screens/popups/timeouts.h"

namespace stackwagon {

namespace {

using namespace std::chrono_literals;

const DateTime NewYear2024 = DateTime::From(std::chrono::sys_days(2024y / 1 / 1));

TEST(Timeouts, AreSavedAsTicksSinceYearOneWithTheTopBitSet) {
    EXPECT_EQ(NewYear2024.sinceYearOne.count(), 638'396'640'000'000'000);
    EXPECT_EQ(Timeouts::Encode(NewYear2024), "-8584975396854775808");
    EXPECT_EQ(Timeouts::Decode("-8584975396854775808"), NewYear2024);
}

TEST(Timeouts, ReadTheSameInstantWhateverTheTwoTopBits) {
    // The same ticks plain, with 2^62 added, and with both top bits set: just the low 62 bits
    // carry the instant.
    for (const char* text : {"638396640000000000", "5250082658427387904", "-3973289378427387904"}) {
        EXPECT_EQ(Timeouts::Decode(text), NewYear2024) << text;
    }
}

TEST(Timeouts, ThatAreNotA64BitDecimalNumberAreNoCooldown) {
    // The last two lie one beyond either end of the signed 64-bit range.
    for (const char* text : {"", "-", "soon", "12x", " 12", "12 ", "1.5", "1,000", "0x10", "9223372036854775808",
                             "-9223372036854775809"}) {
        EXPECT_EQ(Timeouts::Decode(text), DateTime{}) << text;
    }
}

TEST(Timeouts, AtTheEndsOfTheRangeDoNotOverflow) {
    // The largest value that 62 bits hold, so text whose bits are all ones, such as "-1", reads as
    // this.
    const DateTime latest{TimeSpan((std::int64_t{1} << 62) - 1)};
    EXPECT_EQ(Timeouts::Decode("9223372036854775807"), latest);
    EXPECT_EQ(Timeouts::Decode("-1"), latest);
    EXPECT_EQ(Timeouts::Decode("-9223372036854775808"), DateTime{});
    EXPECT_EQ(Timeouts::Decode(Timeouts::Encode({TimeSpan::max()})), latest);
    EXPECT_EQ(Timeouts::Decode(Timeouts::Encode({TimeSpan::min()})), DateTime{});
}

TEST(TimeText, ChoosesItsFormByHoursAndMinutesAndDropsDaysAndFractions) {
    // The hours left after whole days pick the form: 24h + 5min leaves 0 hours and reads 05:00.
    // The longest span leaves 10,085 seconds, which is 02:48:05.
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {{1ms, "0:00"},
                 {9s, "0:09"},
                 {59'999ms, "0:59"},
                 {1min, "01:00"},
                 {5min - 1ms, "04:59"},
                 {1h, "01:00:00"},
                 {1h + 4min + 9s, "01:04:09"},
                 {24h + 5min, "05:00"},
                 {TimeSpan::max(), "02:48:05"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(FormatTime(span), text);
}

}  // namespace

}  // namespace stackwagon
