/*
 * Checks how energy is produced, upgraded and spent, with a real level service and saved settings
 * beneath it. Frames are ticked in numbers just short of or past a whole unit, so lost or carried
 * progress changes the count.
 */
#include <climits>

#include "frame/level_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

struct Energy : testing::Test, EngineRig {
    Energy() { energy.Initialize(); }

    LevelService levels;
    ResourceSpawnService energy{levels, settings, scene};
};

TEST_F(Energy, IsProducedOnlyDuringUnpausedPlayAndStartsAfreshEachAttempt) {
    Tick(400);
    levels.StartLevel();
    engine.Clock().SetTimeScale(0.f);
    Tick(400);
    engine.Clock().SetTimeScale(1.f);
    // At 0.2 a second a unit takes 300 frames, so none of the earlier 800 may have counted.
    Tick(298);
    EXPECT_EQ(energy.ResourceCount(), 0);
    Tick(200);
    EXPECT_EQ(energy.ResourceCount(), 1);

    levels.RestartLevel();
    levels.StartLevel();
    // The last attempt left 198 frames of progress. Carried over, they would complete a unit here.
    Tick(298);
    EXPECT_EQ(energy.ResourceCount(), 0);
}

TEST_F(Energy, ProgressBeyondAUnitIsDropped) {
    settings.SetInt("ResourceSpawnSpeedLevelKey", 2091);  // 0.7 a frame
    levels.StartLevel();
    Tick(10);
    // Each unit takes two frames, 0.7 + 0.7 = 1.4, and the 0.4 is lost. Carrying it over would
    // give 7.
    EXPECT_EQ(energy.ResourceCount(), 5);
}

TEST_F(Energy, UpgradesLastUntilTheLevelIsWon) {
    energy.UpgradeSpeed();
    energy.UpgradeSpeed();
    levels.LevelLost();
    levels.RestartLevel();
    // Two upgrades of 0.02 on the base of 0.2, kept through a loss and a restart.
    EXPECT_FLOAT_EQ(energy.ResourceRefillSpeedPerSecond(), 0.24f);
    levels.LevelWon();
    EXPECT_FLOAT_EQ(energy.ResourceRefillSpeedPerSecond(), 0.2f);
}

TEST_F(Energy, IsSpentOnlyWhenThereIsEnough) {
    energy.AddResource(2);
    energy.SpendResource(3);
    // A cost that cannot be met takes nothing, not even what is there.
    EXPECT_EQ(energy.ResourceCount(), 2);
    energy.SpendResource(2);
    EXPECT_EQ(energy.ResourceCount(), 0);
}

TEST_F(Energy, WildSavedLevelsAndHugeAmountsDoNoHarm) {
    settings.SetInt("ResourceSpawnSpeedLevelKey", -50);
    EXPECT_EQ(energy.ResourceRefillLevel(), 1);

    settings.SetInt("ResourceSpawnSpeedLevelKey", INT_MAX);
    // One more level would overflow the int, so it stays at its maximum.
    energy.UpgradeSpeed();
    EXPECT_EQ(energy.ResourceRefillLevel(), INT_MAX);

    energy.AddResource(INT_MAX);
    levels.StartLevel();
    // At this level each frame produces energy, and the full count must hold instead of
    // overflowing.
    Tick(3);
    EXPECT_EQ(energy.ResourceCount(), INT_MAX);
}

}  // namespace

}  // namespace stackwagon
