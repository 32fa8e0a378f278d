/*
 * Follows the screens through whole attempts: which parts are visible, when START accepts a tap,
 * where the progress bar puts its markers and which presses aim. The START cases are tables of tap
 * times in frames from the end of an attempt; one loop ends the attempt, taps on schedule and
 * reads the phase that results. The progress bar test keeps one reference across a restart and a
 * win, so it relies on the bar object being reused.
 */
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

// Names come back in the order listed here, so the expected lists must follow it.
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

    // One fort falls for each stage, and the last one wins the level.
    for (int forts = game.Service<LevelProgressService>().AllStages; forts > 0; --forts) game.FellFort();
    game.Settle();
    EXPECT_EQ(VisibleScreens(game), (Names{"ResourceCounterUI", "LevelCompletedUI"}));
    ASSERT_TRUE(game.Until(Phase::Shop, 10 * ScreensRig::Second));
    // The phase turns to the shop while the curtain is still nearly opaque, so the change of
    // screens is hidden.
    EXPECT_GT(game.Find("FinalCurtainUI")->Require<CanvasGroup>().alpha, 0.8f);
    game.Settle();
    EXPECT_EQ(VisibleScreens(game), shop);
    EXPECT_TRUE(game.Reads("Level 2"));
}

/// A tap, in frames from the end of an attempt: the tap that skipped the doubling popup, or the fall of the last fort.
struct TimedTap {
    // Where the player was tapping as the attempt ended (Skip, or a booster), a spot with nothing of the shop, START.
    enum Target { Ending, Curtain, Start };

    int frame;
    Target target;
};

/// A player who ended the attempt and is hammering there, about eight times a second, for that many frames from the
/// end.
std::vector<TimedTap> Hammering(TimedTap::Target target, int frames) {
    // Integer division gives frames 7, 15, 22, 30 and so on. For 120 frames the last tap is at
    // 112, as 120 itself is left out, which makes 16 taps with the one at 0.
    std::vector<TimedTap> taps{{0, TimedTap::Ending}};
    for (int tap = 1; tap * 15 / 2 < frames; ++tap) taps.push_back({tap * 15 / 2, target});
    return taps;
}

TEST(StartButton, TakesADeliberateTapAtOnceButNoneOfAHammeringThatBeganBeforeIt) {
    using enum TimedTap::Target;
    // Stops short of tapping Skip; the tap at frame 0 of each case does that.
    const auto lose = [](ScreensRig& game) {
        game.LoseAttempt();
        return game.CenterOf(*game.Find("SkipButton"));
    };
    const auto win = [](ScreensRig& game) {
        game.StartAttempt();
        const Vec2 booster = game.CenterOf(*game.Find("ActivateBoosterButton"));
        for (int forts = game.Service<LevelProgressService>().AllStages; forts > 0; --forts) game.FellFort();
        return booster;
    };
    const struct {
        const char* what;
        std::function<Vec2(ScreensRig&)> endAttempt;  // returns where the player was tapping as it ended
        std::vector<TimedTap> taps;
        bool starts;
    } cases[] = {
        {"START after Skip and a tap on the curtain 12 frames later",
         lose,
         {{0, Ending}, {12, Curtain}, {40, Start}},
         true},
        {"START after Skip and a tap on the curtain 18 frames later",
         lose,
         {{0, Ending}, {18, Curtain}, {40, Start}},
         true},
        {"START after Skip and a tap on the curtain 24 frames later",
         lose,
         {{0, Ending}, {24, Curtain}, {40, Start}},
         true},
        {"START after Skip and two taps on the curtain",
         lose,
         {{0, Ending}, {10, Curtain}, {22, Curtain}, {40, Start}},
         true},
        {"START's spot hammered from Skip on, for two seconds", lose, Hammering(Start, 2 * ScreensRig::Second), false},
        {"a booster hammered from the win on, into the shop", win, Hammering(Ending, 6 * ScreensRig::Second), false},
    };
    for (const auto& [what, endAttempt, taps, starts] : cases) {
        SCOPED_TRACE(what);
        ScreensRig game;
        // Read while the first shop is up, since the attempt that follows hides the button.
        const Vec2 start = game.CenterOf(*game.Find("StartButton"));
        const Vec2 ending = endAttempt(game);
        int frame = 0;
        for (const auto& [at, target] : taps) {
            // Times count from the end of the attempt, and a tap is reckoned as two frames: after
            // the one at 0, the next at 12 waits 10.
            game.Wait(at - frame);
            game.Tap(target == Ending ? ending : target == Start ? start : Vec2{540.f, 700.f});
            frame = at + 2;
        }
        game.Wait(ScreensRig::Second / 4);
        EXPECT_EQ(game.CurrentPhase(), starts ? Phase::Playing : Phase::Shop);
        // Only a case that stayed in the shop goes on, to show that the refusal ends once the taps
        // stop.
        if (starts || game.CurrentPhase() != Phase::Shop) continue;
        // A finger that rested starts the attempt.
        game.Wait(ScreensRig::Second / 2);
        game.StartAttempt();
    }
}

TEST(StartButton, StartsAtOnceForAFingerThatRestedWhileTheShopCameUp) {
    ScreensRig game;
    game.LoseAttempt();
    game.Click("SkipButton");
    const UiButton& start = game.Get<StartButton>().Owner().Require<UiButton>();
    // The attempt starts as soon as the button can be tapped, with no further wait, so the guard
    // against hammering must not hold back a finger that has been still since Skip.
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
    // Winning brings the next level and a rebuilt bar. Markers left over from the earlier one
    // would raise the child counts below.
    game.WinLevel();

    const int stages = game.Service<LevelProgressService>().AllStages;
    ASSERT_EQ(std::ssize(bar.stagesParent->Owner().Children()), stages - 1);
    ASSERT_EQ(std::ssize(bar.stagesBacksParent->Owner().Children()), stages - 1);
    const float width = bar.progressImageRectTransform->size.x;
    const float left = game.CenterOf(bar.progressImage->Owner()).x - width / 2;
    for (int i = 0; i < stages - 1; ++i) {
        // Marker i stands where stage i + 1 ends: with 4 stages on a width of 400, at 100, 200 and
        // 300 from the left. The end of the bar has no marker, hence one fewer than there are
        // stages.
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
    // This press comes down off the field, so sliding onto it must not start aiming: where the
    // finger landed decides, not where it is now.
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
