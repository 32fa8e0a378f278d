/*
 * Runs the wallet and the coins of an attempt through earning, losing, winning and restarting. A
 * spawn call starts a flight, the rig supplies a coin node for it, and the sum is credited when
 * that coin lands, so most tests tick the engine before they read a balance. Both services keep
 * their numbers in the rig's settings; new services built on the same settings play the part of
 * the next run.
 */
#include <climits>
#include <cmath>

#include "frame/camera_service.h"
#include "frame/level_service.h"
#include "frame/player_keys.h"
#include "frame/ui_framework/base_window.h"
#include "gameplay/coins/coin_flight_handler.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

/// Both accounts, two coin bars, and a layer that makes one coin per flight.
struct CoinRig : EngineRig {
    CoinRig() {
        scene.CreateNode("Camera").Add<Camera>();
        camera.Initialize();
        walletBar.SetPosition({4.f, 8.f, 0.f});
        attemptBar.SetPosition({-4.f, 8.f, 0.f});
        // The bar's node is also the owner of this subscription, so once it is destroyed nobody
        // answers the request. The test of a silent bar relies on that.
        flights.GeneralCoinsBarPosRequested.Attach(walletBar, [this](const auto& answer) { answer(walletBar); });
        flights.InLevelCoinsBarPosRequested.Attach(attemptBar, [this](const auto& answer) { answer(attemptBar); });
        flights.OnFlightStarted.Attach(listener, [this](Vec3 start, Node* target, CoinType, const Action& onLanded) {
            NewCoin().StartFlight(start, target, onLanded);
        });
    }

    FlyingCoinController& NewCoin() {
        coin = scene.CreateNode("Coin");
        return coin->Add<FlyingCoinController>();
    }
    // A flight lasts 30 ticks; at 29 nothing has been credited yet.
    void LandFlights() { Tick(30); }
    void Earn(int coins) {
        attempt.SpawnCoinForTowerDamaged({}, 300.f * static_cast<float>(coins));
        LandFlights();
    }
    void LoseWith(int coins) {
        Earn(coins);
        // The loss has to come before the restart: it books the attempt, while a restart alone
        // drops it.
        levels.LevelLost();
        levels.RestartLevel();
    }

    LevelService levels;
    CameraService camera{scene};
    CoinFlightHandler flights{camera};
    GeneralCoinsService wallet{flights, levels, settings};
    InLevelCoinsService attempt{levels, flights, wallet, settings};
    Node& walletBar = scene.CreateNode("WalletBar");
    Node& attemptBar = scene.CreateNode("AttemptBar");
    Ref<Node> coin;  // the last one made
};

TEST(AttemptCoins, ATowerHitPaysOnePer300DamageAndNeverLessThanOne) {
    // Damage is divided by 300 and rounded down, with 1 as the lower limit: 899 gives 2 and 599
    // gives 1, as do a negative hit, NaN and infinity. A finite result too large for an int stops
    // at INT_MAX.
    const struct {
        float damage;
        int coins;
    } cases[] = {{-5, 1}, {599, 1}, {600, 2}, {899, 2}, {900, 3}, {NAN, 1}, {INFINITY, 1}, {1e30f, INT_MAX}};
    for (const auto& [damage, coins] : cases) {
        CoinRig rig;
        rig.attempt.SpawnCoinForTowerDamaged({}, damage);
        rig.LandFlights();
        EXPECT_EQ(rig.attempt.CoinsInCurrentAttempt(), coins) << "damage " << damage;
    }
}

TEST(AttemptCoins, CountOnLandingForWhicheverAttemptIsRunning) {
    CoinRig rig;
    rig.attempt.SpawnCoinForEnemy({});
    rig.attempt.SpawnCoinForEnemyTowerDestroyed({}, 2);
    rig.Tick(29);
    EXPECT_EQ(rig.attempt.CoinsInCurrentAttempt(), 0);
    // The restart falls one tick before the landing, so the coins go to the new attempt: 2 for the
    // enemy and 300 for the tower.
    rig.levels.RestartLevel();
    rig.Tick();
    EXPECT_EQ(rig.attempt.CoinsInCurrentAttempt(), 302);
    EXPECT_EQ(rig.wallet.Coins(), 0);
}

TEST(AttemptCoins, OnlyLostAttemptsAreBankedAndAWinClearsEverything) {
    CoinRig rig;
    rig.LoseWith(150);
    rig.LoseWith(90);
    // This attempt ends without a loss, so its 500 neither join the total of 150 + 90 = 240 nor
    // replace the best of 150.
    rig.Earn(500);
    rig.levels.RestartLevel();
    EXPECT_EQ(rig.attempt.CoinsInCurrentAttempt(), 0);
    EXPECT_EQ(rig.settings.GetInt("TotalCoinsEarnedInLevel"), 240);
    EXPECT_EQ(rig.settings.GetInt("MaxCoinsEarnedInLevel"), 150);

    // Gives the wallet something to lose, because a win empties it too.
    rig.wallet.AddCoins(70);
    rig.Earn(500);
    rig.levels.LevelWon();
    rig.levels.RestartLevel();
    EXPECT_EQ(rig.attempt.TotalCoinsEarnedInLevel(), 0);
    EXPECT_EQ(rig.attempt.MaxCoinsEarnedInLevel(), 0);
    EXPECT_EQ(rig.wallet.Coins(), 0);
}

TEST(AttemptCoins, TheBestIsTheLargestSingleLostAttemptWhicheverWayTheyCome) {
    const struct {
        const char* series;
        std::vector<int> attempts;
        int best;
    } cases[] = {
        {"falling", {150, 90}, 150},
        {"rising", {90, 150}, 150},
        {"rising, falling and rising", {40, 60, 200, 10, 120}, 200},
        {"equal", {100, 100}, 100},
    };
    for (const auto& [series, attempts, best] : cases) {
        CoinRig rig;
        int total = 0;
        for (const int coins : attempts) {
            rig.LoseWith(coins);
            total += coins;
        }
        EXPECT_EQ(rig.attempt.MaxCoinsEarnedInLevel(), best) << series;
        EXPECT_EQ(rig.attempt.TotalCoinsEarnedInLevel(), total) << series;
    }
}

TEST(Wallet, SpendsOnlyWhatItHasAndAnnouncesEveryWrite) {
    CoinRig rig;
    std::vector<int> balances;
    rig.wallet.OnCoinsCountUpdated.Attach(rig.listener, [&](int coins) { balances.push_back(coins); });
    rig.settings.SetInt("GeneralCoinsKey", 49);
    // 50 is more than the 49 saved, so nothing is written or announced. Adding 0 does count as a
    // write, which puts the 49 in the list.
    rig.wallet.SpendCoins(50);
    rig.wallet.AddCoins(0);
    rig.wallet.SpendCoins(49);
    EXPECT_EQ(balances, (std::vector{49, 0}));
}

TEST(Wallet, EachFlightSavesWhatItCarriesUntilItLandsOrTheNextStart) {
    CoinRig rig;
    rig.settings.SetInt(PlayerKeys::GeneralCoinsKey, 5);
    rig.wallet.SpawnCoinForWeaponSell({}, 700);
    rig.wallet.SpawnCoinAfterLevel({}, 40);
    rig.Tick();
    EXPECT_EQ(rig.wallet.Coins(), 5);
    EXPECT_EQ(rig.wallet.CoinsInFlight(), 740);

    // The run ends here: the next one starts on the same save.
    {
        LevelService levels;
        GeneralCoinsService nextRun{rig.flights, levels, rig.settings};
        // A new wallet takes in what was still in the air when it is built: 5 + 740 = 745, with
        // nothing left to be paid again.
        EXPECT_EQ(nextRun.Coins(), 745);
        EXPECT_EQ(nextRun.CoinsInFlight(), 0);
    }
    // The new wallet has changed the shared save, so the earlier numbers are put back for the old
    // one, whose two flights are still going.
    rig.settings.SetInt(PlayerKeys::GeneralCoinsKey, 5);
    rig.settings.SetInt(PlayerKeys::CoinsInFlightKey, 740);

    // Or it goes on: each landing moves its own amount, and a wiped save does not go below nothing.
    rig.Tick(20);
    rig.wallet.SpawnCoinForWeaponSell({}, 60);
    // The first two flights have now had 1 + 20 + 10 = 31 ticks and have landed. The third is at
    // 10, so its 60 are still saved as in flight.
    rig.Tick(10);
    EXPECT_EQ(rig.wallet.Coins(), 745);
    EXPECT_EQ(rig.wallet.CoinsInFlight(), 60);
    rig.settings.DeleteAll();
    rig.LandFlights();
    EXPECT_EQ(rig.wallet.Coins(), 60);
    EXPECT_EQ(rig.wallet.CoinsInFlight(), 0);
}

TEST(LostAttempt, IsBookedAndPaidOnceWhereverTheRunEnds) {
    // Each step is one frame of the popup's way from the loss to the landed payout.
    enum Step { Lost, LateCoin, Skipped, Doubled, LevelEnded, SetOff, Landed, Wiped };
    // A loss has two sides: the booked sum goes into the level's totals, the payout into the
    // wallet. A choice fixes the payout, so a coin that lands later raises the booked sum to 60
    // and leaves the payout at 50. A loss without a choice is paid by the next run, unless the
    // level ended first, which forfeits the payout but keeps the booking.
    const struct {
        const char* name;
        std::vector<Step> steps;
        int wallet;  // the next run's
        int booked;
    } cases[] = {
        {"at the loss", {Lost}, 50, 50},
        {"with coins that landed after the loss", {Lost, LateCoin}, 60, 60},
        {"skipped", {Lost, Skipped}, 50, 50},
        {"skipped, before a late coin", {Lost, Skipped, LateCoin}, 50, 60},
        {"doubled", {Lost, Doubled}, 100, 50},
        {"doubled, at the level's end", {Lost, Doubled, LevelEnded}, 100, 50},
        {"doubled, on its way", {Lost, Doubled, LevelEnded, SetOff}, 100, 50},
        {"doubled and landed", {Lost, Doubled, LevelEnded, SetOff, Landed}, 100, 50},
        {"skipped twice", {Lost, Skipped, Skipped, LevelEnded}, 50, 50},
        {"set off twice", {Lost, Skipped, LevelEnded, SetOff, SetOff, Landed}, 50, 50},
        {"ended before a choice", {Lost, LevelEnded}, 0, 50},
        {"given up by a restart", {LevelEnded}, 0, 0},
        {"wiped before a choice", {Lost, LateCoin, Wiped, LevelEnded}, 0, 0},
        {"wiped after a choice", {Lost, Doubled, Wiped, LevelEnded, SetOff}, 0, 0},
    };
    for (const auto& [name, steps, wallet, booked] : cases) {
        SCOPED_TRACE(name);
        CoinRig rig;
        rig.Earn(50);
        for (const Step step : steps) {
            switch (step) {
                case Lost: rig.levels.LevelLost(); break;
                case LateCoin: rig.Earn(10); break;
                case Skipped: rig.attempt.CollectLostAttempt(rig.attempt.CoinsInCurrentAttempt()); break;
                case Doubled: rig.attempt.CollectLostAttempt(2 * rig.attempt.CoinsInCurrentAttempt()); break;
                case LevelEnded: rig.levels.RestartLevel(); break;
                case SetOff: rig.attempt.PayOutLostAttempt({}); break;
                case Landed: rig.LandFlights(); break;
                case Wiped:
                    rig.settings.DeleteAll();
                    rig.attempt.ForgetLostAttempt();
                    break;
            }
        }
        // One tick is too short for a landing, so the case that stops after SetOff ends with its
        // payout in the air.
        rig.Tick();

        // The first new run settles what was left open, and the second must find the same numbers.
        // A payout that stayed in the save would be added twice.
        for (const char* run : {"the next run", "the one after"}) {
            LevelService levels;
            GeneralCoinsService nextWallet{rig.flights, levels, rig.settings};
            const InLevelCoinsService nextAttempt{levels, rig.flights, nextWallet, rig.settings};
            EXPECT_EQ(nextWallet.Coins(), wallet) << run;
            EXPECT_EQ(nextAttempt.TotalCoinsEarnedInLevel(), booked) << run;
            EXPECT_EQ(nextAttempt.MaxCoinsEarnedInLevel(), booked) << run;
            EXPECT_EQ(nextAttempt.CoinsInCurrentAttempt(), 0) << run;
            EXPECT_EQ(rig.settings.GetInt(PlayerKeys::LostAttemptCoinsKey), 0) << run;
            EXPECT_EQ(rig.settings.GetInt(PlayerKeys::LostAttemptPayoutKey), 0) << run;
        }
    }
}

TEST(Coins, SumsStopAtTheLargestIntegerAndANegativeSaveIsAnEmptyWallet) {
    CoinRig rig;
    rig.settings.SetInt(PlayerKeys::GeneralCoinsKey, INT_MIN);
    rig.wallet.AddCoins(10);
    EXPECT_EQ(rig.wallet.Coins(), 10);

    rig.wallet.SpawnCoinForWeaponSell({}, INT_MAX);
    rig.attempt.SpawnCoinForTowerDamaged({}, 1e30f);
    // Earn waits 30 ticks, which also lands the two huge flights above. The attempt then stands at
    // INT_MAX, and the second loss can add nothing to the total.
    rig.LoseWith(5);
    rig.LoseWith(5);
    EXPECT_EQ(rig.wallet.Coins(), INT_MAX);
    EXPECT_EQ(rig.attempt.TotalCoinsEarnedInLevel(), INT_MAX);
}

TEST(CoinFlight, StartsUnderItsScreenPointAndLandsOnABarThatMoves) {
    CoinRig rig;
    Vec3 landedAt{0.f};
    // Reads the coin's position from inside the update, so the coin must still exist while the
    // wallet is being credited.
    rig.wallet.OnCoinsCountUpdated.Attach(rig.listener, [&](int) { landedAt = rig.coin->Position(); });
    // The point 540, 960 maps to the world's origin here and 96 pixels to one unit, so this start
    // lies at 1, 0.
    rig.wallet.SpawnCoinAfterLevel({540.f + 96.f, 960.f, 0.f}, 40);
    EXPECT_NEAR(glm::distance(rig.coin->Position(), Vec3(1.f, 0.f, 0.f)), 0.f, 1e-4f);

    rig.Tick(10);
    rig.walletBar.SetPosition({4.f, 9.f, 0.f});
    rig.Tick(20);
    EXPECT_EQ(landedAt, Vec3(4.f, 9.f, 0.f));
    EXPECT_EQ(rig.wallet.Coins(), 40);
    EXPECT_FALSE(rig.coin);
}

TEST(CoinFlight, PaysEvenIfItsBarIsSilentOrVanishes) {
    CoinRig rig;
    rig.wallet.SpawnCoinForWeaponSell({}, 30);
    rig.walletBar.Destroy();
    rig.LandFlights();
    EXPECT_EQ(rig.wallet.Coins(), 30);

    // With no bar to answer there is no flight to wait for: the 5 coins are paid within a single
    // tick.
    rig.wallet.SpawnCoinForWeaponSell({}, 5);
    rig.Tick();
    EXPECT_EQ(rig.wallet.Coins(), 35);
    EXPECT_FALSE(rig.coin);
}

TEST(CoinFlight, APayoutSpreadsOverTheBackdropAndThenPaysOnce) {
    CoinRig rig;
    Node& layer = rig.scene.CreateNode("Layer");
    layer.Add<CanvasGroup>();
    BaseWindow& back = layer.Add<BaseWindow>();
    int landings = 0;
    rig.NewCoin().StartFlightRandomly(
        {0.f, -6.f, 0.f}, 1.4f, &rig.walletBar, layer, [&] { ++landings; }, back);

    // The coin started 6 units below the centre and is now within 2.2 of it but still unpaid: it
    // has spread out and not yet reached the bar.
    rig.Tick(26);
    EXPECT_TRUE(back.IsShown());
    EXPECT_LT(glm::length(rig.coin->Position()), 2.2f);
    EXPECT_EQ(landings, 0);
    rig.Tick(50);
    EXPECT_FALSE(back.IsShown());
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(rig.coin);
}

}  // namespace

}  // namespace stackwagon
