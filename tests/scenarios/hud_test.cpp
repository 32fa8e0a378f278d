#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ui_rect.h"
#include "gameplay/weapons/player_weapon.h"
#include "scenarios/screens_rig.h"
#include "screens/hud/level_buttons.h"
#include "screens/hud/level_progress_ui.h"

namespace stackwagon {

namespace {

using Names = std::vector<std::string_view>;

Names VisibleScreens(ScreensRig& game) {
    Names visible;
    for (const char* name : {"GeneralCoinsCounterUI", "LevelNumberUI", "StartButton", "InLevelCoinsCounter",
                             "LevelProgressUI", "ResourceCounterUI", "LevelCompletedUI", "FinalCurtainUI"}) {
        if (game.Sees(name)) visible.push_back(name);
    }
    return visible;
}

TEST(Hud, FollowsALevelFromTheShopToTheNextOneBehindTheCurtain) {
    ScreensRig game;
    const Names shop{"GeneralCoinsCounterUI", "LevelNumberUI", "StartButton"};
    EXPECT_EQ(VisibleScreens(game), shop);
    game.StartAttempt();
    EXPECT_EQ(VisibleScreens(game), (Names{"InLevelCoinsCounter", "LevelProgressUI", "ResourceCounterUI"}));

    for (int forts = game.Service<LevelProgressService>().AllStages; forts > 0; --forts) game.FellFort();
    game.Settle();
    EXPECT_EQ(VisibleScreens(game), (Names{"ResourceCounterUI", "LevelCompletedUI"}));
    ASSERT_TRUE(game.Until(Phase::Shop, 10 * ScreensRig::Second));
    EXPECT_GT(game.Find("FinalCurtainUI")->Require<CanvasGroup>().alpha, 0.8f);
    game.Settle();
    EXPECT_EQ(VisibleScreens(game), shop);
    EXPECT_TRUE(game.Reads("Level 2"));
}

/// Taps there about eight times a second, as a player who is hammering the end of an attempt, on into the shop.
void HammerIntoTheShop(ScreensRig& game, Vec2 point) {
    constexpr int Between = 6;  // frames, besides the two of a tap
    for (int taps = 0; game.CurrentPhase() != Phase::Shop && taps < 100; ++taps) {
        game.Tap(point);
        game.Wait(Between);
    }
    ASSERT_EQ(game.CurrentPhase(), Phase::Shop);
    // The curtain lifts in the first third of a second, and a player needs a moment to see the shop.
    for (int frames = 0; frames < ScreensRig::Second; frames += 2 + Between) {
        game.Tap(point);
        game.Wait(Between);
    }
}

TEST(StartButton, TakesNoTapFromTheHammeringThatEndedTheLastAttempt) {
    const struct {
        const char* hammered;
        std::function<Vec2(ScreensRig&)> endAttempt;  // returns where the player keeps tapping
    } cases[] = {
        {"Collect on the doubling popup",
         [](ScreensRig& game) {
             game.LoseAttempt();
             return game.CenterOf(*game.Find("SkipButton"));
         }},
        {"a booster at a win",
         [](ScreensRig& game) {
             game.StartAttempt();
             const Vec2 booster = game.CenterOf(*game.Find("ActivateBoosterButton"));
             for (int forts = game.Service<LevelProgressService>().AllStages; forts > 0; --forts) game.FellFort();
             return booster;
         }},
    };
    for (const auto& [hammered, endAttempt] : cases) {
        SCOPED_TRACE(hammered);
        ScreensRig game;
        HammerIntoTheShop(game, endAttempt(game));
        game.Wait(ScreensRig::Second);
        EXPECT_EQ(game.CurrentPhase(), Phase::Shop) << "the next attempt started unshopped";
        game.StartAttempt();
    }
}

TEST(StartButton, StartsAtOnceForAFingerThatRestedWhileTheShopCameUp) {
    ScreensRig game;
    game.LoseAttempt();
    game.Click("SkipButton");
    const UiButton& start = game.Get<StartButton>().Owner().Require<UiButton>();
    ASSERT_TRUE(game.Until([&] { return game.CanTap(start); }, 3 * ScreensRig::Second));
    game.StartAttempt();
}

TEST(Hud, MarksEachStageBoundaryAndLeavesNoMarkerBehindAtARebuild) {
    ScreensRig game;
    game.StartAttempt();
    game.FellFort();
    const LevelProgressUI& bar = game.Get<LevelProgressUI>();
    EXPECT_TRUE(bar.stages.front()->checkmark->IsEnabled());
    EXPECT_FALSE(bar.stages.back()->checkmark->IsEnabled());
    game.Click("RestartButton");
    game.AwaitShop();
    game.WinLevel();

    const int stages = game.Service<LevelProgressService>().AllStages;
    ASSERT_EQ(std::ssize(bar.stagesParent->Owner().Children()), stages - 1);
    ASSERT_EQ(std::ssize(bar.stagesBacksParent->Owner().Children()), stages - 1);
    const float width = bar.progressImageRectTransform->size.x;
    const float left = game.CenterOf(bar.progressImage->Owner()).x - width / 2;
    for (int i = 0; i < stages - 1; ++i) {
        const float x = left + width * static_cast<float>(i + 1) / static_cast<float>(stages);
        EXPECT_NEAR(game.CenterOf(bar.stages[i]->Owner()).x, x, 0.5f);
        EXPECT_NEAR(game.CenterOf(bar.stages[i]->back->Owner()).x, x, 0.5f);
        EXPECT_FALSE(bar.stages[i]->checkmark->IsEnabled());
    }
}

TEST(Hud, AimsOnlyForAFingerThatCameDownOnTheField) {
    ScreensRig game;
    game.StartAttempt();
    const Node& aimMarker = *game.Get<PlayerWeapon>().areaView;
    const Vec2 field{800.f, 900.f};
    game.Press({540.f, 1910.f});
    game.Move(field);
    EXPECT_FALSE(aimMarker.IsActive());
    game.Release();

    game.Press(field);
    EXPECT_TRUE(aimMarker.IsActive());
    game.Release();
    EXPECT_FALSE(aimMarker.IsActive());
}

}  // namespace

}  // namespace stackwagon
