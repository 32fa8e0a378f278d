/*
 * Checks that a float is shown by its short decimal: step 1 adds 0.02f to 0.2f and must read back
 * as exactly 0.22.
 */
#include <gtest/gtest.h>

#include "screens/readable_float.h"

namespace stackwagon {

namespace {

TEST(ReadableFloat, ShowsNoRoundingNoise) {
    EXPECT_EQ(ReadableFloat(10.f), "10");
    EXPECT_EQ(ReadableFloat(12.5f), "12.5");
    for (int step = 0; step < 200; ++step) {
        const float speed = 0.2f + 0.02f * static_cast<float>(step);
        EXPECT_EQ(std::stod(ReadableFloat(speed)), (20 + 2 * step) / 100.0) << ReadableFloat(speed);
    }
}

}  // namespace

}  // namespace stackwagon
