/*
 * Plays through the ways a player is paid outside the battle: the doubling popup after a loss, the
 * coins reward in the shop, the energy reward in an attempt, and the popup for an advert that does
 * not come. Most steps tap a button, let the game run, and compare the wallet or the energy with
 * what was shown. Tests that need control over adverts pass in a FakeSdk and close the advert
 * themselves; the others watch the game's own advert card. Waits are counted in steps, with Second
 * of them to a second.
 */
#include <gtest/gtest.h>

#include "frame/numbers_converter.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/tower/tower_mover.h"
#include "scenarios/screens_rig.h"
#include "screens/popups/coins_x2_pop_up.h"
#include "screens/popups/get_coins_reward_button.h"
#include "screens/popups/get_resource_reward_button.h"
#include "screens/popups/time_text.h"

namespace stackwagon {

namespace {

using namespace std::chrono_literals;

constexpr int Second = ScreensRig::Second;
// The reward shows this as "+1.5K" and pays it in full.
constexpr int BestAttempt = 1500;

// The total puts the level far over the threshold at which the button appears, while the best
// attempt is the sum it pays. The two differ widely, so paying the wrong one would show.
void OfferCoinsReward(SettingsStore& save) {
    save.SetInt(PlayerKeys::TotalCoinsEarnedInLevel, 1'000'000);
    save.SetInt(PlayerKeys::MaxCoinsEarnedInLevel, BestAttempt);
}

/// Taps a reward button and gives its request time to reach the SDK.
void AskForAdvert(ScreensRig& game, std::string_view button) {
    game.Click(button);
    game.Wait(3);
}

TEST(DoublingPopup, OpensTwoSecondsAfterALossAndSkippingPaysOnce) {
    ScreensRig game;
    game.StartAttempt();
    game.FellFort();
    game.KillGunner();
    // Stops five steps before the two seconds are over; the eight steps below then end three past
    // them.
    game.Wait(2 * Second - 5);
    EXPECT_FALSE(game.Sees("CoinsX2PopUp"));
    // Tapped in the gap between the loss and the popup, where it must not take effect.
    game.Click("RestartButton");
    game.Wait(8);
    EXPECT_TRUE(game.Sees("CoinsX2PopUp"));
    ASSERT_EQ(game.CurrentPhase(), Phase::Lost) << "a restart would throw the coins away";

    game.Settle();
    const int coins = game.State().attemptCoins;
    ASSERT_GT(coins, 0);
    EXPECT_EQ(game.Get<CoinsX2PopUp>().coinsText->text, std::to_string(coins));
    game.Click("SkipButton");
    // The repeated skip and the tap on the doubling button come while the popup is on its way out;
    // neither may pay again or open an advert.
    game.Click("SkipButton");
    game.Click("CollectX2RewardButton");
    game.AwaitShop();
    game.Wait(2 * Second);
    EXPECT_FALSE(game.Sees("CoinsX2PopUp"));
    EXPECT_FALSE(game.Sees("AdvertCard"));
    // The wallet started empty, so it must hold exactly one payment.
    EXPECT_EQ(game.State().wallet, coins);
    EXPECT_TRUE(game.Reads(NumbersConverter::Convert(coins)));

    // An attempt left at once, followed by a wait long enough for a late second payment to show
    // up.
    game.StartAttempt();
    game.Click("RestartButton");
    game.Wait(3 * Second);
    EXPECT_EQ(game.State().wallet, coins) << "the next load pays nothing more";
}

TEST(DoublingPopup, StaysOpenAfterAnAdvertClosedEarlyAndPaysDoubleForAWatchedOne) {
    ScreensRig game;
    const int coins = game.LoseAttempt();
    AskForAdvert(game, "CollectX2RewardButton");
    // Long enough for the advert to be up, short enough for closing it to count as leaving early.
    game.Wait(Second);
    game.Click("SkipButton");  // under the advert
    game.Click("CloseAdvert");
    // Leaves time for a wrongly granted reward or the covered skip to take effect before the
    // checks.
    game.Wait(5 * Second);
    EXPECT_EQ(game.CurrentPhase(), Phase::Lost);
    EXPECT_TRUE(game.Sees("CoinsX2PopUp"));
    EXPECT_EQ(game.State().wallet, 0);

    // This time the advert is left to run out, and the shop follows without another tap.
    AskForAdvert(game, "CollectX2RewardButton");
    game.AwaitShop();
    game.Wait(2 * Second);
    // Exactly double: had the early close or the covered skip paid as well, the sum would be three
    // times the coins or more.
    EXPECT_EQ(game.State().wallet, 2 * coins);
}

TEST(DoublingPopup, SkippedWhileItsAdvertLoadsPaysTheSingleAmount) {
    // Declared before the game, which keeps a pointer to it, so that it is destroyed after the
    // game.
    FakeSdk sdk;
    // Without an advert to give, the request stays open and the spinner turns.
    sdk.rewardedAvailable = false;
    ScreensRig game({.sdk = &sdk});
    const int coins = game.LoseAttempt();
    AskForAdvert(game, "CollectX2RewardButton");
    EXPECT_TRUE(game.Sees("Spinner"));
    game.Click("SkipButton");
    // The advert becomes available only after the skip. A request still alive would now open it,
    // which the empty list of adverts below rules out.
    sdk.rewardedAvailable = true;
    game.AwaitShop();
    game.Wait(2 * Second);
    EXPECT_EQ(game.State().wallet, coins);
    EXPECT_TRUE(sdk.adverts.empty());
    EXPECT_FALSE(game.Find("Spinner"));
}

TEST(CoinsReward, PaysTheBestAttemptAndThenRestsAlsoInTheNextRun) {
    FakeSdk sdk;
    const DriverOptions options{.prepareSave = OfferCoinsReward, .sdk = &sdk};
    ScreensRig game(options);
    // Taken from the button, so that the test follows a change of the cooldown in the content.
    const std::chrono::minutes cooldown(game.Get<GetCoinsRewardButton>().cooldownMinutes);
    EXPECT_TRUE(game.Reads("+1.5K"));
    AskForAdvert(game, "GetCoinsRewardButton");
    ASSERT_EQ(sdk.adverts, std::vector<std::string>{"ad_rewarded_getCoins"});
    // True stands for an advert watched to its end.
    sdk.CloseRewarded(true);
    EXPECT_EQ(game.State().wallet, BestAttempt);

    // Tenths of a microsecond since the year 1, under the top bit.
    const auto end = game.App().now + cooldown;
    // The constant is the distance from the year 1 to 1970, where the clock's own count begins.
    // Dividing by 100ns leaves a plain number, in which one second is 10,000,000.
    const std::int64_t ticks = 621'355'968'000'000'000 + end.time_since_epoch() / 100ns;
    const std::string saved = game.Save().GetString("GetCoinsRewardTimer");
    // Adding the smallest 64-bit value sets the top bit without overflow, because the ticks are
    // positive; the text therefore begins with a minus sign.
    EXPECT_EQ(saved, std::to_string(ticks + std::numeric_limits<std::int64_t>::min()));

    game.Settle();
    // A little time has already run since the advert closed, so the text is one second below the
    // full cooldown, and one more after the next wait.
    EXPECT_TRUE(game.Reads(FormatTime(cooldown - 1s)));
    game.Wait(Second);
    EXPECT_TRUE(game.Reads(FormatTime(cooldown - 2s)));
    AskForAdvert(game, "GetCoinsRewardButton");
    // A tap during the cooldown must not ask for an advert.
    EXPECT_FALSE(sdk.IsRewardedOpen());

    ScreensRig nextRun({.prepareSave =
                            [&](SettingsStore& save) {
                                // The offer is saved again, so that only the cooldown can hold the
                                // button back.
                                OfferCoinsReward(save);
                                save.SetString("GetCoinsRewardTimer", saved);
                            },
                        .wallClockStart = end - 30s,
                        .sdk = &sdk});
    AskForAdvert(nextRun, "GetCoinsRewardButton");
    EXPECT_FALSE(sdk.IsRewardedOpen());
    EXPECT_TRUE(nextRun.Sees("CooldownTimer"));
    // Moves the wall clock to the saved end without playing on, which shows that the cooldown runs
    // by the clock and also while the game is closed.
    nextRun.SkipWallClock(30s);
    nextRun.Settle();
    EXPECT_FALSE(nextRun.Sees("CooldownTimer"));
    AskForAdvert(nextRun, "GetCoinsRewardButton");
    EXPECT_TRUE(sdk.IsRewardedOpen());
}

TEST(CoinsReward, ShowsAndPaysTheBestOfTheLevelsLostAttempts) {
    // Earlier attempts of the level, which bring the total over the reward's threshold.
    constexpr int EarlierTotal = 900;
    constexpr int EarlierBest = 150;
    // The same attempts in different orders, so that neither the first nor the last attempt can
    // pass for the best one.
    const struct {
        const char* series;
        std::vector<int> forts;  // felled in each lost attempt
    } cases[] = {{"rising", {0, 1, 2}}, {"falling", {2, 1, 0}}, {"rising and falling", {1, 2, 0}}};
    for (const auto& [series, forts] : cases) {
        SCOPED_TRACE(series);
        FakeSdk sdk;
        ScreensRig game({.prepareSave =
                             [](SettingsStore& save) {
                                 save.SetInt(PlayerKeys::TotalCoinsEarnedInLevel, EarlierTotal);
                                 save.SetInt(PlayerKeys::MaxCoinsEarnedInLevel, EarlierBest);
                             },
                         .sdk = &sdk});
        // Up to two forts fall in an attempt, so the level needs more than two stages for the
        // attempt to end in a loss.
        ASSERT_GT(game.Service<LevelProgressService>().AllStages, 2) << "the attempts would win the level";
        // Mirrors the game's own account. Attempts of 10, 200 and 90 coins would give a best of
        // 200 and 300 paid; the level's total would be 1200, and the reward would lift the wallet
        // to 500.
        int best = EarlierBest;
        int paid = 0;
        for (const int felled : forts) {
            game.StartAttempt();
            for (int fort = 0; fort < felled; ++fort) game.FellFort();
            game.Wait(Second);
            game.KillGunner();
            // The doubling popup opens two seconds after the loss, so three are enough to reach
            // its skip button.
            game.Wait(3 * Second);
            const int coins = game.State().attemptCoins;
            best = std::max(best, coins);
            paid += coins;
            game.Click("SkipButton");
            game.AwaitShop();
            game.Wait(2 * Second);
        }
        // Without this the expected reward would be the saved 150, and the test could not tell
        // whether the attempts were counted.
        ASSERT_GT(best, EarlierBest) << "no attempt beat the earlier ones";
        ASSERT_EQ(game.State().wallet, paid);
        EXPECT_EQ(game.Service<InLevelCoinsService>().TotalCoinsEarnedInLevel(), EarlierTotal + paid);
        EXPECT_TRUE(game.Reads(fmt::format("+{}", NumbersConverter::Convert(best))));
        AskForAdvert(game, "GetCoinsRewardButton");
        ASSERT_EQ(sdk.adverts, std::vector<std::string>{"ad_rewarded_getCoins"});
        sdk.CloseRewarded(true);
        // The reward comes on top of what the attempts paid, which stays in the wallet.
        EXPECT_EQ(game.State().wallet, paid + best);
    }
}

TEST(CoinsReward, TakesTapsOnlyAboveItsThresholdAndBetweenAttempts) {
    FakeSdk sdk;
    ScreensRig game({.sdk = &sdk});
    // Writes the total into the save of the running game, then restarts an attempt so that the
    // shop is shown anew with it.
    const auto reloadWithTotal = [&game](int coins) {
        game.Save().SetInt(PlayerKeys::TotalCoinsEarnedInLevel, coins);
        game.StartAttempt();
        game.Click("RestartButton");
        game.AwaitShop();
    };
    const int threshold = game.Get<GetCoinsRewardButton>().showAfterCoins;
    // The threshold itself is not enough; one coin more is, as the next reload shows.
    reloadWithTotal(threshold);
    EXPECT_FALSE(game.Sees("GetCoinsRewardButton"));
    AskForAdvert(game, "GetCoinsRewardButton");
    EXPECT_TRUE(sdk.adverts.empty());

    reloadWithTotal(threshold + 1);
    EXPECT_TRUE(game.Sees("GetCoinsRewardButton"));
    game.StartAttempt();
    EXPECT_FALSE(game.Sees("GetCoinsRewardButton"));
    // Its lower edge, since the energy reward lies over its middle.
    game.Tap(game.CenterOf(*game.Find("GetCoinsRewardButton")) + Vec2(0.f, 40.f));
    // Gives a request time to reach the SDK, so that the empty list means that the tap was
    // ignored.
    game.Wait(3);
    EXPECT_TRUE(sdk.adverts.empty());
}

TEST(CoinsReward, IsNotHeldUpByADamagedCooldown) {
    FakeSdk sdk;
    ScreensRig game({.prepareSave =
                         [](SettingsStore& save) {
                             OfferCoinsReward(save);
                             // Twenty nines do not fit into 64 bits, so no end of a cooldown can
                             // be read from them, and the button must work as if none were
                             // running.
                             save.SetString(PlayerKeys::GetCoinsRewardTimeout, "99999999999999999999");
                         },
                     .sdk = &sdk});
    AskForAdvert(game, "GetCoinsRewardButton");
    EXPECT_TRUE(sdk.IsRewardedOpen());
}

TEST(EnergyReward, PaysWhatItShowsOnceInAnAttempt) {
    FakeSdk sdk;
    ScreensRig game({.sdk = &sdk});
    AskForAdvert(game, "GetResourceRewardButton");
    EXPECT_TRUE(sdk.adverts.empty()) << "not offered in the shop";

    game.StartAttempt();
    // The amount is read from the label, so that the payment is held against what the player saw.
    const int shown = std::stoi(game.Get<GetResourceRewardButton>().countText->text);
    EXPECT_EQ(shown, 6);
    AskForAdvert(game, "GetResourceRewardButton");
    ASSERT_EQ(sdk.adverts, std::vector<std::string>{"ad_rewarded_getEnergy"});
    // Read right before the advert closes, with no step in between, so that the ordinary refill
    // cannot mix with the reward.
    const int before = game.State().energy;
    sdk.CloseRewarded(true);
    EXPECT_EQ(game.State().energy, before + shown);
    // The second request within the attempt must be refused; the restart below makes the reward
    // available again.
    AskForAdvert(game, "GetResourceRewardButton");
    EXPECT_FALSE(sdk.IsRewardedOpen());

    game.Click("RestartButton");
    game.AwaitShop();
    game.StartAttempt();
    AskForAdvert(game, "GetResourceRewardButton");
    EXPECT_TRUE(sdk.IsRewardedOpen());
}

/// Where the units and the wagon stand, and the energy in store.
std::pair<std::vector<Vec3>, int> Battle(ScreensRig& game) {
    // The wagon comes first, then the units in the order in which the scene finds them. Positions
    // are compared exactly, which works because a halted battle does not change them at all.
    std::vector<Vec3> places{game.Get<TowerMover>().Owner().Position()};
    for (const SimpleEnemy* unit : game.GetScene().FindAll<SimpleEnemy>()) places.push_back(unit->Owner().Position());
    return {places, game.State().energy};
}

TEST(EnergyReward, TheBattleStandsStillUnderTheAdvertAndGoesOnAfterIt) {
    ScreensRig game;
    game.StartAttempt();
    // Waits for several units, so that there is something that could move under the advert.
    ASSERT_TRUE(game.Until([&] { return game.State().enemies > 3; }, 30 * Second));
    AskForAdvert(game, "GetResourceRewardButton");
    ASSERT_TRUE(game.Find("AdvertCard"));
    const auto under = Battle(game);
    const int reward = std::stoi(game.Get<GetResourceRewardButton>().countText->text);

    // Still within the advert's running time; it has to end by itself in the two seconds after
    // that.
    game.Wait(2 * Second);
    EXPECT_EQ(Battle(game), under) << "something moved, or energy came in";
    ASSERT_TRUE(game.Until([&] { return !game.Find("AdvertCard"); }, 2 * Second));
    // Until returns as soon as the card is gone, so the sum is exact: energy at the start of the
    // advert plus the reward, without any refill.
    EXPECT_EQ(game.State().energy, under.second + reward);
    game.Wait();
    // Only the places are compared, as the energy has already changed through the reward.
    EXPECT_NE(Battle(game).first, under.first) << "the battle did not go on";
}

/// Refuses every request, or never answers one.
struct BadNetwork : SilentNetwork {
    // An empty result means not answered yet, and it stays so at every poll, which leaves the
    // caller to give up on its own.
    struct Stalled : Pending<bool> {
        std::optional<bool> Poll() override { return std::nullopt; }
    };

    bool stalls = false;

    std::unique_ptr<Pending<bool>> Get(const std::string& url) override {
        return stalls ? std::make_unique<Stalled>() : SilentNetwork::Get(url);
    }
};

TEST(ConnectionPopup, SaysWhyNoAdvertCameAndLetsThePlayerTryAgain) {
    const struct {
        const char* trouble;
        const char* endpoint;
        bool stalls;
        // How long the spinner turns before the popup comes: ten seconds where something has to
        // time out, none for a refusal.
        int seconds;
        bool connected;
    } cases[] = {{"refused", "https://sdk.example/runtime", false, 0, false},
                 {"stalled", "https://sdk.example/runtime", true, 10, false},
                 {"no advert", "", false, 10, true}};
    for (const auto& [trouble, endpoint, stalls, seconds, connected] : cases) {
        SCOPED_TRACE(trouble);
        FakeSdk sdk;
        // An advert is at hand in the two connection cases, so only the network can be to blame
        // there; in the third it is the advert that is lacking.
        sdk.rewardedAvailable = !connected;
        BadNetwork network;
        network.stalls = stalls;
        ScreensRig game({.prepareSave = OfferCoinsReward,
                         .build = {.runtimeEndpoint = endpoint},
                         .network = &network,
                         .sdk = &sdk});
        // The second round shows that closing the popup frees the button, and that a new request
        // runs its full time again.
        for (int tries = 0; tries < 2; ++tries) {
            game.Click("GetCoinsRewardButton");
            // Ends five steps before the time is up, where the spinner must still turn; settling
            // then carries the game past it.
            game.Wait(seconds * Second - 5);
            EXPECT_TRUE(game.Sees("Spinner"));
            EXPECT_FALSE(game.Sees("ConnectionUI"));
            game.Settle();
            EXPECT_FALSE(game.Sees("Spinner"));
            // The two messages exclude each other: no connection for the network cases, a poor one
            // where only the advert was missing.
            EXPECT_EQ(game.Sees("NoConnection"), !connected);
            EXPECT_EQ(game.Sees("PoorConnection"), connected);
            game.Click("CloseConnection");
            game.Settle();
        }
        EXPECT_TRUE(sdk.adverts.empty());
        EXPECT_EQ(game.State().wallet, 0);
    }
}

}  // namespace

}  // namespace stackwagon
