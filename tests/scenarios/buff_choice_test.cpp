/*
 * Deals buff cards in a running battle, taps one and checks what it did to the gunner and the
 * blocks. `Offer` opens the choice, which pauses the game until a card is tapped. `Strength` adds
 * up the figures that buffs raise, so a test can compare before and after without knowing a card's
 * target.
 */
#include <set>

#include "engine/ui/graphics.h"
#include "frame/pause_game_service.h"
#include "gameplay/buffs/buff_service.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/weapons/block_weapon.h"
#include "gameplay/weapons/player_weapon.h"
#include "scenarios/shop_rig.h"
#include "screens/popups/buffs_panel.h"

namespace stackwagon {
namespace {

/// Opens the choice and returns the cards that were dealt.
std::vector<BuffChooseButton*> Offer(ShopRig& game) {
    game.Service<BuffService>().OfferBuffs();
    EXPECT_TRUE(game.Service<PauseGameService>().IsPaused());
    EXPECT_TRUE(game.Until([&] { return game.The<BuffsPanel>().IsShown(); }, 120));
    return game.GetScene().FindAll<BuffChooseButton>();
}

/// Grows with any buff.
float Strength(ShopRig& game) {
    // Full health is the maximum, so damage taken between two readings does not blur the
    // comparison.
    const auto& gunner = game.The<PlayerOnTower>();
    float sum = gunner.CurrentFullHealth() + gunner.playerWeapon->CurrentAttackPower();
    for (const auto& block : game.Blocks()) {
        sum += block->CurrentFullHealth() + block->CurrentWeapon()->CurrentAttackPower();
    }
    return sum;
}

TEST(BuffChoice, EveryBuffIsDealtAndAppliedOnceAndTheGameGoesOn) {
    ShopRig game(ShopRig::Owning(0, {WeaponType::first, WeaponType::second, WeaponType::third}));
    game.StartAttempt();
    std::set<const BuffConfig*> applied;
    // A deal may repeat buffs already applied, so deals are capped at 40; running out of them
    // fails the count at the end.
    for (int deal = 0; deal < 40 && std::ssize(applied) < game.Service<BuffService>().BuffsCount(); ++deal) {
        const std::vector<BuffChooseButton*> cards = Offer(game);
        ASSERT_EQ(cards.size(), 3u);
        const BuffChooseButton* choice = cards[0];
        for (const BuffChooseButton* card : cards) {
            EXPECT_FALSE(card->chosenImage->IsEnabled());
            // The last card with a new buff is chosen; without one, the first card is tapped
            // again.
            if (!applied.contains(card->attachedBuff)) choice = card;
        }
        SCOPED_TRACE(choice->description->text);
        applied.insert(choice->attachedBuff);

        const float before = Strength(game);
        game.Tap(game.At(*choice));
        const float after = Strength(game);
        EXPECT_GT(after, before);
        EXPECT_TRUE(choice->chosenImage->IsEnabled());
        EXPECT_FALSE(game.Service<PauseGameService>().IsPaused());
        // The panel is still closing here, and a second tap must not apply the buff twice.
        game.Tap(game.At(*choice));
        EXPECT_EQ(Strength(game), after);
        // Otherwise the next `Offer` could take this panel for its own.
        ASSERT_TRUE(game.Until([&] { return !game.The<BuffsPanel>().IsShown(); }, 120));
    }
    EXPECT_EQ(std::ssize(applied), game.Service<BuffService>().BuffsCount());
}

TEST(BuffChoice, ACatalogueOfOneDealsOneCard) {
    ContentFiles files = ReadContentFolder(SourceContentFolder());
    // Replaces the catalogue in memory only. The fraction must survive both uses: the text reads
    // +12.5%, and full health becomes 1 + 12.5 / 100 = 1.125 times the start.
    files["records/buffs.json"] = R"({"list": [{"buffTarget": "player", "buffType": "maxHealthIncrease",
        "preview": "art/ui/heart.svg", "description": "Health +", "percents": 12.5}]})";
    ShopRig game({.content = std::make_shared<GameContent>(std::move(files))});
    game.StartAttempt();
    const std::vector<BuffChooseButton*> cards = Offer(game);
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->description->text, "Health +12.5%");

    game.Tap(game.At(*cards[0]));
    const auto& gunner = game.The<PlayerOnTower>();
    EXPECT_FLOAT_EQ(gunner.CurrentFullHealth(), 1.125f * gunner.StartFullHealth());
}

}  // namespace
}  // namespace stackwagon
