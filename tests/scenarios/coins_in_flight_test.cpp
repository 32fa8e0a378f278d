#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "scenarios/shop_rig.h"
#include "screens/shop/sell_area.h"
#include "support/temp_folder.h"

namespace stackwagon {
namespace {

constexpr int Second = ScreensRig::Second;

enum class End { Quit, Kill };

/// Something that sets coins off for the wallet, done in a shop on that save. Returns how many.
struct Collection {
    const char* name;
    std::function<int(ShopRig&)> collect;
};

const Collection Collections[] = {
    {"a sale",
     [](ShopRig& game) {
         const int cost = game.Blocks().at(0)->blockData->cost;
         game.Drag(0, game.At(game.The<SellArea>()));
         return cost;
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
};

/// Those of this test, the ones from before a fork included.
int FailuresSoFar() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

/// Collects, lets one frame pass and ends the process that way. Returns the coins collected, or -1 on failure.
int CollectAndEnd(const DriverOptions& options, const Collection& collection, End end) {
    const int failures = FailuresSoFar();
    if (end == End::Quit) {
        ShopRig game(options);
        const int coins = collection.collect(game);
        game.Wait();
        return FailuresSoFar() == failures ? coins : -1;
    }

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        ShopRig game(options);
        const int coins = collection.collect(game);
        game.Wait();
        if (FailuresSoFar() != failures || write(pipeEnds[1], &coins, sizeof coins) != sizeof coins) _exit(1);
        raise(SIGKILL);
    }
    close(pipeEnds[1]);
    int coins = -1;
    if (read(pipeEnds[0], &coins, sizeof coins) != sizeof coins) coins = -1;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? coins : -1;
}

TEST(CoinsInTheAir, ReachTheWalletOnceInTheNextRunAfterAQuitOrAKill) {
    constexpr int Savings = 7;
    for (const End end : {End::Quit, End::Kill}) {
        for (const Collection& collection : Collections) {
            const TempFolder folder;
            DriverOptions options = ShopRig::Owning(Savings, {WeaponType::third});
            options.saveFolder = folder.path;
            const char* ending = end == End::Quit ? "quit" : "killed";

            const int coins = CollectAndEnd(options, collection, end);
            ASSERT_GT(coins, 0) << collection.name << ", " << ending;

            options.prepareSave = {};
            ShopRig next(options);
            EXPECT_EQ(next.Wallet(), Savings + coins) << collection.name << ", " << ending;
            next.Wait(5 * Second);
            EXPECT_EQ(next.Wallet(), Savings + coins) << collection.name << ", " << ending << ": paid twice";
        }
    }
}

}  // namespace
}  // namespace stackwagon
