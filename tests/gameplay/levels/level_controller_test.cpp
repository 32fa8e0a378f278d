/*
 * Runs whole battles through the level controller, from the start to a win, a loss or a restart.
 * The fixture builds and initializes the services, attaches its counters and then loads a level.
 * Tests drive frames with Play and bring about outcomes by killing the gunner or the enemy towers.
 * The first outcome decides: a win leads to the next level, a loss to an offer of doubled coins.
 */
#include <gtest/gtest.h>

#include "data/buff_config.h"
#include "data/ui_holder.h"
#include "frame/camera_service.h"
#include "frame/pause_game_service.h"
#include "frame/restart_service.h"
#include "gameplay/boosters/booster_service.h"
#include "gameplay/buffs/xp_service.h"
#include "gameplay/coins/coin_flight_handler.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/enemies_controller.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/presentation/enemies_damage_numbers_service.h"
#include "gameplay/tower/block_customization_service.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/tower/tower_factory.h"
#include "gameplay/weapons/weapon_service.h"
#include "support/level_rig.h"
#include "support/tower_rig.h"

namespace stackwagon {

namespace {

/// The whole battle around a wagon that carries nothing but its gunner.
struct Battle : testing::Test, LevelRig {
    Battle() : LevelRig(TowerRig::Files()) {
        // The controller loads a level of its own, so the one from the rig has to go, or two would
        // share the scene.
        level->Owner().Destroy();
        config.towerConfig = &content.LoadRecord<TowerConfig>("records/tower.json");
        config.weaponConfigList = &weaponList;

        restart.Construct(levels);
        follow.Initialize();
        progress.Initialize();
        enemies.Initialize();
        controller.Initialize();
        levels.OnLevelWon.Attach(listener, [this] { ++wins; });
        coins.OnX2PopUpCalled.Attach(listener, [this] { ++offers; });
        // Comes last, when the services and counters that react to a level are already listening.
        levels.LoadLevel();
    }

    // A frame is the fixed update, the engine's tick and the plain update, in that order. Tick
    // alone would leave out both of the level's own updates.
    void Play(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            levels.FixedUpdateAction();
            Tick();
            levels.UpdateAction();
        }
    }

    // A stage's distance has to be passed before its tower can be killed, and the third kill is
    // the win.
    void BreakEveryEnemyTower() {
        for (int stage = 0; stage < 3; ++stage) {
            progress.AddPassedDistance(31.f);
            enemies.CurrentTower().ForceKill();
        }
    }

    // Looked up on each call, because a new level brings a new tower and a kept reference would
    // dangle.
    PlayerOnTower& Gunner() const { return *towerFactory.Tower->playerOnTower; }

    WeaponConfigList weaponList;
    UIHolder ui;
    XpConfigs xpTables{{1}, {1000}};
    CameraService camera{scene};
    PauseGameService pause{engine.Clock()};
    RestartService& restart = scene.CreateNode("Restart").Add<RestartService>();
    CoinFlightHandler flights{camera};
    GeneralCoinsService wallet{flights, levels, settings};
    InLevelCoinsService coins{levels, flights, wallet, settings};
    XpService xp{levels, &xpTables};
    WeaponService weapons{services};
    BlockCustomizationService panels{services, &ui};
    TowerFactory towerFactory{weapons, panels, shakes, services, settings};
    TowerBlocksService blocks{towerFactory, weapons};
    BoosterService boosters{weapons, blocks, levels};
    CameraFollowService follow{levels, scene};
    LevelProgressService progress{levels};
    EnemiesDamageNumbersService numbers;
    EnemiesController enemies{enemyFactory, levels, follow, progress, coins, xp, numbers, generalProgress, scene};
    LevelController controller{levels, levelFactory, blocks,   enemies,         follow, weapons, progress, restart,
                               pause,  coins,        boosters, generalProgress, shakes, scene,   settings};
    int wins = 0;
    int offers = 0;
};

TEST_F(Battle, TheWagonRollsOnlyWhilePlaying) {
    // Half a second of frames before StartLevel shows that loading alone does not set the wagon
    // moving.
    Play(30);
    EXPECT_EQ(towerFactory.Tower->Owner().Position().x, 0.f);
    levels.StartLevel();
    Play(30);
    const float rolled = progress.StageProgress();
    EXPECT_GT(rolled, 0.f);
    pause.Pause();
    Play(30);
    EXPECT_EQ(progress.StageProgress(), rolled);
}

TEST_F(Battle, UnitsStrikeOnEveryThirdFrame) {
    enemies.SpawnEnemy(Walker);
    Node& unit = enemies.GetAllEnemiesList().at(0)->Owner();
    std::vector<std::int64_t> frames;
    Gunner().OnDamageTaken.Attach(listener, [&](float, Vec3) { frames.push_back(engine.Clock().FrameCount()); });
    // Put within striking distance, so that the frames recorded show the rhythm of the strikes and
    // not the time spent walking.
    unit.SetPosition(Gunner().Owner().Position() + Vec3(1.f, 0.f, 0.f));
    Play(9);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{3, 6, 9}));
    EXPECT_EQ(progress.CurrentEnemiesCount, 1);
}

TEST_F(Battle, AWinCountsOnceAndLeadsThroughAPortalToTheNextLevel) {
    // After this restart the level has been loaded twice, and the win must still be counted once.
    levels.RestartLevel();
    levels.StartLevel();
    BreakEveryEnemyTower();
    // Killed after the win, the gunner cannot turn it into a loss, so no doubling is offered.
    Gunner().ForceKill();
    const Ref<Tower> winner = towerFactory.Tower;
    // The winning wagon is still there after 280 frames and gone by 295, when the next level has
    // taken its place.
    Play(280);
    EXPECT_TRUE(winner);
    Play(15);

    EXPECT_FALSE(winner);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(generalProgress.LevelIndex(), 1);
    EXPECT_EQ(generalProgress.LevelShowNumber(), 2);
    EXPECT_EQ(Named("Portal").size(), 1u);
}

TEST_F(Battle, ALossRulesOutTheWinAndOffersTheDoublingAfterTwoSeconds) {
    levels.StartLevel();
    Gunner().ForceKill();
    // The towers fall after the loss, so this time their fall must not count as a win.
    BreakEveryEnemyTower();
    // At 60 frames a second the offer is due at frame 120, which the checks at 115 and 125
    // enclose.
    Play(115);
    EXPECT_EQ(offers, 0);
    Play(10);
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(wins, 0);

    levels.RestartLevel();
    EXPECT_EQ(generalProgress.LevelIndex(), 0);
    EXPECT_TRUE(Named("Portal").empty());
}

TEST_F(Battle, RestartsInMidBattleLeaveNothingBehind) {
    Play(90);  // until the start portal has gone
    const std::size_t roots = scene.Roots().size();
    for (int i = 0; i < 20; ++i) {
        levels.StartLevel();
        enemies.SpawnEnemy(Shooter);
        progress.AddPassedDistance(31.f);
        // Runs 0 to 5 frames, so that the restarts strike at different moments, some of them right
        // after the spawn and the tower's arrival.
        Play(i % 6);
        levels.RestartLevel();
    }
    // One more frame gives removals time to finish before the root nodes are counted.
    Play(1);
    EXPECT_EQ(scene.Roots().size(), roots);
    EXPECT_TRUE(Named("Unit").empty() && Named("shadow").empty());
    EXPECT_TRUE(enemies.GetAllEnemiesList().empty());
}

}  // namespace

}  // namespace stackwagon
