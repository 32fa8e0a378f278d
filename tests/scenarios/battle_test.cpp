/*
 * Plays battles from the gunner's arrival to a level lost, won or restarted, and checks both the
 * field and what is saved afterwards. Most tests pin content or prepare a save first, so that
 * strength, spawning and the tower's blocks suit the question asked. They then step the game with
 * Wait for a fixed time or Until for an event, whose limit turns a battle that gets stuck into a
 * failure. References to the tower's block list are held across frames on purpose, so that they
 * show blocks being lost.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "frame/player_keys.h"
#include "gameplay/boosters/booster_prefab.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/roads_holder.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/portal.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/player_weapon.h"
#include "scenarios/battle_rig.h"
#include "screens/hud/final_curtain_ui.h"
#include "screens/popups/coins_x2_pop_up.h"

namespace stackwagon {

namespace {

constexpr int Second = BattleRig::Second;
constexpr float ScreenTop = 10.f;  // world units
constexpr std::string_view EmptyTower = R"({"list":[]})";

/// Where the gunner is drawn, which his clips move away from his seat.
Vec2 GunnerArt(Driver& game) {
    return game.GetScene().Find<PlayerOnTower>()->playerWeapon->weaponTransform->Position();
}

void ExpectTheGunToFollow(BattleRig& game, Vec2 finger) {
    game.Wait(2);
    const PlayerWeapon& gun = *game.Gunner().playerWeapon;
    // The finger is measured down from the top and the camera expects heights from the bottom, so
    // a finger at 500 becomes Height - 500.
    const Vec2 aim = Camera::Main(game.GetScene())->ScreenToWorld({finger.x, Screen::Height - finger.y});
    const Vec2 wanted = glm::normalize(aim - Vec2(gun.weaponTransform->Position()));
    // Both vectors have length one, so a dot product above 0.98 means the gun points within about
    // 11 degrees of the finger.
    EXPECT_GT(glm::dot(Vec2(gun.weaponTransform->Right()), wanted), 0.98f);
    EXPECT_TRUE(gun.areaView->IsActive());
}

void ExpectAStackWithoutGaps(const Tower& tower) {
    // Climbs the stack: each block has to stand on the top of the one before it, and the gunner's
    // seat on the last top. With no blocks the seat belongs at the start point itself.
    float top = tower.blocksStartPoint->Position().y;
    for (const auto& block : tower.blocks->list) {
        EXPECT_NEAR(block->Owner().Position().y, top, 0.05f);
        top = block->TopPos().y;
    }
    EXPECT_NEAR(tower.playerParentTransform->Position().y, top, 0.05f);
}

TEST(Battle, ANewGameBeginsWithTheGunnerDroppingFromAPortal) {
    Driver game;
    ASSERT_TRUE(game.Until([&] { return game.GetScene().Find<Portal>() != nullptr; }, 5 * Second));
    float highest = GunnerArt(game).y;
    // The condition also records the gunner's greatest height each time it is asked, because the
    // fall is over by the time the portal has closed.
    const auto portalHasClosed = [&] {
        highest = std::max(highest, GunnerArt(game).y);
        return !game.GetScene().Find<Portal>();
    };
    ASSERT_TRUE(game.Until(portalHasClosed, 5 * Second));
    game.Wait(Second);
    const Tower& tower = *game.GetScene().Find<Tower>();
    EXPECT_GT(highest, GunnerArt(game).y + 5.f);
    // Allows the art anything from the seat's height to one unit above it, since the clips move
    // it.
    EXPECT_NEAR(GunnerArt(game).y, tower.playerParentTransform->Position().y + 0.5f, 0.5f);
    EXPECT_NEAR(tower.Owner().Position().x, 0.f, 0.01f) << "the tower waits for the start button";
    EXPECT_EQ(game.State().enemies, 0);
}

// Nothing is pinned here: however the campaign is tuned, a new player has to earn coins and lose.
TEST(Battle, TheFirstAttemptIsLostAndItsCoinsFundTheNext) {
    BattleRig game;
    game.StartAttempt();
    game.Wait(Second);
    game.Press({800, 500});
    ExpectTheGunToFollow(game, {800, 500});
    game.Move({900, 1200});
    ExpectTheGunToFollow(game, {900, 1200});
    game.Release();
    EXPECT_FALSE(game.Gunner().playerWeapon->areaView->IsActive());

    ASSERT_TRUE(game.Until([&] { return game.Count<FlyingCoinController>() > 0; }, 60 * Second));
    EXPECT_GT(game.TowerX(), 1.f);
    // Taken while the first coin is still flying, so the later count can only be greater if coins
    // have landed since.
    const int landed = game.State().attemptCoins;
    game.Wait(Second);
    EXPECT_GT(game.State().attemptCoins, landed) << "a coin counts when it lands";

    ASSERT_TRUE(game.Until(Phase::Lost, 120 * Second));
    const float lostAt = game.TowerX();
    const CoinsX2PopUp& popup = game.Get<CoinsX2PopUp>();
    // The popup comes some time after the loss, not in the same frame.
    EXPECT_FALSE(popup.IsShown());

    // The horde keeps coming for as long as the player looks at the popup, and has to stay on its roads.
    game.Wait(40 * Second);
    std::set<int> roads;
    for (const SimpleEnemy* unit : game.Units()) {
        roads.insert(unit->RoadNumber);
        EXPECT_GT(unit->Owner().Position().y, -4.f);
    }
    // Units on all three roads show that the crowd has not drifted together onto one.
    EXPECT_EQ(roads, (std::set{1, 2, 3}));
    EXPECT_NEAR(game.TowerX(), lostAt, 0.01f);
    ASSERT_TRUE(popup.IsShown());

    // A copy from before the popup is left. The wallet is still empty here, and skipping moves the
    // attempt's coins into it and sets their counter back to zero.
    const GameState lost = game.State();
    EXPECT_EQ(lost.wallet, 0);
    game.Tap(game.CenterOf(popup.skipButton->Owner()));
    ASSERT_TRUE(game.Until(Phase::Shop, Second));
    EXPECT_EQ(game.Count<Portal>(), 0) << "only a new level opens one";
    game.Wait(3 * Second);
    const GameState next = game.State();
    EXPECT_EQ(next.level, 1);
    EXPECT_EQ(next.wallet, lost.attemptCoins);
    EXPECT_EQ(next.attemptCoins, 0);
    EXPECT_EQ(next.enemies, 0);
}

TEST(Battle, SixArmedBlocksWinTheLevelAndOnlyTheProgressIsKept) {
    // One wave of thirty that no weapon can thin out, and a wagon strong enough to push them along.
    PinnedContent content;
    // Each pair is a time and the delay between units from then on: 0.1 s for 3 s gives the
    // thirty, and the delay of 1000 s then keeps more from coming during the test.
    content.SturdyTower().SturdyEnemies().Spawning("[[0, 0.1], [3, 0.1], [3.1, 1000]]");
    content.Pin("records/tower", "moveSpeed", "48000");
    const auto prepareSave = [](SettingsStore& save) {
        SixBlocks(true)(save);
        // These values differ from what a new level starts with, so the checks at the end can tell
        // a reset from a value that was left alone.
        save.SetInt(PlayerKeys::GeneralCoinsKey, 77);
        save.SetInt(PlayerKeys::MaxCoinsEarnedInLevel, 50);
        save.SetInt(PlayerKeys::TotalCoinsEarnedInLevel, 90);
        save.SetInt(PlayerKeys::ResourceSpawnSpeedLevelKey, 4);
    };
    BattleRig game({.prepareSave = prepareSave, .content = content.Load()});
    const Tower& tower = game.PlayerTower();
    const auto& blocks = tower.blocks->list;
    ASSERT_EQ(blocks.size(), 6u);
    game.StartAttempt();

    // A unit so close to the tower and above the base of the second block can only have got there
    // by climbing on others.
    const auto aUnitIsAtTheSecondBlock = [&] {
        return std::ranges::any_of(game.Units(), [&](const SimpleEnemy* unit) {
            const Vec3 feet = unit->Owner().Position();
            return feet.y > blocks[1]->Owner().Position().y && feet.x < game.TowerX() + 2.f;
        });
    };
    ASSERT_TRUE(game.Until(aUnitIsAtTheSecondBlock, 20 * Second)) << "the crowd climbs";

    const float seatHeight = tower.playerParentTransform->Position().y;
    // Both blocks are picked by index while the list is still whole, since Weaken does not kill.
    // The crowd then breaks them, and the four blocks above have to come down.
    Weaken(*blocks[1]);
    Weaken(*blocks[0]);
    ASSERT_TRUE(game.Until([&] { return blocks.size() == 4; }, 10 * Second));
    game.Wait(3 * Second);
    ExpectAStackWithoutGaps(tower);
    EXPECT_LT(tower.playerParentTransform->Position().y, seatHeight - 2.f);

    // Copies the list, so the loop does not depend on the level's own list staying the same while
    // forts fall.
    const auto forts = game.Level().enemyTowers;
    for (int stage = 0; stage < std::ssize(forts); ++stage) {
        SCOPED_TRACE(stage);
        EnemyTower& fort = *forts[stage];
        ASSERT_TRUE(game.Until([&] { return fort.IsActivated(); }, 90 * Second));
        const auto gap = [&] { return fort.Owner().Position().x - game.TowerX(); };
        ASSERT_TRUE(game.Until([&] { return gap() < 5.f; }, 20 * Second));
        // The wagon has come within 5 units. The pause lets it settle against the fort, where it
        // must stand 4.5 units away despite its strength.
        game.Wait(5 * Second);
        EXPECT_NEAR(gap(), 4.5f, 0.02f);
        // Stages count from zero, and reaching a fort does not finish its stage. That happens when
        // the fort falls.
        EXPECT_EQ(game.State().stage, stage);
        ASSERT_EQ(game.CurrentPhase(), Phase::Playing);

        for (SimpleEnemy* unit : game.Units()) Weaken(*unit);  // they shield the fort
        Weaken(fort);
        ASSERT_TRUE(game.Until([&] { return !fort.IsAlive(); }, 30 * Second));
    }
    // Checked without a wait: the level is won by the time the last fort is seen dead.
    ASSERT_EQ(game.CurrentPhase(), Phase::Won);

    ASSERT_TRUE(game.Until([&] { return game.Count<Portal>() == 1; }, 2 * Second));
    EXPECT_GT(game.Get<Portal>().Owner().Position().x, game.TowerX());
    // Remembered before the gunner moves, so that his jump can be measured from it.
    const Vec2 seat = GunnerArt(game);
    EXPECT_TRUE(game.Until([&] { return glm::distance(GunnerArt(game), seat) > 3.f; }, 3 * Second));
    EXPECT_EQ(game.Count<Portal>(), 1) << "the gunner leaves while it is open";

    ASSERT_TRUE(game.Until(Phase::Shop, 5 * Second));
    // The curtain is still nearly opaque when the shop phase begins, which hides the change of
    // level behind it.
    EXPECT_GT(game.Get<FinalCurtainUI>().Owner().Require<CanvasGroup>().alpha, 0.8f);
    EXPECT_EQ(game.Count<Portal>(), 1);
    game.Wait(3 * Second);
    const GameState next = game.State();
    EXPECT_EQ(next.level, 2);
    EXPECT_EQ(next.stage, 0);
    EXPECT_EQ(next.blocks, 0);

    const SettingsStore& save = game.Save();
    // The index counts from zero and the number shown counts from one, so both mean the second
    // level.
    EXPECT_EQ(save.GetInt(PlayerKeys::LevelIndexKey), 1);
    EXPECT_EQ(save.GetInt(PlayerKeys::LevelShowNumKey), 2);
    EXPECT_EQ(save.GetString(PlayerKeys::BlocksDataKey), EmptyTower);
    EXPECT_EQ(save.GetInt(PlayerKeys::GeneralCoinsKey), 0);
    EXPECT_EQ(save.GetInt(PlayerKeys::MaxCoinsEarnedInLevel), 0);
    EXPECT_EQ(save.GetInt(PlayerKeys::TotalCoinsEarnedInLevel), 0);
    // The save began with 4 here. Upgrades go back to their first level along with the coins and
    // the blocks.
    EXPECT_EQ(save.GetInt(PlayerKeys::ResourceSpawnSpeedLevelKey), 1);
}

// Stops at the first misplaced unit and reports its place relative to the tower. If a unit breaks
// several rules, the last one checked gives the message.
testing::AssertionResult AllUnitsAreInPlace(BattleRig& game) {
    const float towerX = game.TowerX();
    // They come in one unit beyond the edge, and a full field queues a little further.
    const float queueEnd = game.Service<CameraFollowService>().maxWorldXPos() + 12.f;
    const RoadsHolder& holder = *game.Level().roads;
    // Must be listed from the lower road to the top one, because RoadNumber runs from 1 to 3 and
    // picks the entry one below it.
    const std::array roads{holder.GetLowerRoad(), holder.GetMiddleRoad(), holder.GetTopRoad()};
    for (const SimpleEnemy* unit : game.Units()) {
        const Vec2 center = unit->damageableCollider->WorldBounds().center;
        const char* fault = nullptr;
        if (center.y < roads[unit->RoadNumber - 1].TopYPoint) fault = "sank into its road";
        if (center.x < towerX + 0.5f) fault = "passed the tower's front";
        if (center.y > ScreenTop || center.x > queueEnd) fault = "flew off the screen";
        if (fault) {
            return testing::AssertionFailure() << "a unit " << fault << " at " << center.x - towerX << ", " << center.y;
        }
    }
    return testing::AssertionSuccess();
}

// The tower shrinks from six blocks to none, so the ceiling comes down on the crowd while grenades stir it.
TEST(Battle, AHundredUnitsStayOnTheFieldForTwoMinutes) {
    const auto content = PinnedContent().SturdyTower().SturdyEnemies().Spawning("[[0, 0.1]]").Load();
    BattleRig game({.prepareSave = SixBlocks(false), .content = content});
    game.StartAttempt();
    // At one unit every 0.1 s a hundred take about ten seconds, half of the limit.
    ASSERT_TRUE(game.Until([&] { return game.Units().size() == 100; }, 20 * Second));

    const auto& blocks = game.PlayerTower().blocks->list;
    for (int second = 1; second <= 120; ++second) {
        // Falls due eight times in 120 seconds, which leaves two spare turns for six blocks. The
        // check for an empty list covers those.
        if (second % 15 == 0 && !blocks.empty()) Weaken(*blocks.front());
        // Throws in seconds 5, 25, 45 and so on up to 105, six grenades in all.
        if (second % 20 == 5) game.ThrowGrenade();
        // Fifteen looks of four frames make up one second, so a unit out of place for a moment is
        // likely to be caught.
        for (int look = 0; look < Second / 4; ++look) {
            game.Wait(4);
            ASSERT_TRUE(AllUnitsAreInPlace(game)) << "in second " << second;
        }
    }
    EXPECT_TRUE(blocks.empty());
    // Units are due ten times a second for two minutes, so exactly a hundred also shows that the
    // field takes no more than that.
    EXPECT_EQ(game.Units().size(), 100u);
    EXPECT_EQ(game.CurrentPhase(), Phase::Playing);
}

TEST(Battle, OneSeedGivesOneAttemptToItsEnd) {
    const auto play = [](std::uint64_t seed, bool armed) {
        // Without arms there is no prepared save at all, so that run is a new game with no blocks,
        // not a tower of unarmed ones.
        BattleRig game({.seed = seed, .prepareSave = armed ? SixBlocks(true) : nullptr});
        game.StartAttempt();
        game.Wait(8 * Second);
        game.ThrowGrenade();
        game.Press({800, 900});
        game.Wait(Second);
        game.Release();
        // Ends on a loss as well as on a win, since what matters is that the same seed leads to
        // the same end.
        EXPECT_TRUE(game.Until([&] { return game.CurrentPhase() != Phase::Playing; }, 300 * Second));
        return game.State();
    };
    for (const bool armed : {false, true}) {
        const GameState first = play(7, armed);
        EXPECT_EQ(play(7, armed).ToJson(), first.ToJson());
        // Another seed has to change the outcome, or the equality above would hold even if the
        // seed were ignored.
        EXPECT_NE(play(8, armed).hash, first.hash);
    }
}

TEST(Battle, WhatIsInTheAirOutlivesARestartHarmlessly) {
    PinnedContent content;
    // One point of health makes units die quickly, which keeps coins coming for the moment awaited
    // below.
    content.SturdyTower().Spawning("[[0, 0.1]]").Pin("records/enemies/", "health", "1");
    BattleRig game({.prepareSave = SixBlocks(true), .content = content.Load()});

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        game.StartAttempt();
        // Each round waits 7 frames longer than the last, at 300, 307 and 314, so the restart
        // meets the battle at different moments.
        game.Wait(5 * Second + round * 7);
        for (int button = 0; button < 4; ++button) {
            // Topped up before every tap, so that no booster fails for want of energy spent on the
            // one before.
            game.Service<ResourceSpawnService>().AddResource(100);
            ASSERT_TRUE(game.Tap("ActivateBoosterButton#" + std::to_string(button)));
        }

        // A button clicks when it is let go, so the finger waits on it for the right moment.
        game.Press(game.CenterOf(*game.Find("RestartButton")));
        const auto allAreInTheAir = [&] {
            return game.Count<Bullet>() > 0 && game.Count<OnceDamageBoosterPrefab>() > 0 &&
                   game.Count<FlyingCoinController>() > 1;
        };
        ASSERT_TRUE(game.Until(allAreInTheAir, 3 * Second));
        game.Release();
        // The restart takes effect on release, so the shop is expected before another frame is
        // waited for.
        ASSERT_EQ(game.CurrentPhase(), Phase::Shop);
        EXPECT_EQ(game.State().enemies, 0);

        game.Wait(8 * Second);
        EXPECT_GT(game.State().attemptCoins, 0) << "late coins count in the next attempt";
        EXPECT_EQ(game.State().blocks, 6);
        EXPECT_EQ(game.Count<LevelData>(), 1);
        // No count can be negative, so a sum of zero means that none of the three kinds is left.
        EXPECT_EQ(game.Count<Bullet>() + game.Count<BoosterPrefab>() + game.Count<FlyingCoinController>(), 0);
    }
}

TEST(Battle, ADamagedSavedTowerIsMendedOrSetAsideAndPlayGoesOn) {
    // The saved text, the number of blocks the game should then have, and whether the text should
    // be kept under a key of its own.
    struct Case {
        std::string text;
        int blocks;
        bool isSetAside;
    };
    const std::string wildBlock =
        R"({"blockLvl":99,"orderInTower":40,"cost":-5,"weaponData":{"weaponType":3,"level":99,"stage":99}})";
    std::string eightWildBlocks = R"({"list":[{"blockLvl":-1,"weaponData":{"weaponType":9}})";
    // Adds seven blocks to the first one, making eight, two more than a tower can hold.
    for (int i = 1; i < 8; ++i) eightWildBlocks += "," + wildBlock;

    // Text that breaks off and a list of the wrong type cannot be used: the tower starts empty and
    // the text is set aside. The third can be read, so it is cut to six blocks and nothing is set
    // aside.
    for (const Case& saved : {Case{R"({"list":[{"blockLvl":1,"orderInT)", 0, true}, Case{R"({"list":7})", 0, true},
                              Case{eightWildBlocks + "]}", 6, false}}) {
        SCOPED_TRACE(saved.text);
        BattleRig game(
            {.prepareSave = [&](SettingsStore& save) { save.SetString(PlayerKeys::BlocksDataKey, saved.text); }});
        EXPECT_EQ(game.State().blocks, saved.blocks);
        EXPECT_EQ(game.Save().GetString("BlocksDataKey.damaged"), saved.isSetAside ? saved.text : "");
        game.StartAttempt();
        ExpectAStackWithoutGaps(game.PlayerTower());
        // Bullets must fly even where the tower came back empty, as the gunner shoots without any
        // blocks.
        EXPECT_TRUE(game.Until([&] { return game.Count<Bullet>() > 0; }, 20 * Second));
    }
}

}  // namespace

}  // namespace stackwagon
