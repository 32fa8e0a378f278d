/*
 * Plays the shop through the pointer on a booted game and checks what the player sees, what the
 * wallet loses and what the save holds. A test starts from a save made by ShopRig::Owning, taps or
 * drags, and compares live blocks, saved text and coins. Blocks are followed by their costs, so a
 * list of costs also gives their order. Timing matters: a refund reaches the wallet only when its
 * coin lands, so a test either rests before it reads the wallet or acts while the coin is still in
 * the air.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>

#include "engine/render/atlas.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "frame/level_service.h"
#include "gameplay/tower/block_data_storage.h"
#include "gameplay/weapons/block_weapon.h"
#include "gameplay/weapons/weapon_service.h"
#include "scenarios/shop_rig.h"
#include "screens/shop/add_block_button.h"
#include "screens/shop/block_customization_panel.h"
#include "screens/shop/buy_weapon_button.h"
#include "screens/shop/sell_area.h"
#include "screens/shop/upgrade_buttons.h"
#include "screens/shop/upgrade_energy_speed_button.h"
#include "support/temp_folder.h"

namespace stackwagon {
namespace {

using enum WeaponType;

/// The costs of the live blocks, bottom first: they tell the blocks apart.
std::vector<int> Costs(ShopRig& game) {
    std::vector<int> costs;
    for (const auto& block : game.Blocks()) costs.push_back(block->blockData->cost);
    return costs;
}

/// The save lists the live blocks, numbered from the bottom, and these stand on one another in that order.
void ExpectSoundTower(ShopRig& game) {
    const BlockDataList saved = BlockDataStorage::SerializableBlocksList::FromJson(game.SavedTower()).value().list;
    // An ASSERT, since the loop below indexes both lists with one counter.
    ASSERT_EQ(saved.size(), game.Blocks().size());
    for (int i = 0; i < std::ssize(saved); ++i) {
        const Block& block = *game.Blocks()[i];
        EXPECT_EQ(saved[i]->cost, block.blockData->cost) << "block " << i;
        EXPECT_EQ(block.blockData->orderInTower, i);
        EXPECT_EQ(block.Owner().LocalScale(), Vec2(1.f)) << "block " << i;
        if (i == 0) continue;
        // A block's position has to meet the top of the one beneath, within 0.02 of a unit, so a
        // gap or an overlap fails. The lowest has none beneath and is skipped above.
        EXPECT_NEAR(glm::distance(block.Owner().Position(), game.Blocks()[i - 1]->TopPos()), 0.f, 0.02f) << i;
    }
}

/// Whether anything of the block's panel is drawn, or any of its buttons would take a tap.
bool ShowsItsPanel(ShopRig& game, int block) {
    bool shows = false;
    game.Panel(block).Owner().Walk(Search::IncludeInactive, [&](const Node& node) {
        const auto* graphic = node.Get<Graphic>();
        const auto* button = node.Get<UiButton>();
        // A button that takes taps counts even if nothing of it is drawn. Once something shows,
        // the rest of the walk changes nothing.
        shows = shows || (graphic && graphic->IsRunning() && graphic->EffectiveAlpha() > 0.f) ||
                (button && game.CanTap(*button));
    });
    return shows;
}

/// The save as the next launch would find it if the game were killed now: a copy of its folder, opened afresh.
class SaveOnDisk {
public:
    explicit SaveOnDisk(const std::filesystem::path& folder) {
        // The copy is a snapshot: what the game writes later does not reach it, and opening it
        // cannot disturb the game's own folder.
        std::filesystem::copy(folder, _copy.path, std::filesystem::copy_options::recursive);
        _store.emplace(_copy.path);
    }
    const SettingsStore& operator*() const { return *_store; }

private:
    const TempFolder _copy;
    // Opened in the constructor's body, once the files are in place, hence optional. It is
    // declared after the folder so that it is destroyed first, while its files still exist.
    std::optional<SettingsStore> _store;
};

/// All that the shop writes.
struct ShopRecord {
    int wallet;
    // Read as 1 when the save lacks the key, so the first step sold counts as going from 1 to 2.
    int refillLevel;
    std::string tower;
    std::vector<int> hints;  // the flags of the purchase hints that are done with

    static ShopRecord Of(const SettingsStore& save) {
        return {save.GetInt(PlayerKeys::GeneralCoinsKey),
                save.GetInt(PlayerKeys::ResourceSpawnSpeedLevelKey, 1),
                save.GetString(PlayerKeys::BlocksDataKey),
                {save.GetInt(PlayerKeys::IsBuyBlockClicked), save.GetInt(PlayerKeys::IsBuyWeaponClicked),
                 save.GetInt(PlayerKeys::IsUpgradeEnergyClicked)}};
    }
    bool operator==(const ShopRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShopRecord& books) {
    return out << fmt::format("wallet {}, refill level {}, hints {}, tower {}", books.wallet, books.refillLevel,
                              fmt::join(books.hints, ""), books.tower);
}

/// The tower that the game plays with, written as the save writes it.
std::string LiveTower(ShopRig& game) {
    BlockDataStorage::SerializableBlocksList tower;
    for (const auto& block : game.Blocks()) tower.list.push_back(block->blockData);
    return tower.ToJson();
}

/// Buys every step on offer, each at the price on the button, and returns the sum.
int BuyToTheEnd(ShopRig& game, const UpgradeButton& button, const Label& price) {
    int sum = 0;
    while (!button.maxLevelObjectEnable->IsActive()) {
        const std::string shown = price.text;
        const int paid = game.Buy(button);
        if (std::to_string(paid) != shown) {
            ADD_FAILURE() << "paid " << paid << " for a price of " << shown;
            // A refused purchase pays 0 and leaves the button short of its last step, so without
            // this the loop would never end.
            break;
        }
        sum += paid;
    }
    EXPECT_EQ(game.Buy(button), 0) << "sold a step beyond the last";
    return sum;
}

// Each entry of spent adds up what one block has cost: the block, its weapon and every upgrade.
// The same sum must turn up as the block's cost and come back in full when it is sold, so the
// wallet ends where it began.
TEST(Shop, SixBlocksAreBoughtArmedUpgradedReorderedSoldAndRestored) {
    const TempFolder folder;
    DriverOptions options = ShopRig::Owning(ShopRig::Fortune);
    options.saveFolder = folder.path;
    const auto describe = [](ShopRig& game) {
        std::vector<std::tuple<int, float, WeaponType, float>> blocks;
        for (const auto& block : game.Blocks()) {
            const BlockWeapon& weapon = *block->CurrentWeapon();
            blocks.emplace_back(block->blockData->cost, block->Health(), weapon.weaponData->weaponType,
                                weapon.CurrentAttackPower());
        }
        return std::pair(game.Wallet(), blocks);
    };

    std::optional<ShopRig> game(options);
    int evolutions = 0;
    game->Service<WeaponService>().OnWeaponEvolutionUpgraded.Attach(*game, [&] { ++evolutions; });
    std::vector<int> spent;
    for (int i = 0; i < 6; ++i) spent.push_back(game->Buy(game->The<AddBlockButton>()));
    ASSERT_EQ(game->Blocks().size(), 6u);
    // Six is the most a tower takes: the seventh tap must cost nothing.
    EXPECT_EQ(game->Buy(game->The<AddBlockButton>()), 0);

    int levelsGained = 0;
    for (int i = 0; i < 6; ++i) {
        const BlockCustomizationPanel& panel = game->Panel(i);
        const Block& block = *game->Blocks()[i];
        const float newHealth = block.Health();
        // Blocks 0 to 5 take weapon buttons 0, 1, 2, 0, 1, 2, so each weapon is bought twice. A
        // button's index is one less than the value of its WeaponType, hence the 1 + i % 3 below.
        spent[i] += game->Buy(*panel.buyWeaponsButtonsList[i % 3]);
        ASSERT_TRUE(block.CurrentWeapon());
        const float newPower = block.CurrentWeapon()->CurrentAttackPower();
        spent[i] += BuyToTheEnd(*game, *panel.upgradeBlockButton, *panel.upgradeBlockButton->priceText);
        spent[i] += BuyToTheEnd(*game, *panel.upgradeWeaponButton, *panel.upgradeWeaponButton->priceTexts[0]);

        const WeaponData& weapon = *block.CurrentWeapon()->weaponData;
        EXPECT_EQ(weapon.weaponType, static_cast<WeaponType>(1 + i % 3));
        EXPECT_GT(weapon.level, 0);
        EXPECT_EQ(weapon.stage, maxStagesCount - 1);
        EXPECT_GT(block.CurrentWeapon()->CurrentAttackPower(), newPower);
        EXPECT_GT(block.Health(), newHealth);
        levelsGained += weapon.level;
    }
    EXPECT_EQ(evolutions, levelsGained);
    EXPECT_EQ(Costs(*game), spent);

    game->Drag(0, game->At(*game->Blocks()[5]));
    // The bottom block is dropped on the top one and ends above it, so the costs a, b, c, d, e, f
    // become b, c, d, e, f, a.
    std::ranges::rotate(spent, spent.begin() + 1);
    EXPECT_EQ(Costs(*game), spent);
    ExpectSoundTower(*game);

    const int beforeSale = game->Wallet();
    game->Drag(2, game->At(game->The<SellArea>()));
    // The refund is in the wallet only after the coin has flown, so the sum is checked after the
    // rest.
    game->Rest();
    EXPECT_EQ(game->Wallet() - beforeSale, spent[2]);
    spent.erase(spent.begin() + 2);
    EXPECT_EQ(Costs(*game), spent);
    ExpectSoundTower(*game);
    EXPECT_TRUE(game->Find("AddBlockButton"));

    const auto left = describe(*game);
    // emplace destroys the running game before it builds the next. The new options carry no
    // prepareSave, so the second game starts from what the first left in the folder.
    game.emplace(DriverOptions{.saveFolder = folder.path});
    EXPECT_EQ(describe(*game), left);

    // HasFailure ends the loop if a sale does not go through; the tower would otherwise never
    // become empty.
    while (!game->Blocks().empty() && !HasFailure()) {
        const std::size_t count = game->Blocks().size();
        game->Drag(0, game->At(game->The<SellArea>()));
        game->Rest();
        EXPECT_EQ(game->Blocks().size(), count - 1);
    }
    EXPECT_EQ(game->Wallet(), ShopRig::Fortune);
    game.reset();
}

TEST(Shop, NoBlockShowsItsPanelOnceTheLevelHasStarted) {
    ShopRig game(ShopRig::Owning(ShopRig::Fortune, {first}));
    game.Buy(game.The<AddBlockButton>());
    ASSERT_EQ(game.Blocks().size(), 2u);
    // Without this the checks below would also pass for a panel that never shows.
    for (const int block : {0, 1}) ASSERT_TRUE(ShowsItsPanel(game, block)) << "block " << block;

    game.StartAttempt();
    // StartAttempt has already waited half a second, so the panels are looked at about 0.5, 1.5
    // and 2.5 seconds after the click.
    for (int second = 0; second < 3; ++second) {
        for (const int block : {0, 1})
            EXPECT_FALSE(ShowsItsPanel(game, block)) << "block " << block << ", " << second << " s in";
        game.Wait(ShopRig::Second);
    }
}

// Nothing else may save in between, or a purchase that forgets to would go unnoticed.
TEST(Shop, APurchaseIsOnDiskByTheEndOfTheFrameOfItsClick) {
    struct Offer {
        const ShopButton& button;
        const Label& price;
    };
    const auto block = [](ShopRig& game) {
        const auto& button = game.The<AddBlockButton>();
        return Offer{button, *button.priceText};
    };
    const auto blockUpgrade = [](ShopRig& game) {
        const UpgradeBlockButton& button = *game.Panel(0).upgradeBlockButton;
        return Offer{button, *button.priceText};
    };
    const auto weapon = [](ShopRig& game) {
        const BuyWeaponButton& button = *game.Panel(0).buyWeaponsButtonsList.at(1);
        return Offer{button, *button.priceText};
    };
    const auto weaponUpgrade = [](ShopRig& game) {
        const UpgradeWeaponButton& button = *game.Panel(0).upgradeWeaponButton;
        return Offer{button, *button.priceTexts.at(0)};
    };
    const auto energySpeed = [](ShopRig& game) {
        const auto& button = game.The<UpgradeEnergySpeedButton>();
        return Offer{button, *button.priceText};
    };
    const struct {
        const char* kind;
        std::vector<WeaponType> tower;
        std::function<Offer(ShopRig&)> offer;
        bool isEvolution;       // the weapon is first brought to its last stage before one
        int refillLevels;       // that it adds
        std::string_view hint;  // the flag that it sets
    } purchases[] = {
        {"block", {}, block, false, 0, PlayerKeys::IsBuyBlockClicked},
        {"block upgrade", {first}, blockUpgrade, false, 0, {}},
        {"weapon", {none}, weapon, false, 0, PlayerKeys::IsBuyWeaponClicked},
        {"weapon upgrade", {first}, weaponUpgrade, false, 0, {}},
        {"weapon evolution", {first}, weaponUpgrade, true, 0, {}},
        {"energy speed", {}, energySpeed, false, 1, PlayerKeys::IsUpgradeEnergyClicked},
    };
    for (const auto& purchase : purchases) {
        SCOPED_TRACE(purchase.kind);
        const TempFolder folder;
        DriverOptions options = ShopRig::Owning(ShopRig::Fortune, purchase.tower);
        options.saveFolder = folder.path;
        ShopRig game(options);
        if (purchase.isEvolution) {
            // The offer is looked up afresh on each pass. After maxStagesCount - 1 steps the
            // weapon stands at its last stage, and the purchase tested below takes it to level 1.
            for (int stage = 0; stage < maxStagesCount - 1; ++stage) game.Buy(purchase.offer(game).button);
        }
        const Offer offer = purchase.offer(game);
        const int price = std::stoi(offer.price.text);
        const ShopRecord before = ShopRecord::Of(game.Save());

        // Tap and not Buy: Buy goes on to wait half a second, in which some other save could hide
        // a missing one.
        game.Tap(game.At(offer.button));
        const SaveOnDisk disk(folder.path);
        const ShopRecord after = ShopRecord::Of(*disk);
        EXPECT_EQ(after, ShopRecord::Of(game.Save())) << "the store has not written all that it holds";
        EXPECT_EQ(after.wallet, before.wallet - price);
        EXPECT_EQ(after.refillLevel, before.refillLevel + purchase.refillLevels);
        EXPECT_EQ(after.tower, LiveTower(game));
        // Only the energy speed has refillLevels above 0, and it alone leaves the tower's text as
        // it was.
        EXPECT_EQ(after.tower != before.tower, purchase.refillLevels == 0) << "whether the tower changed";
        if (!purchase.hint.empty()) {
            EXPECT_EQ((*disk).GetInt(purchase.hint), 1);
        }
        const BlockWeapon* armed = game.Blocks().empty() ? nullptr : game.Blocks()[0]->CurrentWeapon();
        EXPECT_EQ(armed && armed->weaponData->level == 1, purchase.isEvolution) << "whether the weapon evolved";
    }
}

TEST(Shop, AButtonOneCoinShortIsGreyAndSellsNothing) {
    // Block 0 is armed and block 1 is not, so that upgrades and a first weapon are on offer at
    // once.
    ShopRig game(ShopRig::Owning(0, {first, none}));
    const auto& add = game.The<AddBlockButton>();
    const auto& armour = *game.Panel(0).upgradeBlockButton;
    const auto& upgrade = *game.Panel(0).upgradeWeaponButton;
    const auto& weapon = *game.Panel(1).buyWeaponsButtonsList[2];
    const std::pair<const BaseButton&, int> offers[] = {{armour, armour.currentPrice},
                                                        {upgrade, upgrade.currentPrice},
                                                        {weapon, weapon.price},
                                                        {add, add.currentPrice}};
    for (const auto& [button, price] : offers) {
        SCOPED_TRACE(button.Owner().Name());
        game.SetWallet(price - 1);
        EXPECT_TRUE(button.offStateObjects.at(0)->IsActive());
        EXPECT_EQ(game.Buy(button), 0);
        game.SetWallet(price);
        EXPECT_FALSE(button.offStateObjects.at(0)->IsActive());
        EXPECT_EQ(game.Buy(button), price);
    }
}

TEST(Shop, WithSixBlocksEveryButtonIsOnScreenApartAndAPressOnOnePicksNoBlock) {
    ShopRig game(ShopRig::Owning(ShopRig::Fortune, {first, none, second, none, third, none}));
    std::vector<Bounds> taken;
    for (const auto& block : game.Blocks()) {
        // A block's bounds are in world units and a button's in pixels, so the size is scaled
        // before the two are compared.
        taken.push_back({game.At(*block), block->Bounds().size * static_cast<float>(Screen::PixelsPerUnit)});
    }
    const std::string saved = game.SavedTower();
    const std::vector<ShopButton*> buttons = game.GetScene().FindAll<ShopButton>();
    // Six block upgrades, three upgrades for the armed blocks, three weapons for each of the three
    // unarmed ones and the energy speed: 19. A full tower has no button to add a block.
    EXPECT_EQ(buttons.size(), 6u + 3u + 3u * 3u + 1u);  // the energy speed is the one

    for (const ShopButton* button : buttons) {
        const Bounds box{game.At(*button), button->Owner().Require<UiRect>().size};
        SCOPED_TRACE(fmt::format("{} at {}, {}", button->Owner().Name(), box.center.x, box.center.y));
        EXPECT_GE(box.size.y, 100.f);
        EXPECT_TRUE(box.Min().x >= 0.f && box.Min().y >= 0.f);
        EXPECT_TRUE(box.Max().x <= Screen::Width && box.Max().y <= Screen::Height);
        for (const Bounds& other : taken) {
            // Distance of the centres less both half sizes, on each axis. Centres 100 apart with
            // half widths of 30 and 40 leave a gap of 30. One positive axis is enough to keep two
            // boxes apart.
            const Vec2 gap = glm::abs(box.center - other.center) - box.Extents() - other.Extents();
            EXPECT_TRUE(gap.x > 0.f || gap.y > 0.f) << "overlaps " << other.center.x << ", " << other.center.y;
        }
        taken.push_back(box);

        for (const float side : {-1.f, 1.f}) {
            // Two pixels inside the left and then the right edge, where a neighbour that reached
            // too far would take the press.
            game.Press(box.center + Vec2(side * (box.Extents().x - 2.f), 0.f));
            EXPECT_LT(button->Owner().LocalScale().x, 1.f) << "something else took the press";
            game.Wait(3);
            EXPECT_FALSE(game.Find("PickFrame"));
            game.Move({10.f, 1300.f});  // off it, onto nothing, so that it does not click
            game.Release();
        }
    }
    EXPECT_EQ(game.SavedTower(), saved);
}

TEST(Shop, APressThatSlidesFromAButtonOntoABlockPicksItAndNeverClicks) {
    ShopRig game(ShopRig::Owning(ShopRig::Fortune, {first, second, third}));
    const AddBlockButton& button = game.The<AddBlockButton>();
    const int wallet = game.Wallet();
    game.Press(game.At(button));
    game.Wait(3);
    EXPECT_FALSE(game.Find("PickFrame"));
    // Once the pointer slides off the button onto a block, the press passes to that block and the
    // button returns to full size.
    game.Move(game.At(*game.Blocks()[1]));
    EXPECT_TRUE(game.Find("PickFrame"));
    EXPECT_EQ(button.Owner().LocalScale().x, 1.f) << "the button still holds the press";

    game.Move(game.At(button));
    game.Release();
    game.Rest();
    EXPECT_EQ(game.Wallet(), wallet);
    EXPECT_EQ(game.Blocks().size(), 3u);
    ExpectSoundTower(game);
}

TEST(Shop, ACoinThatLandsAfterTheStartDoesNotPutBlocksOnSale) {
    ShopRig game(ShopRig::Owning(ShopRig::Fortune, {none, none, none}));
    // The spot is kept while the button is on screen, because the taps below aim at the place,
    // whether or not the button is there.
    const Vec2 addBlock = game.At(game.The<AddBlockButton>());
    game.Drag(2, game.At(game.The<SellArea>()));
    game.Click("StartButton");
    ASSERT_EQ(game.Wallet(), ShopRig::Fortune) << "the refund should still be in the air";
    ASSERT_TRUE(game.Until([&] { return game.Wallet() > ShopRig::Fortune; }, 300));
    const int wallet = game.Wallet();

    game.Tap(addBlock);
    // Leaves one block of two, so the tower has room and the wallet has coins; the tap must still
    // add nothing.
    game.Blocks()[0]->ForceKill();
    ASSERT_TRUE(game.Until([&] { return game.Blocks().size() == 1; }, 120));
    game.Tap(addBlock);
    EXPECT_EQ(game.Blocks().size(), 1u);
    EXPECT_EQ(game.Wallet(), wallet);

    game.Click("RestartButton");
    game.Rest();
    game.Tap(addBlock);
    // The restart brings back the killed block, and the same tap now buys a third, which shows
    // that the spot was the right one.
    EXPECT_EQ(game.Blocks().size(), 3u);
}

TEST(Shop, TheBlockPriceFollowsTheTowerAfterASaleAndAfterAWin) {
    ShopRig game(ShopRig::Owning(ShopRig::Fortune));
    const auto& add = game.The<AddBlockButton>();
    const int firstPrice = game.Buy(add);
    const int secondPrice = game.Buy(add);

    game.Drag(1, game.At(game.The<SellArea>()));
    const int wallet = game.Wallet();
    ASSERT_EQ(wallet, ShopRig::Fortune - firstPrice - secondPrice) << "the refund should still be in the air";
    // One block is left, so the price is again that of the second.
    EXPECT_EQ(add.priceText->text, std::to_string(secondPrice));
    game.Tap(game.At(add));
    EXPECT_EQ(wallet - game.Wallet(), secondPrice);
    EXPECT_EQ(Costs(game), (std::vector{firstPrice, secondPrice}));

    game.Rest();
    game.WinLevel();
    EXPECT_EQ(add.priceText->text, std::to_string(firstPrice));
}

TEST(Shop, TheRefundStaysOnTopOfABlockHeldOverTheBin) {
    ShopRig game(ShopRig::Owning(0, {second}));
    const SellArea& bin = game.The<SellArea>();
    const Node& coin = *bin.priceText->Owner().Find("Coin");
    game.Carry(0, game.At(bin) + Vec2(10.f, 60.f));  // the block's middle over the refund
    const Block& held = *game.Blocks()[0];
    // Unless the block is over the bin, its price is shown, and it covers both label and coin, the
    // check of the painting would prove nothing.
    ASSERT_TRUE(bin.IsOverlapped(held.Bounds()));
    ASSERT_EQ(bin.priceText->text, std::to_string(held.blockData->cost));
    const Bounds covered{game.At(held), held.Bounds().size * static_cast<float>(Screen::PixelsPerUnit)};
    ASSERT_TRUE(covered.Contains(game.At(*bin.priceText)) && covered.Contains(game.CenterOf(coin)));

    Atlas atlas(game.GetScene().Systems().content.Sprites(), 0.1f);
    ScenePainter painter(atlas);
    const std::span<const Quad> quads = painter.Paint(game.GetScene());
    const Quad* top = nullptr;
    // Later quads are painted over earlier ones, so the last whose box contains the coin's centre
    // is the one on top.
    for (const Quad& quad : quads) {
        Vec2 low(INFINITY), high(-INFINITY);
        for (const Vertex& corner : quad) low = glm::min(low, corner.position), high = glm::max(high, corner.position);
        if (Bounds{(low + high) * 0.5f, high - low}.Contains(game.CenterOf(coin))) top = &quad;
    }
    ASSERT_TRUE(top);
    // The quad is matched to the coin by its texture corner, which must be the top left of the
    // coin's sprite in the atlas.
    EXPECT_TRUE((*top)[0].uv == atlas.Region(*coin.Require<Image>().sprite).topLeft) << "something covers the refund";
    game.Release();
}

TEST(Shop, ADragThatTheLevelInterruptsEndsAsADropWithoutASale) {
    for (const auto interrupt : {&LevelService::StartLevel, &LevelService::RestartLevel}) {
        ShopRig game(ShopRig::Owning(0, {first, second, third}));
        const std::vector<int> costs = Costs(game);
        game.Carry(2, game.At(game.The<SellArea>()));
        (game.Service<LevelService>().*interrupt)();
        game.Release();
        game.Wait(5);
        // The held block goes in at the bottom: costs 100, 101, 102 become 102, 100, 101.
        const std::vector moved{costs[2], costs[0], costs[1]};
        EXPECT_EQ(Costs(game), moved);
        ExpectSoundTower(game);

        // A second restart, and time for a refund to land, show that the order lasts and no coins
        // come.
        game.Service<LevelService>().RestartLevel();
        game.Rest();
        EXPECT_EQ(Costs(game), moved);
        EXPECT_EQ(game.Blocks()[0]->CurrentWeapon()->weaponData->weaponType, third);
        EXPECT_EQ(game.Wallet(), 0);
        EXPECT_FALSE(game.Find("PickFrame"));
    }
}

}  // namespace
}  // namespace stackwagon
