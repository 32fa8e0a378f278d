/*
 * Plays the actual game with a CoinWatch checking its coins before each tick, and compares what
 * the watch reports with what happened to the wallet. WatchRig wires the parts together: the
 * driver gets the RewardWatch as its sdk and the check as its tick hook, then runs to the shop so
 * that the books are taken before a case acts. Button taps must pass with an exact gain, while
 * coins written straight into the save must be reported.
 */
#include "playtest/monkey/coin_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "frame/player_keys.h"
#include "playtest/monkey/invariants.h"
#include "playtest/monkey/reward_watch.h"

namespace stackwagon {

namespace {

constexpr int Second = GameClock::TicksPerSecond;

/// The real game in the shop, with its coins watched before every tick.
struct WatchRig {
    // The declaration order matters: the driver's options point at rewards, and watch is built
    // from both, so each is made before what uses it and destroyed after it.
    RewardWatch rewards;
    Driver driver;
    CoinWatch watch;

    explicit WatchRig(DriverOptions options) : driver(Watched(std::move(options))), watch(driver, rewards) {
        rewards.Serve(driver.GetScene());
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(driver.Until(Phase::Shop, 10 * Second));
        driver.Wait();  // whose check takes the books as they start
    }

    DriverOptions Watched(DriverOptions options) {
        options.sdk = &rewards;
        // Captures the rig itself, so a rig must stay where it was built and not be copied or
        // moved.
        options.beforeTick = [this] { watch.Check(); };
        return options;
    }

    int Wallet() { return driver.Save().GetInt(PlayerKeys::GeneralCoinsKey); }

    /// What the watch finds broken while the game does that and then plays for five seconds; empty if nothing.
    std::string Broken(const std::function<void(Driver&)>& deed) {
        try {
            deed(driver);
            // The check runs before a tick, so a coin the deed wrote is found by a later tick. The
            // wait also leaves the coins advert time to end and pay.
            driver.Wait(5 * Second);
            return "";
        } catch (const BrokenInvariant& broken) {
            return broken.what();
        }
    }
};

void OfferCoinsReward(SettingsStore& save) {
    // Set far above the best attempt, so that a reward worked out from the total could not pass
    // for the expected 1500.
    save.SetInt(PlayerKeys::TotalCoinsEarnedInLevel, 1'000'000);
    save.SetInt(PlayerKeys::MaxCoinsEarnedInLevel, 1500);
}

TEST(CoinWatch, HearsTheDeedsThatBringCoinsAndFindsCoinsThatNoneBrought) {
    const struct {
        const char* deed;
        DriverOptions options;
        std::function<void(Driver&)> act;
        int gain;            // in the wallet, if nothing is found broken
        const char* broken;  // a part of the message, or "" if nothing is broken
    } cases[] = {
        {"+10000 of the debug menu",
         {.build = {.isDebug = true}},
         [](Driver& game) {
             ASSERT_TRUE(game.Tap("DebugButton"));
             ASSERT_TRUE(game.Tap("AddCoins"));
         },
         10'000,
         ""},
        {"a wipe of the debug menu, which takes what it gave",
         {.build = {.isDebug = true}},
         [](Driver& game) {
             ASSERT_TRUE(game.Tap("DebugButton"));
             ASSERT_TRUE(game.Tap("AddCoins"));
             // The gain of 0 means that the wipe brings the wallet back to what it held when the
             // rig was ready, with the 10000 gone.
             ASSERT_TRUE(game.Tap("ClearSaves"));
         },
         0,
         ""},
        {"the coins advert, counted down to its end",
         {.prepareSave = OfferCoinsReward},
         [](Driver& game) { ASSERT_TRUE(game.Tap("GetCoinsRewardButton")); },
         1500,
         ""},
        {"a coin from nowhere",
         {},
         [](Driver& game) {
             // Goes around the game's own ways of earning, so no deed is heard and the expected
             // change stays 0.
             game.Save().SetInt(PlayerKeys::GeneralCoinsKey, game.Save().GetInt(PlayerKeys::GeneralCoinsKey) + 1);
         },
         0,
         "changed by 1 where 0 was expected"},
        {"coins owed for no lost attempt",
         {},
         [](Driver& game) { game.Save().SetInt(PlayerKeys::LostAttemptPayoutKey, 5); },
         0,
         "the save owes 5 for no lost attempt"},
    };
    for (const auto& [deed, options, act, gain, broken] : cases) {
        WatchRig rig(options);
        // Read before the deed, as the gain is measured from whatever the new game started with.
        const int wallet = rig.Wallet();
        const std::string found = rig.Broken(act);
        // True for a non-empty text. The gain is checked in the other rows alone, because a broken
        // invariant cuts the play short.
        if (*broken) {
            EXPECT_NE(found.find(broken), std::string::npos) << deed << ": " << found;
        } else {
            EXPECT_EQ(found, "") << deed;
            EXPECT_EQ(rig.Wallet(), wallet + gain) << deed;
        }
    }
}

}  // namespace

}  // namespace stackwagon
