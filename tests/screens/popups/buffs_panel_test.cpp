/*
 * Checks DrawDistinct, which deals different indices for the buttons: how many are dealt in edge
 * cases, and how evenly the deals are spread.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <map>

#include "screens/popups/buffs_panel.h"

namespace stackwagon {

namespace {

TEST(BuffDraw, DealsAsManyDifferentBuffsAsThereAreButtonsOrBuffs) {
    const struct {
        int buttons, buffs;
        std::vector<int> sorted;
    } cases[] = {{3, 3, {0, 1, 2}}, {3, 2, {0, 1}}, {3, 1, {0}}, {3, 0, {}}, {0, 6, {}}};
    RandomSource random(1);
    for (const auto& [buttons, buffs, sorted] : cases) {
        std::vector<int> drawn = DrawDistinct(random, buttons, buffs);
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, sorted) << buttons << " buttons, " << buffs << " buffs";
    }
}

TEST(BuffDraw, MakesEveryOrderOfDifferentBuffsAboutEquallyLikely) {
    RandomSource random(2);
    std::map<std::vector<int>, int> deals;
    // Two out of four in order make 4 * 3 = 12 deals, so 12,000 draws give about 1,000 of each,
    // with 150 allowed either way.
    for (int i = 0; i < 12'000; ++i) ++deals[DrawDistinct(random, 2, 4)];

    EXPECT_EQ(deals.size(), 12u);
    for (const auto& [deal, count] : deals) EXPECT_NEAR(count, 1000, 150) << testing::PrintToString(deal);
}

}  // namespace

}  // namespace stackwagon
