/*
 * Clicks through the debug menu and checks what reaches the game, its labels and its save.
 * `DebugRig` starts with the menu open, so a test can use its controls straight away. `WaveOf` and
 * `WavesOf` reduce a level's stages to comparable values, which tells the level's own waves from
 * the debug one. The last test sets a normal build beside a debug one to show that the controls
 * are absent there.
 */
#include <gtest/gtest.h>

#include "frame/general_progress_service.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_data.h"
#include "scenarios/screens_rig.h"
#include "screens/debug/enemy_counters.h"

namespace stackwagon {

namespace {

constexpr int Second = ScreensRig::Second;

// A debug build whose menu is already open; the frame waited after the click lets it come up
// before a test goes on.
struct DebugRig : ScreensRig {
    explicit DebugRig(std::function<void(SettingsStore&)> prepareSave = {}, PublisherSdk* sdk = nullptr)
        : ScreensRig({.prepareSave = std::move(prepareSave), .build = {.isDebug = true}, .sdk = sdk}) {
        Click("DebugButton");
        Wait();
    }

    GeneralProgressService& Progress() { return Service<GeneralProgressService>(); }
};

/// What tells the loaded level's stages apart.
using Waves = std::vector<std::pair<float, std::vector<float>>>;

Waves::value_type WaveOf(const StageData& stage) {
    return {stage.animationCurve.LastValue(), stage.enemiesProbability};
}

// Copies the values, so a list taken earlier keeps the old waves after the stages are swapped.
Waves WavesOf(ScreensRig& game) {
    Waves waves;
    for (const StageData& stage : game.Get<LevelData>().levelTimeline.StageDatas) waves.push_back(WaveOf(stage));
    return waves;
}

TEST(DebugMenu, GivesCoinsAndEnergyCountsEnemiesAndGivesTheBannerBack) {
    // Declared before the rig, so that it outlives the game that was given its address.
    FakeSdk sdk;
    sdk.bannerShown = true;
    DebugRig game({}, &sdk);
    EXPECT_FALSE(sdk.bannerShown);
    game.Click("AddCoins");
    EXPECT_EQ(game.State().wallet, 10000);

    game.StartAttempt();
    const int energy = game.State().energy;
    game.Click("AddEnergy");
    EXPECT_EQ(game.State().energy, energy + 50);

    // Three are spawned and one is killed. The label is compared with the game's own count, read
    // anew at each check, rather than with a fixed 2.
    for (int i = 0; i < 3; ++i) game.Service<EnemiesController>().SpawnEnemy(0);
    game.Get<SimpleEnemy>().ForceKill();
    const Label& onScene = *game.Get<EnemiesOnSceneCounterUI>().counterText;
    EXPECT_TRUE(game.Until([&] { return onScene.text == std::to_string(game.State().enemies); }, Second));
    EXPECT_EQ(game.Get<EnemiesKilledCounterUI>().counterText->text, "1");

    game.Click("DebugButton");
    EXPECT_FALSE(game.Sees("DebugMenu"));
    EXPECT_TRUE(sdk.bannerShown);
}

TEST(DebugMenu, StepsAndSlidesThroughTheLevelsAndStopsAtTheEnds) {
    DebugRig game;
    const int last = game.Progress().LevelsCount();
    // Labels count from 1 and the index from 0, so "Level 2" is index 1.
    const auto expectLevel = [&game](int number) {
        EXPECT_TRUE(game.Reads(fmt::format("Level {}", number))) << number;
        EXPECT_EQ(game.Progress().LevelIndex(), number - 1);
    };
    game.Click("PreviousLevel");
    expectLevel(1);
    game.Click("NextLevel");
    expectLevel(2);

    const Vec2 knob = game.CenterOf(*game.Find("Knob"));
    game.Press(knob);
    // While the knob is held, the progress already names the last level but the label still shows
    // the loaded one.
    game.Move({1070.f, knob.y});
    EXPECT_EQ(game.Progress().LevelShowNumber(), last);
    EXPECT_TRUE(game.Reads("Level 2")) << "it loads on release";
    game.Release();
    expectLevel(last);
    game.Click("NextLevel");
    expectLevel(last);
    game.Click("PreviousLevel");
    expectLevel(last - 1);
}

TEST(DebugMenu, LeavesTheSavedLevelOfASecondLapAlone) {
    // On a first lap index 1 goes with number 2. With 1 and 102, rebuilding either value from the
    // other would show.
    DebugRig game([](SettingsStore& save) {
        save.SetInt(PlayerKeys::LevelIndexKey, 1);
        save.SetInt(PlayerKeys::LevelShowNumKey, 102);
    });
    game.StartAttempt();
    EXPECT_EQ(game.Save().GetInt(PlayerKeys::LevelIndexKey), 1);
    EXPECT_EQ(game.Save().GetInt(PlayerKeys::LevelShowNumKey), 102);
}

TEST(DebugMenu, TheHugeWaveLastsAcrossLoadsAndGivesTheStagesBack) {
    DebugRig game;
    game.Click("HugeWaveDebugButton");
    for (int level = 0; level < game.Progress().LevelsCount(); ++level) {
        SCOPED_TRACE(level);
        // The first level has none before it, so PreviousLevel loads it again; later passes step
        // forward, and each level is visited once.
        game.Click(level == 0 ? "PreviousLevel" : "NextLevel");
        game.Settle();
        // Taken in the shop, before the attempt starts; these are the stages expected back after
        // the switch.
        const Waves own = WavesOf(game);
        game.StartAttempt();
        EXPECT_TRUE(game.Sees("SwitchedOn"));
        // As many copies of the debug stage as the level has stages: three stages give three equal
        // entries.
        EXPECT_EQ(WavesOf(game), Waves(own.size(), WaveOf(game.Get<LevelData>().levelTimeline.debugStage)));
        game.Click("HugeWaveDebugButton");
        EXPECT_FALSE(game.Sees("SwitchedOn"));
        EXPECT_EQ(WavesOf(game), own);
        // Switched on again, so that the next pass can tell whether it lasts through a load.
        game.Click("HugeWaveDebugButton");
    }
}

TEST(DebugMenu, ClearingTheSavesStartsTheGameOver) {
    DebugRig game([](SettingsStore& save) {
        // The seeded values differ from those of a new game, so a reset shows. The single empty
        // entry loads as one block, and the assertion on it proves that the save was read.
        save.SetString(PlayerKeys::BlocksDataKey, R"({"list":[{}]})");
        for (const auto key : {PlayerKeys::LevelIndexKey, PlayerKeys::LevelShowNumKey, PlayerKeys::GeneralCoinsKey,
                               PlayerKeys::ResourceSpawnSpeedLevelKey, PlayerKeys::RateUsShownPlayerKey}) {
            save.SetInt(key, 3);
        }
    });
    ASSERT_EQ(game.State().blocks, 1);
    game.Click("ClearPrefsButton");
    game.Settle();
    EXPECT_TRUE(game.Reads("Level 1"));
    EXPECT_EQ(game.Progress().LevelIndex(), 0);
    EXPECT_EQ(game.State().blocks, 0);
    EXPECT_EQ(game.State().wallet, 0);
    EXPECT_EQ(game.Save().GetInt(PlayerKeys::ResourceSpawnSpeedLevelKey), 1);
    EXPECT_EQ(game.Save().GetInt(PlayerKeys::RateUsShownPlayerKey), 0);
}

TEST(DebugMenu, AWipeOrAJumpBetweenALossAndItsPopupLeavesNoPopupAndNoCoinsBehind) {
    const struct {
        const char* deed;
        const char* control;
        bool wipes;
    } cases[] = {{"a wipe", "ClearPrefsButton", true}, {"a jump to the next level", "NextLevel", false}};
    for (const auto& [deed, control, wipes] : cases) {
        SCOPED_TRACE(deed);
        DebugRig game;
        game.StartAttempt();
        game.FellFort();
        game.Wait(Second);
        game.KillGunner();
        const int coins = game.State().attemptCoins;
        ASSERT_GT(coins, 0);
        // A second after the death the popup is not up yet, so the click falls in between. The
        // four seconds after the click give a leftover popup or payout time to appear.
        game.Wait(Second);
        game.Click(control);
        game.Wait(4 * Second);
        EXPECT_EQ(game.CurrentPhase(), Phase::Shop);
        EXPECT_FALSE(game.Sees("CoinsX2PopUp"));
        // The jump books the attempt, as any level's end does, but the player never chose a payout.
        const int booked = wipes ? 0 : coins;
        for (const auto& [key, value] : {std::pair{PlayerKeys::TotalCoinsEarnedInLevel, booked},
                                         {PlayerKeys::MaxCoinsEarnedInLevel, booked},
                                         {PlayerKeys::GeneralCoinsKey, 0},
                                         {PlayerKeys::CoinsInFlightKey, 0},
                                         {PlayerKeys::LostAttemptCoinsKey, 0},
                                         {PlayerKeys::LostAttemptPayoutKey, 0}}) {
            EXPECT_EQ(game.Save().GetInt(key), value) << key;
        }
    }
}

TEST(DebugMenu, CanBeNeitherSeenNorTappedInANormalBuild) {
    DebugRig debug;
    ScreensRig game({.prepareSave = [](SettingsStore& save) { save.SetInt(PlayerKeys::GeneralCoinsKey, 7); }});
    const GameState before = game.State();
    for (const char* control : {"DebugButton", "PreviousLevel", "NextLevel", "SliderController", "AddCoins",
                                "AddEnergy", "HugeWaveDebugButton", "ClearPrefsButton"}) {
        // The debug build proves that the control exists and where, so a renamed one cannot pass
        // as unseen. The tap then lands on the same spot in the normal build.
        ASSERT_TRUE(debug.Sees(control)) << control;
        game.Tap(debug.CenterOf(*debug.Find(control)));
        EXPECT_FALSE(game.Sees(control)) << control;
        EXPECT_EQ(game.State().labels, before.labels) << control;
    }
}

}  // namespace

}  // namespace stackwagon
