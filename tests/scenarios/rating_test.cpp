/*
 * Follows the rating popup from the evolution that opens it to the store page or the close button.
 * Both tests start from a save with two weapons one upgrade short of evolving, and Evolve buys
 * that upgrade; waits then separate what must happen at once from what comes late.
 */
#include <gtest/gtest.h>

#include "scenarios/screens_rig.h"

namespace stackwagon {

namespace {

constexpr int Second = ScreensRig::Second;

/// Two blocks whose weapons evolve with their next upgrade, and the coins for it.
void PrepareEvolutions(SettingsStore& save) {
    // Two blocks, because an evolution happens once for each here and the second test needs
    // another after the popup has closed.
    save.SetString(PlayerKeys::BlocksDataKey, R"({"list":[{"orderInTower":0,"weaponData":{"weaponType":1,"stage":5}},)"
                                              R"({"orderInTower":1,"weaponData":{"weaponType":1,"stage":5}}]})");
    save.SetInt(PlayerKeys::GeneralCoinsKey, 100'000'000);
}

// The drop in the wallet proves that the tap reached the button and was not swallowed by something
// above it.
void Evolve(ScreensRig& game, int block) {
    const int wallet = game.State().wallet;
    game.Click(fmt::format("UpgradeWeaponButton#{}", block));
    EXPECT_LT(game.State().wallet, wallet);
}

TEST(RatingPopup, OpensTheStoreForFourStarsButNotForThree) {
    const std::vector<std::string> store{"https://store.example/store/apps/details?id=org.example.stackwagon"};
    for (const int stars : {3, 4}) {
        ScreensRig game({.prepareSave = PrepareEvolutions});
        Evolve(game, 0);
        game.Wait(2 * Second);
        game.Click("RateUsButton");
        game.Settle();
        ASSERT_TRUE(game.Sees("RateUsPopup")) << "no star has been chosen";

        // Five stars are chosen first, so that the last choice has to count: if the first one
        // stuck, three stars would open the store too.
        game.Click("StarItem#4");
        // Stars are numbered from 0, so four stars means StarItem#3.
        game.Click(fmt::format("StarItem#{}", stars - 1));
        game.Click("RateUsButton");
        game.Wait(3 * Second);  // past the time of the close button, which has gone with the popup
        EXPECT_FALSE(game.Find("RateUsPopup"));
        EXPECT_EQ(game.App().openedUrls, stars == 4 ? store : std::vector<std::string>{});
    }
}

TEST(RatingPopup, ComesWithTheFirstEvolutionAndNeverAgain) {
    ScreensRig game({.prepareSave = PrepareEvolutions});
    game.Wait(2 * Second);
    EXPECT_FALSE(game.Sees("RateUsPopup"));
    Evolve(game, 0);
    game.Click("StartButton");
    EXPECT_EQ(game.CurrentPhase(), Phase::Shop) << "it takes the pointer before it shows";
    game.Wait(2 * Second);
    // This tap comes too early and must do nothing.
    game.Click("CloseRating");
    game.Wait(3 * Second);
    EXPECT_TRUE(game.Sees("RateUsPopup")) << "the close button comes late";
    game.Click("CloseRating");
    game.Settle();
    Evolve(game, 1);
    game.Wait(2 * Second);
    EXPECT_FALSE(game.Sees("RateUsPopup"));
    EXPECT_TRUE(game.App().openedUrls.empty());

    ScreensRig nextRun({.prepareSave = [&game](SettingsStore& save) {
        PrepareEvolutions(save);
        // Carries over only the mark that the popup was shown; the weapons are again about to
        // evolve.
        save.SetInt(PlayerKeys::RateUsShownPlayerKey, game.Save().GetInt(PlayerKeys::RateUsShownPlayerKey));
    }});
    Evolve(nextRun, 0);
    nextRun.Wait(2 * Second);
    EXPECT_FALSE(nextRun.Sees("RateUsPopup"));
}

}  // namespace

}  // namespace stackwagon
