/*
 * Follows stage numbers through wins and losses by raising the stage events directly, without a
 * level being played, and reading what the fake SDK was told. The service under test weighs those
 * events against the level's state, so the same event is reported or dropped depending on what
 * came before it.
 */
#include "sdk_bridge/analytics_service.h"

#include "data/level_config.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "gameplay/levels/level_progress_service.h"
#include "support/engine_rig.h"
#include "support/fake_sdk.h"

namespace stackwagon {

namespace {

using Lines = std::vector<std::string>;

struct StageAnalytics : testing::Test {
    StageAnalytics() {
        // With two stages to a level, the first stage after a win is number 2 + 0 + 1 = 3.
        stages.AllStages = 2;
        analytics.Initialize();
    }

    void PlayStage(int stage) {
        stages.OnNewStageStarted.Raise(stage);
        stages.OnStageCompleted.Raise(stage);
    }

    FakeSdk sdk;
    SettingsStore settings;
    LevelSequence campaign;
    LevelService levels;
    GeneralProgressService progress{campaign, settings};
    LevelProgressService stages{levels};
    AnalyticsService analytics{levels, progress, stages, sdk};
};

TEST_F(StageAnalytics, NumbersGoOnAfterAWin) {
    PlayStage(0);
    PlayStage(1);
    levels.LevelWon();
    levels.RestartLevel();
    PlayStage(0);
    EXPECT_EQ(sdk.analytics,
              (Lines{"loaded", "started 1", "completed 1", "started 2", "completed 2", "started 3", "completed 3"}));
    // Still 2 although three stages are completed, because no win has followed the third.
    EXPECT_EQ(settings.GetInt("CurrentLogicalStageKey"), 2);
}

TEST_F(StageAnalytics, ALostAttemptFallsSilentAndIsReplayedUnderTheSameNumbers) {
    stages.OnNewStageStarted.Raise(0);
    levels.LevelLost();
    stages.OnStageCompleted.Raise(0);
    stages.OnNewStageStarted.Raise(1);
    levels.RestartLevel();
    PlayStage(0);
    EXPECT_EQ(sdk.analytics, (Lines{"loaded", "started 1", "started 1", "completed 1"}));
}

}  // namespace

}  // namespace stackwagon
