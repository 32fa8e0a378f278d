/*
 * Builds saves for shop tests and works the shop with the pointer. Owning fills a save that the
 * game then boots from, and the constructor waits three seconds more once the shop is open. From
 * there a block or button is found by where it stands on screen, then pressed, carried or tapped
 * at that place.
 */
#include "scenarios/shop_rig.h"

#include "frame/player_keys.h"
#include "gameplay/tower/block_data_storage.h"
#include "screens/popups/coins_x2_pop_up.h"
#include "screens/shop/block_customization_panel.h"

namespace stackwagon {

DriverOptions ShopRig::Owning(int coins, std::vector<WeaponType> weapons) {
    return {.prepareSave = [coins, weapons = std::move(weapons)](SettingsStore& save) {
        BlockDataList blocks;
        for (const WeaponType weapon : weapons) {
            // The size before the push gives orders 0, 1, 2 and costs 100, 101, 102, so each block
            // can be told by its cost.
            const int order = static_cast<int>(blocks.size());
            blocks.push_back(std::make_shared<BlockData>(BlockData{.orderInTower = order, .cost = 100 + order}));
            blocks.back()->weaponData->weaponType = weapon;
        }
        BlockDataStorage(save).UpdatePrefs(blocks);
        save.SetInt(PlayerKeys::GeneralCoinsKey, coins);
        save.SetInt(PlayerKeys::RateUsShownPlayerKey, 1);
    }};
}

ShopRig::ShopRig(const DriverOptions& options) : ScreensRig(options) {
    Rest();
}

BlockCustomizationPanel& ShopRig::Panel(int block) {
    return *Blocks().at(block)->Owner().GetInChildren<BlockCustomizationPanel>(Search::IncludeInactive);
}

std::string ShopRig::SavedTower() {
    return Save().GetString(PlayerKeys::BlocksDataKey);
}

int ShopRig::Buy(const Component& button) {
    const int before = Wallet();
    Tap(At(button));
    Settle();
    return before - Wallet();
}

void ShopRig::Carry(int block, Vec2 to) {
    constexpr int Steps = 12;
    const Vec2 from = At(*Blocks().at(block));
    Press(from);
    // The cast keeps the division from being whole, which would hold the pointer at the start
    // until step 12.
    for (int step = 1; step <= Steps; ++step) Move(from + (to - from) * (static_cast<float>(step) / Steps));
}

void ShopRig::Drag(int block, Vec2 to) {
    Carry(block, to);
    Release();
}

void ShopRig::LoseAndCollect() {
    StartAttempt();
    ASSERT_TRUE(Until(Phase::Lost, 5 * 60 * 60));
    const CoinsX2PopUp& popUp = The<CoinsX2PopUp>();
    ASSERT_TRUE(Until([&] { return popUp.IsShown(); }, 600));
    Rest();
    Tap(At(*popUp.skipButton));
    ASSERT_TRUE(Until(Phase::Shop, 600));
    Rest();
}

}  // namespace stackwagon
