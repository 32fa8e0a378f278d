#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "scenarios/shop_rig.h"
#include "screens/shop/sell_area.h"
#include "support/temp_folder.h"

namespace stackwagon {
namespace {

constexpr int Second = ScreensRig::Second;

enum class End { Quit, Kill };

constexpr int NotCollected = -1;

/// Something that gives the player coins, done in a shop on that save, after which the run ends. Returns the coins
/// collected for the wallet, or `NotCollected` where a lost attempt's own coins are owed.
struct Collection {
    const char* name;
    std::function<int(ShopRig&)> collect;
};

/// From the shop to the frame after the gunner's death, with no coin left in the air to land after it.
void Lose(ShopRig& game) {
    game.StartAttempt();
    game.FellFort();
    EXPECT_TRUE(game.Until([&] { return !game.GetScene().Find<FlyingCoinController>(); }, ShopRig::Second));
    game.KillGunner();
}

const Collection Collections[] = {
    {"a sale",
     [](ShopRig& game) {
         const int cost = game.Blocks().at(0)->blockData->cost;
         game.Drag(0, game.At(game.The<SellArea>()));
         return cost;
     }},
    {"a lost attempt, at its loss",
     [](ShopRig& game) {
         Lose(game);
         return NotCollected;
     }},
    {"a lost attempt, before its popup",
     [](ShopRig& game) {
         Lose(game);
         game.Wait(Second);
         EXPECT_FALSE(game.Sees("SkipButton"));
         return NotCollected;
     }},
    {"a lost attempt, with its popup up",
     [](ShopRig& game) {
         game.LoseAttempt();
         EXPECT_TRUE(game.Sees("SkipButton"));
         return NotCollected;
     }},
    {"a lost attempt, under the doubling advert",
     [](ShopRig& game) {
         game.LoseAttempt();
         game.Click("CollectX2RewardButton");
         EXPECT_TRUE(game.Until([&] { return game.Find("AdvertCard"); }, Second));
         return NotCollected;  // the advert was not watched to its end
     }},
    {"a skipped payout",
     [](ShopRig& game) {
         const int coins = game.LoseAttempt();
         game.Click("SkipButton");
         return coins;
     }},
    {"a doubled payout",
     [](ShopRig& game) {
         const int coins = game.LoseAttempt();
         game.Click("CollectX2RewardButton");
         EXPECT_TRUE(game.Until([&] { return game.Find("AdvertCard"); }, Second));
         // The battle under the card stands still, so what it shows now is what the advert doubles.
         EXPECT_EQ(game.State().attemptCoins, coins);
         EXPECT_TRUE(game.Until([&] { return !game.Find("AdvertCard"); }, 4 * Second));
         return 2 * coins;
     }},
    {"a doubled payout on its way",
     [](ShopRig& game) {
         const int coins = game.LoseAttempt();
         game.Click("CollectX2RewardButton");
         EXPECT_TRUE(game.Until([&] { return game.Find("AdvertCard"); }, Second));
         EXPECT_TRUE(game.Until([&] { return game.Service<GeneralCoinsService>().CoinsInFlight() > 0; }, 6 * Second));
         return 2 * coins;
     }},
};

/// What the next run must find: the coins owed to the wallet, and those of a lost attempt for the statistics.
struct Owed {
    int wallet = -1;
    int booked = 0;
};

Owed Expected(ShopRig& game, int collected) {
    auto& attempt = game.Service<InLevelCoinsService>();
    const bool lost = game.CurrentPhase() == Phase::Lost;
    // By the payout's flight the level has ended and booked the attempt itself.
    const int booked = lost ? attempt.CoinsInCurrentAttempt() : attempt.TotalCoinsEarnedInLevel();
    return {collected == NotCollected ? attempt.CoinsInCurrentAttempt() : collected, booked};
}

/// Those of this test, the ones from before a fork included.
int FailuresSoFar() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

/// Collects, lets one frame pass and ends the process that way. Returns what is owed, with a wallet of -1 on failure.
Owed CollectAndEnd(const DriverOptions& options, const Collection& collection, End end) {
    const int failures = FailuresSoFar();
    if (end == End::Quit) {
        ShopRig game(options);
        const int collected = collection.collect(game);
        game.Wait();
        const Owed owed = Expected(game, collected);
        return FailuresSoFar() == failures ? owed : Owed{};
    }

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        ShopRig game(options);
        const int collected = collection.collect(game);
        game.Wait();
        const Owed owed = Expected(game, collected);
        if (FailuresSoFar() != failures || write(pipeEnds[1], &owed, sizeof owed) != sizeof owed) _exit(1);
        raise(SIGKILL);
    }
    close(pipeEnds[1]);
    Owed owed;
    if (read(pipeEnds[0], &owed, sizeof owed) != sizeof owed) owed = {};
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? owed : Owed{};
}

TEST(CoinsInTheAir, ReachTheWalletOnceInTheNextRunAfterAQuitOrAKill) {
    constexpr int Savings = 7;
    for (const End end : {End::Quit, End::Kill}) {
        for (const Collection& collection : Collections) {
            const TempFolder folder;
            DriverOptions options = ShopRig::Owning(Savings, {WeaponType::third});
            options.saveFolder = folder.path;
            SCOPED_TRACE(fmt::format("{}, {}", collection.name, end == End::Quit ? "quit" : "killed"));

            const Owed owed = CollectAndEnd(options, collection, end);
            ASSERT_GT(owed.wallet, 0);

            // The next launch settles everything, and the one after it finds nothing more to do.
            options.prepareSave = {};
            for (const char* launch : {"next launch", "second launch"}) {
                ShopRig next(options);
                auto& attempt = next.Service<InLevelCoinsService>();
                for (const int wait : {0, 5 * Second}) {
                    next.Wait(wait);
                    EXPECT_EQ(next.Wallet(), Savings + owed.wallet) << launch << ", after " << wait << " frames";
                    EXPECT_EQ(attempt.TotalCoinsEarnedInLevel(), owed.booked) << launch;
                    EXPECT_EQ(attempt.MaxCoinsEarnedInLevel(), owed.booked) << launch;
                }
            }
        }
    }
}

TEST(RestartButton, GivesTheAttemptUpUnpaidAndUncountedAlsoInTheNextRun) {
    static constexpr int Savings = 7;
    static constexpr int Total = 250;
    static constexpr int Best = 100;  // below the attempt's, so that booking it would show
    const TempFolder folder;
    DriverOptions options{.saveFolder = folder.path, .prepareSave = [](SettingsStore& save) {
                              save.SetInt(PlayerKeys::GeneralCoinsKey, Savings);
                              save.SetInt(PlayerKeys::TotalCoinsEarnedInLevel, Total);
                              save.SetInt(PlayerKeys::MaxCoinsEarnedInLevel, Best);
                          }};
    const auto expectNothingOfTheAttempt = [](ScreensRig& game, const char* when) {
        SCOPED_TRACE(when);
        const auto& attempt = game.Service<InLevelCoinsService>();
        EXPECT_EQ(game.Service<GeneralCoinsService>().Coins(), Savings);
        EXPECT_EQ(game.Service<GeneralCoinsService>().CoinsInFlight(), 0);
        EXPECT_EQ(attempt.CoinsInCurrentAttempt(), 0);
        EXPECT_EQ(attempt.TotalCoinsEarnedInLevel(), Total);
        EXPECT_EQ(attempt.MaxCoinsEarnedInLevel(), Best);
        EXPECT_EQ(game.Save().GetInt(PlayerKeys::LostAttemptCoinsKey), 0);
        EXPECT_EQ(game.Save().GetInt(PlayerKeys::LostAttemptPayoutKey), 0);
    };
    {
        ScreensRig game(options);
        game.StartAttempt();
        game.FellFort();
        EXPECT_TRUE(game.Until([&] { return !game.GetScene().Find<FlyingCoinController>(); }, Second));
        ASSERT_GT(game.State().attemptCoins, Best);
        game.Click("RestartButton");
        game.AwaitShop();
        expectNothingOfTheAttempt(game, "at once");
        game.Wait(3 * Second);
        expectNothingOfTheAttempt(game, "after the time of a payout");
    }
    options.prepareSave = {};
    ScreensRig next(options);
    expectNothingOfTheAttempt(next, "in the next run");
}

}  // namespace
}  // namespace stackwagon
