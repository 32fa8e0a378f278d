/*
 * Plays boosters and tutorial hands through a `ShopRig`, which taps, buys and drags as a player
 * would, then reads the result from the game's state, buttons and blocks. Energy is set through
 * the spawn service rather than earned, and booster prices are read from the running game. Hands
 * are compared as whole lists, so an expected hand also means that no other is up.
 */
#include "engine/ui/graphics.h"
#include "gameplay/boosters/booster_prefab.h"
#include "gameplay/boosters/booster_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/weapons/block_weapon.h"
#include "scenarios/shop_rig.h"
#include "screens/shop/activate_booster_button.h"
#include "screens/shop/add_block_button.h"
#include "screens/shop/block_customization_panel.h"
#include "screens/shop/blocks_drag_ui.h"
#include "screens/shop/buy_weapon_button.h"
#include "screens/shop/tutorial_object.h"
#include "screens/shop/upgrade_energy_speed_button.h"

namespace stackwagon {
namespace {

using enum WeaponType;
using Hands = std::vector<const TutorialObject*>;

/// The gunner's is the first; a weapon's has its type's number.
ActivateBoosterButton& BoosterButton(ShopRig& game, WeaponType weapon) {
    // Inactive buttons have to be counted, because those of weapons without a block are inactive.
    // Leaving them out would shift the numbers: with blocks of `first` and `third` only, index 3
    // would no longer be the button of `third`.
    return *game.GetScene().FindAll<ActivateBoosterButton>(Search::IncludeInactive).at(static_cast<int>(weapon));
}

int PriceOf(ShopRig& game, const ActivateBoosterButton& button) {
    return game.Service<BoosterService>().GetPrice(button.boosterID);
}

void SetEnergy(ShopRig& game, int energy) {
    auto& service = game.Service<ResourceSpawnService>();
    // The service takes a change, not a total: to go from 30 to 10 it is given -20.
    service.AddResource(energy - service.ResourceCount());
}

/// Those that are up once the fades are over.
Hands HandsUp(ShopRig& game) {
    game.Settle();
    Hands hands;
    for (const TutorialObject* hand : game.GetScene().FindAll<TutorialObject>()) {
        if (hand->IsShown()) hands.push_back(hand);
    }
    return hands;
}

TEST(Boosters, EachIsBoughtWithEnergyAndDoesItsWork) {
    for (const WeaponType type : {none, first, second, third}) {
        SCOPED_TRACE(static_cast<int>(type));
        ShopRig game(ShopRig::Owning(0, {first, second, third}));
        const ActivateBoosterButton& button = BoosterButton(game, type);
        const int price = PriceOf(game, button);
        game.StartAttempt();

        SetEnergy(game, price - 1);
        game.Tap(game.At(button));
        EXPECT_EQ(game.State().energy, price - 1);
        EXPECT_TRUE(button.offStateObjects.at(0)->IsActive());

        // Twice the price leaves one full price after the purchase, so the second tap below could
        // pay again. If it takes nothing, that is due to the running booster and not to a lack of
        // energy.
        SetEnergy(game, 2 * price);
        game.Tap(game.At(button));
        EXPECT_EQ(game.State().energy, price);
        const bool throws = type == none || type == first;
        EXPECT_EQ(game.GetScene().FindAll<BoosterPrefab>().size(), throws ? 1u : 0u);
        if (type == none) continue;

        // Blocks stand in the order given to the rig, so type 2 is at index 1.
        const BlockWeapon& weapon = *game.Blocks()[static_cast<int>(type) - 1]->CurrentWeapon();
        EXPECT_NE(weapon.CurrentAttackPower(), weapon.StartAttackPower());
        EXPECT_TRUE(button.activatedStateImages.at(0)->IsActive());
        game.Tap(game.At(button));
        EXPECT_EQ(game.State().energy, price) << "paid for a booster that was running";

        // Healing at each check keeps the block alive for the up to 1200 frames its booster may
        // run. A dead block would take its button with it, and there would be no weapon left to
        // compare.
        EXPECT_TRUE(game.Until(
            [&] {
                game.Service<TowerBlocksService>().HealAll();
                return !button.activatedStateImages[0]->IsActive();
            },
            20 * 60));
        EXPECT_EQ(weapon.CurrentAttackPower(), weapon.StartAttackPower());
    }
}

TEST(Boosters, AButtonGoesWithTheLastBlockOfItsWeaponAndReturnsWithTheNextAttempt) {
    // Two blocks of `first` tell the loss of one from the loss of the last; `second` has none, so
    // its button is not offered from the start.
    ShopRig game(ShopRig::Owning(0, {first, first, third}));
    const auto isOffered = [&](WeaponType type) { return BoosterButton(game, type).Owner().IsActive(); };
    const auto killBottomBlock = [&] {
        const std::size_t count = game.Blocks().size();
        game.Blocks()[0]->ForceKill();
        // The block leaves the list some frames after the kill; only then is index 0 the next
        // block up.
        EXPECT_TRUE(game.Until([&] { return game.Blocks().size() < count; }, 120));
    };
    game.StartAttempt();
    EXPECT_FALSE(isOffered(second));
    killBottomBlock();
    EXPECT_TRUE(isOffered(first));

    const ActivateBoosterButton& saw = BoosterButton(game, first);
    SetEnergy(game, PriceOf(game, saw));
    game.Tap(game.At(saw));
    ASSERT_TRUE(saw.isActivated);
    // This block dies while its booster runs, so the next attempt must bring the button back
    // switched off and ready to be bought again.
    killBottomBlock();
    EXPECT_FALSE(isOffered(first));
    EXPECT_TRUE(isOffered(none) && isOffered(third));

    game.Click("RestartButton");
    game.Rest();
    game.StartAttempt();
    EXPECT_FALSE(saw.activatedStateImages.at(0)->IsActive());
    SetEnergy(game, PriceOf(game, saw));
    game.Tap(game.At(saw));
    EXPECT_TRUE(saw.isActivated);
}

TEST(Hands, LeadANewPlayerThroughBlockWeaponEnergySpeedAndDragging) {
    ShopRig game;
    const auto earn = [&](int coins) {
        for (int attempt = 0; attempt < 10 && game.Wallet() < coins; ++attempt) game.LoseAndCollect();
    };
    EXPECT_EQ(HandsUp(game), Hands{});

    const auto& add = game.The<AddBlockButton>();
    earn(add.currentPrice);
    EXPECT_EQ(HandsUp(game), Hands{add.tutorialHand.Get()});
    game.Buy(add);

    earn(game.Panel(0).buyWeaponsButtonsList[0]->price);
    const BuyWeaponButton& buySaw = *game.Panel(0).buyWeaponsButtonsList[0];
    EXPECT_EQ(HandsUp(game), Hands{buySaw.tutorialHand.Get()});
    game.Buy(buySaw);

    const auto& speed = game.The<UpgradeEnergySpeedButton>();
    game.SetWallet(speed.currentPrice - 1);
    EXPECT_EQ(HandsUp(game), Hands{});
    game.SetWallet(ShopRig::Fortune);
    EXPECT_EQ(HandsUp(game), Hands{speed.tutorialHand.Get()});
    // A copy, because buying the upgrade rewrites the label in place.
    const std::string slow = speed.speedText->text;
    game.Buy(speed);
    EXPECT_NE(speed.speedText->text, slow);

    // Three purchases take the tower from one block to four. The empty lists on the way show that
    // the add button's hand does not return and the drag hand does not come early.
    for (int blocks = 1; blocks < 4; ++blocks) {
        EXPECT_EQ(HandsUp(game), Hands{}) << blocks << " blocks";
        game.Buy(add);
    }
    const TutorialObject& dragHand = *game.The<BlocksDragUI>().tutorialObject;
    EXPECT_EQ(HandsUp(game), Hands{&dragHand});
    EXPECT_LT(glm::distance(game.At(dragHand), game.At(*game.Blocks()[2])), 10.f);
    game.Drag(2, game.At(*game.Blocks()[2]));
    EXPECT_EQ(HandsUp(game), Hands{&dragHand}) << "a block that stays in its place teaches nothing";
    game.Drag(2, game.At(*game.Blocks()[3]));
    EXPECT_EQ(HandsUp(game), Hands{});
}

TEST(Hands, PointOnceAtTheGunnersBoosterAndOnceAtAWeapons) {
    ShopRig game(ShopRig::Owning(0, {first, second, third}));
    const ActivateBoosterButton& grenade = BoosterButton(game, none);
    const ActivateBoosterButton& saw = BoosterButton(game, first);
    game.StartAttempt();
    EXPECT_EQ(HandsUp(game), Hands{});
    SetEnergy(game, 1000);
    EXPECT_EQ(HandsUp(game), (Hands{grenade.tutorialHand.Get(), saw.tutorialHand.Get()}));
    game.Tap(game.At(grenade));
    EXPECT_EQ(HandsUp(game), Hands{saw.tutorialHand.Get()});

    game.Click("RestartButton");
    game.Rest();
    game.StartAttempt();
    EXPECT_EQ(HandsUp(game), Hands{});
    // The booster of `saw` was pointed at but not bought, and its hand still stays away in the
    // next attempt.
    SetEnergy(game, 1000);
    EXPECT_EQ(HandsUp(game), Hands{});
}

}  // namespace
}  // namespace stackwagon
