/*
 * Runs OfflineSdk on a scene whose content is one card template, and checks when adverts are
 * available, when they pay and what is logged. The fixture gathers the answers to rewarded adverts
 * in results and closes a card by pressing the middle of the screen. The tests count ticks up to
 * the last one before a change, then take one more, so an error of a single frame fails them.
 */
#include "publisher/offline_sdk.h"

#include "app/types/game_types.h"
#include "engine/ui/graphics.h"
#include "publisher/advert_card.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

// The card's fields refer to its children by name, and one child may serve two of them, as
// "Countdown" is both the rewarded view and the label.
const ContentFiles CardFiles = {{"templates/publisher/advert_card.json", R"({
    "name": "Card",
    "components": {"Canvas": {}, "PointerRaycaster": {}, "AdvertCard": {
        "closeButton": "Close", "rewardedView": "Countdown", "interstitialView": "Note",
        "countdownLabel": "Countdown", "picture": "Note", "rewardTime": 3}},
    "children": [
        {"name": "Note"},
        {"name": "Countdown", "components": {"Label": {"text": ""}}},
        {"name": "Close", "components": {"UiRect": {}, "Image": {"raycastTarget": true}, "UiButton": {}}}]})"}};

struct PlaceholderSdk : testing::Test, EngineRig {
    PlaceholderSdk() : EngineRig(CardFiles, AddRewardComponents) {}

    void ShowRewarded() {
        sdk.ShowRewarded("reward", [this](bool earned) { results.push_back(earned); });
    }
    void TapClose() {
        engine.GetPointer().Press({540.f, 960.f});
        engine.GetPointer().Release();
        Tick(2);
    }

    // The scene comes from the EngineRig base, which is built before this member and destroyed
    // after it.
    OfflineSdk sdk{scene};
    std::vector<bool> results;
};

TEST_F(PlaceholderSdk, ARewardedAdvertCountsDownInRealTimeThenPaysAndCloses) {
    // With game time stopped, the countdown can only finish if it runs on unscaled time.
    engine.Clock().SetTimeScale(0.f);
    ShowRewarded();
    // The reward takes 3 * 60 = 180 ticks. One tick before the end the label still reads 1, so the
    // remaining time is rounded up.
    Tick(179);
    EXPECT_EQ(scene.Find<AdvertCard>()->countdownLabel->text, "1");
    EXPECT_FALSE(sdk.IsRewardedAvailable("reward"));
    EXPECT_TRUE(results.empty());

    Tick();
    EXPECT_EQ(results, std::vector{true});
    EXPECT_TRUE(scene.Roots().empty());
    EXPECT_TRUE(sdk.IsRewardedAvailable("reward"));
}

TEST_F(PlaceholderSdk, ClosingARewardedAdvertEarlyPaysNothing) {
    ShowRewarded();
    Tick(170);
    TapClose();
    // These ticks run past the 180th, when the reward would have been due. A single false shows
    // that the callback was answered once.
    Tick(60);
    EXPECT_EQ(results, std::vector{false});
}

TEST_F(PlaceholderSdk, InterstitialsAreFiveMinutesApartAndWaitToBeClosed) {
    constexpr int fiveMinutes = 300 * GameClock::TicksPerSecond;
    // The first interstitial has to wait out the full interval as well, counted from the start.
    Tick(fiveMinutes - 1);
    EXPECT_FALSE(sdk.IsInterstitialAvailable("break", 0));
    Tick();
    EXPECT_TRUE(sdk.IsInterstitialAvailable("break", 0));

    bool closed = false;
    sdk.ShowInterstitial(
        "break", [&] { closed = true; }, 0);
    Tick(600);
    EXPECT_FALSE(closed);
    TapClose();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(sdk.IsInterstitialAvailable("break", 0));
    Tick(fiveMinutes - 1);  // the time under the card was no play
    EXPECT_FALSE(sdk.IsInterstitialAvailable("break", 0));
    Tick();
    EXPECT_TRUE(sdk.IsInterstitialAvailable("break", 0));
}

TEST_F(PlaceholderSdk, KeepsTheApplicationKeyOutOfTheLog) {
    testing::internal::CaptureStderr();
    sdk.Start({.applicationKey = "hush-hush"});
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sdk.IsInitialized());
    // An empty log would pass the next check without proving anything.
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find("hush-hush"), std::string::npos);
}

}  // namespace

}  // namespace stackwagon
