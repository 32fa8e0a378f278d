/*
 * Plays attempts through the screens and checks which stage reports reach the analytics, in what
 * order, and that the log shows them without the application key.
 */
#include <gtest/gtest.h>

#include "scenarios/screens_rig.h"

namespace stackwagon {

namespace {

using Reports = std::vector<std::string>;

TEST(Analytics, NumberTheStagesOfRestartedLostAndWonAttempts) {
    FakeSdk sdk;
    ScreensRig game({.sdk = &sdk});
    // Takes the reports and leaves an empty list behind, so each check sees just what was reported
    // since the one before.
    const auto takeReports = [&sdk] { return std::exchange(sdk.analytics, {}); };
    const int stages = game.Service<LevelProgressService>().AllStages;
    EXPECT_EQ(takeReports(), Reports{"loaded"});

    game.StartAttempt();
    game.Click("RestartButton");
    game.AwaitShop();
    // A restart reports no completed stage.
    EXPECT_EQ(takeReports(), Reports{"started 1"});

    game.LoseAttempt();
    game.FellFort();  // as the blocks' weapons may, with the gunner dead
    game.Click("SkipButton");
    game.AwaitShop();
    EXPECT_EQ(takeReports(), (Reports{"started 1", "completed 1", "started 2"}));

    game.WinLevel();
    game.StartAttempt();
    Reports expected;
    for (int stage = 1; stage <= stages; ++stage) {
        expected.push_back(fmt::format("started {}", stage));
        expected.push_back(fmt::format("completed {}", stage));
    }
    // Numbering runs on across levels: with three stages, the attempt after the win starts stage
    // 4. The expected list begins at 1 again because a new attempt replays the level from its
    // first stage.
    expected.push_back(fmt::format("started {}", stages + 1));
    EXPECT_EQ(takeReports(), expected);
}

TEST(Analytics, ReachTheLogWithoutTheApplicationKey) {
    testing::internal::CaptureStderr();
    {
        // The inner block destroys the game before the log is read, so lines written during
        // shutdown are captured too.
        ScreensRig game({.build = {.isDebug = true, .applicationKey = "open-sesame"}});
        game.LoseAttempt();
        game.Click("CollectX2RewardButton");
        game.AwaitShop();
    }
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("level 1 started"), log.npos);
    EXPECT_EQ(log.find("open-sesame"), log.npos);
}

}  // namespace

}  // namespace stackwagon
