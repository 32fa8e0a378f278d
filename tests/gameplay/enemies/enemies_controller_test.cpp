/*
 * Plays the enemy side of a level: units arrive, get sorted, attack and die, and a tower closes
 * the stage. The fixture wires working services around the enemies controller. Passed distance
 * makes the tower appear, its fall moves the stage on, and the third fall is the win. Coins land
 * the moment their flight is announced, so rewards can be read without ticking.
 */
#include <gtest/gtest.h>

#include "data/buff_config.h"
#include "engine/render/sprite_renderer.h"
#include "frame/camera_service.h"
#include "gameplay/buffs/xp_service.h"
#include "gameplay/coins/coin_flight_handler.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/enemies_controller.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/health/invulnerability_handler.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/presentation/enemies_damage_numbers_service.h"
#include "support/level_rig.h"

namespace stackwagon {

namespace {

/// The enemy side of a started level, whose coins land at once.
struct Horde : testing::Test, LevelRig {
    Horde() {
        flights.OnFlightStarted.Attach(listener, [](Vec3, Node*, CoinType, const Action& land) { land(); });
        follow.Initialize();
        enemies.Initialize();
        progress.AllStages = 3;
        enemies.OnLevelLoaded(*level);
        enemies.StartNewStage();
    }

    // Returns the whole list, including units from earlier calls, so its size may differ from the
    // count asked for.
    TargetList SpawnUnits(int count) {
        for (int i = 0; i < count; ++i) enemies.SpawnEnemy(Walker);
        return enemies.GetAllEnemiesList();
    }

    EnemyTower& ReachTower() {
        // 31 is enough to complete a stage's distance, which makes the controller place the tower
        // returned below.
        progress.AddPassedDistance(31.f);
        return enemies.CurrentTower();
    }

    CameraService camera{scene};
    CoinFlightHandler flights{camera};
    GeneralCoinsService wallet{flights, levels, settings};
    InLevelCoinsService coins{levels, flights, wallet, settings};
    XpConfigs xpTables{{1}, {1000}};
    XpService xp{levels, &xpTables};
    CameraFollowService follow{levels, scene};
    LevelProgressService progress{levels};
    EnemiesDamageNumbersService numbers;
    EnemiesController enemies{enemyFactory, levels, follow, progress, coins, xp, numbers, generalProgress, scene};
};

TEST_F(Horde, ArrivesBeyondTheScreenAndStopsAt100UntilOneDies) {
    const TargetList units = SpawnUnits(101);
    EXPECT_EQ(units.size(), 100u);
    EXPECT_EQ(progress.CurrentSpawnedEnemies, 100);
    EXPECT_FLOAT_EQ(units[0]->Owner().Position().x, 6.625f);

    units[7]->ForceKill();
    EXPECT_EQ(coins.CoinsInCurrentAttempt(), 2);
    EXPECT_EQ(SpawnUnits(2).size(), 100u);
    // Two units were asked for but one place was free, so the number spawned rises by one, from
    // 100 to 101.
    EXPECT_EQ(progress.CurrentSpawnedEnemies, 101);
}

TEST_F(Horde, IsSortedHighestFirstAndKeepsTheOrderOfEquals) {
    const TargetList units = SpawnUnits(4);
    const float heights[] = {1.f, 3.f, 1.f, 3.f};
    for (int i = 0; i < 4; ++i) units[i]->Owner().SetPosition({0.f, heights[i], 0.f});
    enemies.SetSortingOrder();
    EXPECT_EQ(enemies.GetAllEnemiesList(), (TargetList{units[1], units[3], units[0], units[2]}));
    // Third place in the list gives 2, and the road number takes off 200 per road: on road 2 the
    // order is 2 - 400 = -398.
    EXPECT_EQ(units[0]->GetSortingOrder(), 2 - 200 * units[0]->RoadNumber);
}

TEST_F(Horde, MayLoseUnitsInTheMiddleOfItsOwnAttack) {
    const TargetList units = SpawnUnits(3);
    for (const auto& unit : units) unit->Owner().SetPosition({1.f, 0.f, 0.f});
    Healthable& gunner = AddTarget({0.f, 0.f});
    // The kill happens while the controller is still dealing out the attack, and it shortens the
    // list of enemies in mid-use. All three strikes of 10 must still count: 1000 - 30 = 970.
    gunner.OnDamageTaken.Attach(listener, [&](float, Vec3) { units[0]->ForceKill(); });
    enemies.AttackCheck({}, gunner);
    EXPECT_EQ(gunner.Health(), 970.f);
}

TEST_F(Horde, ItsTowerIsPlacedOnceAsTheLastTarget) {
    generalProgress.SetLevelIndex(1);
    SpawnUnits(2);
    EnemyTower& tower = ReachTower();
    // If the second call placed the tower again, the shifted camera would show it through a
    // different position.
    cameraContainer.SetPosition({5.f, 0.f, 0.f});
    ReachTower();

    EXPECT_EQ(tower.Owner().Position(), Vec3(5.625f, -3.f, 0.f));
    EXPECT_EQ(tower.backWall->sprite, Art("b"));
    EXPECT_EQ(enemies.GetAllEnemiesList().at(2).Get(), &tower);
    tower.TakeDamage(600.f, {}, {}, false);
    EXPECT_EQ(coins.CoinsInCurrentAttempt(), 2);
}

TEST_F(Horde, AFallingTowerTakesEveryUnitWithItAndStartsTheNextStage) {
    const TargetList units = SpawnUnits(3);
    units[1]->InvulnerabilityHandler->StartInvulnerability(10.f);
    ReachTower().ForceKill();

    EXPECT_TRUE(enemies.GetAllEnemiesList().empty());
    // Integer division gives 3 for the tower's 1000 health; its fall adds 100 and the three units
    // 2 each, 109 in all. The invulnerable unit dies and pays like the others.
    EXPECT_EQ(coins.CoinsInCurrentAttempt(), 1000 / 300 + 100 + 3 * 2);
    EXPECT_EQ(xp.Xp(), 3.f);
    EXPECT_EQ(progress.CurrentStage(), 1);
}

TEST_F(Horde, AFallenTowerLeavesACraterAndStillPaysWhileItFades) {
    EnemyTower& tower = ReachTower();
    tower.ForceKill();
    const int paid = coins.CoinsInCurrentAttempt();
    // Three ticks in, the tower is still fading and a hit of 1 earns the minimum of one coin. Four
    // ticks later it is switched off.
    Tick(3);
    tower.TakeDamage(1.f, {}, {}, false);
    EXPECT_EQ(coins.CoinsInCurrentAttempt(), paid + 1);
    EXPECT_TRUE(tower.IsActivated());
    ASSERT_EQ(Named("Crater").size(), 1u);
    EXPECT_EQ(Named("Crater")[0]->Position(), Vec3(7.625f, -3.f, 0.f));
    EXPECT_EQ(Named("Remains").at(0)->Require<SortingGroup>().sortingOrder, -9000);

    Tick(4);
    EXPECT_FALSE(tower.IsActivated() || tower.Owner().IsActive());
}

TEST_F(Horde, OnlyTheLastTowerWinsAndEndsTheSpawning) {
    int wins = 0;
    enemies.OnFinalEnemyTowerDestroyed.Attach(listener, [&] { ++wins; });
    ReachTower().ForceKill();
    ReachTower().ForceKill();
    EXPECT_EQ(wins, 0);
    ReachTower().ForceKill();
    EXPECT_EQ(wins, 1);
    // In the next test 60 ticks bring one unit without any spawn call, so an empty list here means
    // that the spawning has ended.
    Tick(60);
    EXPECT_TRUE(enemies.GetAllEnemiesList().empty());
}

TEST_F(Horde, LeavesWithoutRewardWhenTheLevelEnds) {
    Tick(60);
    const TargetList units = enemies.GetAllEnemiesList();
    ASSERT_EQ(units.size(), 1u);
    enemies.StopTimeline();
    Tick();
    EXPECT_FALSE(units[0]);
    EXPECT_EQ(coins.CoinsInCurrentAttempt(), 0);
}

}  // namespace

}  // namespace stackwagon
