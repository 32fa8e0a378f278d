/*
 * Drives stage progress by distance, the spawn timeline by ticks and the new-level check by stored
 * settings. The two fixtures subscribe to the events or callbacks of the object under test and
 * record what arrives, so most expectations compare a running count or a list of spawned kinds.
 * Calls within a test build on each other, since distance, waits and the current stage carry over
 * from one step to the next.
 */
#include <gtest/gtest.h>

#include "frame/level_service.h"
#include "gameplay/levels/level_index_checker.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/levels/level_timeline_handler.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

struct StageProgress : testing::Test {
    StageProgress() {
        progress.Initialize();
        progress.AllStages = 3;
        progress.OnStageDistancePassed.Attach(listener, [this] { ++passed; });
    }

    Tracked listener;
    // Must stand before the progress service, which is constructed with a reference to it.
    LevelService levels;
    LevelProgressService progress{levels};
    int passed = 0;
};

// Exactly 30 units are not enough; the next 0.01 is. Three further calls bring two announcements,
// so the event repeats while the distance stays passed, and a negative step does not pull the
// progress below 1.
TEST_F(StageProgress, DistanceIsPassedBeyond30UnitsAndUntilTheNextStage) {
    progress.AddPassedDistance(30.f);
    EXPECT_EQ(passed, 0);
    progress.AddPassedDistance(0.01f);
    progress.AddPassedDistance(0.f);
    progress.AddPassedDistance(-5.f);
    EXPECT_EQ(passed, 2);
    EXPECT_EQ(progress.StageProgress(), 1.f);

    progress.SetNextStage();
    progress.StartNewStage();
    progress.AddPassedDistance(15.f);
    EXPECT_EQ(passed, 2);
    // One finished stage of three plus half of the second: (1 + 15 / 30) / 3 = 0.5.
    EXPECT_FLOAT_EQ(progress.LevelProgress(), 0.5f);
}

TEST_F(StageProgress, StaysOnTheLastStageUntilALevelLoads) {
    progress.SetNextStage();
    progress.SetNextStage();
    progress.AddPassedDistance(15.f);
    // Already on index 2, the last of three, so this call changes nothing: even the 15 units
    // travelled are kept.
    progress.SetNextStage();
    EXPECT_TRUE(progress.IsLastStageNow());
    EXPECT_EQ(progress.CurrentStage(), 2);
    EXPECT_EQ(progress.StageProgress(), 0.5f);

    levels.LoadLevel();
    EXPECT_EQ(progress.LevelProgress(), 0.f);
    // With no stages the progress has to be 0 and not the result of a division by zero.
    progress.AllStages = 0;
    EXPECT_EQ(progress.LevelProgress(), 0.f);
}

struct Timeline : testing::Test, EngineRig {
    Timeline() {
        handler.Init([this](int kind) { kinds.push_back(kind); });
    }

    std::vector<int> SpawnsIn(int ticks) {
        kinds.clear();
        Tick(ticks);
        return kinds;
    }

    // The weights leave no room for chance: the ordinary stage can draw only kind 1, the huge wave
    // only kind 2. The stage curve stays at 1, one spawn a second, while the wave's curve of 0
    // spawns on each tick.
    LevelTimeline timeline{{{{{{0.f, 1.f}, {2.f, 1.f}}}, {0.f, 1.f}}}, {{{{0.f, 0.f}}}, {0.f, 0.f, 1.f}}};
    LevelTimelineHandler& handler = scene.CreateNode("Timeline").Add<LevelTimelineHandler>();
    std::vector<int> kinds;
};

TEST_F(Timeline, SpawnsByTheCurveOnlyWhileAStageRuns) {
    EXPECT_TRUE(SpawnsIn(70).empty());
    handler.StartStage(timeline, 0);
    EXPECT_TRUE(SpawnsIn(10).empty()) << "the running wait of half a second is not cut short";
    EXPECT_EQ(SpawnsIn(180), (std::vector{1, 1, 1}));
    handler.StopUpdate();
    EXPECT_TRUE(SpawnsIn(180).empty());
}

TEST_F(Timeline, AnnouncesTheMiddleOnceAndSurvivesAListenerThatStopsIt) {
    int middles = 0;
    int ends = 0;
    handler.OnStageInMiddle.Attach(listener, [&] { ++middles; });
    handler.OnStageTimeFinished.Attach(listener, [&] {
        // Once the stage time is over the event keeps coming, so the third call stops the handler
        // from inside its own event. A count of exactly 3 shows that nothing follows.
        if (++ends == 3) handler.StopUpdate();
    });
    handler.StartStage(timeline, 0);
    Tick(55);
    EXPECT_EQ(middles, 0);
    Tick(100);
    EXPECT_EQ(middles, 1);
    EXPECT_EQ(ends, 3);
}

TEST_F(Timeline, TheHugeWaveTakesOverAtOnceAndGivesTheStageBack) {
    handler.StartStage(timeline, 0);
    handler.SetDebugTimelineState(timeline, true, 0, true);
    Tick(40);
    // Round brackets matter here: this is five elements of value 2, not the two elements 5 and 2.
    EXPECT_EQ(SpawnsIn(5), std::vector(5, 2));
    handler.SetDebugTimelineState(timeline, false, 0, true);
    EXPECT_EQ(SpawnsIn(90), (std::vector{1, 1}));
}

TEST(LevelIndexChecker, ALevelIsNewOnlyAfterAnotherOne) {
    SettingsStore settings;
    // A new checker is made for each call, so the last index can only be remembered in the
    // settings. Index 0 counts as new at first, hence a missing entry must not read as 0.
    EXPECT_TRUE(LevelIndexChecker(settings).IsNewLevel(0));
    EXPECT_FALSE(LevelIndexChecker(settings).IsNewLevel(0));
    EXPECT_TRUE(LevelIndexChecker(settings).IsNewLevel(1));
    EXPECT_EQ(settings.GetInt("CurrentLevelIndex"), 1);
}

}  // namespace

}  // namespace stackwagon
