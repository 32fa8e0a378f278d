/*
 * Registers the components of the screens: what is shown during a level, the shop, the popups and
 * the debug menu. `GameContent` builds its table through `AddAllComponents`, which calls
 * `AddScreenComponents` as its last list, and that in turn runs one helper for each area. The
 * helpers are local to this file and share nothing but the table they are given. Each entry pairs
 * a class with the string that content uses for it, so a class left out here is unknown to the
 * content of the screens.
 */
#include "app/types/game_types.h"
#include "engine/platform/application.h"
#include "engine/platform/settings_store.h"
#include "frame/camera_service.h"
#include "frame/debug_service.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "frame/restart_service.h"
#include "gameplay/boosters/booster_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/buffs/buff_service.h"
#include "gameplay/buffs/xp_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/enemies_controller.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/tower/player_attack_service.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/weapon_service.h"
#include "publisher/build_settings.h"
#include "publisher/publisher_sdk.h"
#include "screens/debug/debug_buttons.h"
#include "screens/debug/debug_ui.h"
#include "screens/debug/enemy_counters.h"
#include "screens/debug/slider_controller.h"
#include "screens/hud/coin_counters.h"
#include "screens/hud/final_curtain_ui.h"
#include "screens/hud/first_time_animation.h"
#include "screens/hud/flying_coins_holder_ui.h"
#include "screens/hud/level_buttons.h"
#include "screens/hud/level_completed_ui.h"
#include "screens/hud/level_number_ui.h"
#include "screens/hud/level_progress_ui.h"
#include "screens/hud/move_tower_button.h"
#include "screens/hud/player_attack_input_area.h"
#include "screens/hud/resource_counter_ui.h"
#include "screens/hud/xp_progress_ui.h"
#include "screens/popups/block_buff_ui.h"
#include "screens/popups/buff_slots_view.h"
#include "screens/popups/buffs_panel.h"
#include "screens/popups/coins_x2_pop_up.h"
#include "screens/popups/connection_ui.h"
#include "screens/popups/cooldown_timer.h"
#include "screens/popups/get_coins_reward_button.h"
#include "screens/popups/get_resource_reward_button.h"
#include "screens/popups/rate_us_popup.h"
#include "screens/popups/stars_bar.h"
#include "screens/popups/time_text.h"
#include "screens/shop/activate_booster_button.h"
#include "screens/shop/add_block_button.h"
#include "screens/shop/block_customization_panel.h"
#include "screens/shop/block_image_ui.h"
#include "screens/shop/blocks_drag_ui.h"
#include "screens/shop/boosters_panel_ui.h"
#include "screens/shop/buy_weapon_button.h"
#include "screens/shop/energy_upgrade_window.h"
#include "screens/shop/sell_area.h"
#include "screens/shop/tutorial_object.h"
#include "screens/shop/tutorial_service.h"
#include "screens/shop/upgrade_buttons.h"
#include "screens/shop/upgrade_energy_speed_button.h"
#include "sdk_bridge/connection_checker.h"
#include "sdk_bridge/mevora_service.h"

namespace stackwagon {

namespace {

// Components that are on view around the level itself, with counters, progress, start buttons and
// the input areas. A component belongs to one helper only, since the four write to the same table
// and a second entry would use its name twice.
void AddHud(ComponentTypes& types) {
    types.Add<GeneralCoinsCounterUI>("GeneralCoinsCounterUI");
    types.Add<InLevelCoinsCounter>("InLevelCoinsCounter");
    types.Add<ResourceCounterUI>("ResourceCounterUI");
    types.Add<XpProgressUI>("XpProgressUI");
    types.Add<StageProgressItemUI>("StageProgressItemUI");
    types.Add<LevelProgressUI>("LevelProgressUI");
    types.Add<LevelNumberUI>("LevelNumberUI");
    // The base gets its own name, next to the two start buttons that content can choose between.
    types.AddBase<BaseStartButton>("BaseStartButton");
    types.Add<StartButton>("StartButton");
    types.Add<StartLevelButton>("StartLevelButton");
    types.Add<RestartButton>("RestartButton");
    types.Add<LevelUI>("LevelUI");
    types.Add<FinalCurtainUI>("FinalCurtainUI");
    types.Add<LevelCompletedUI>("LevelCompletedUI");
    types.Add<FirstTimeAnimation>("FirstTimeAnimation");
    types.Add<FlyingCoinsHolderUI>("FlyingCoinsHolderUI");
    types.Add<PlayerAttackInputArea>("PlayerAttackInputArea");
    types.Add<MoveTowerButton>("MoveTowerButton");
}

// Components for building and upgrading the tower. The helper has two bases, `ShopButton` and
// `UpgradeButton`, and each is registered before the buttons listed after it.
void AddShop(ComponentTypes& types) {
    types.Add<TutorialObject>("TutorialObject");
    types.AddBase<ShopButton>("ShopButton");
    types.Add<BuyWeaponButton>("BuyWeaponButton");
    // Upgrading a block and upgrading a weapon are separate entries, so content has to name the
    // one it means; the base's name does not select either.
    types.AddBase<UpgradeButton>("UpgradeButton");
    types.Add<UpgradeBlockButton>("UpgradeBlockButton");
    types.Add<UpgradeWeaponButton>("UpgradeWeaponButton");
    types.Add<BlockCustomizationPanel>("BlockCustomizationPanel");
    types.Add<SellArea>("SellArea");
    types.Add<BlockImageUI>("BlockImageUI");
    types.Add<BlocksDragUI>("BlocksDragUI");
    types.Add<AddBlockButton>("AddBlockButton");
    types.Add<UpgradeEnergySpeedButton>("UpgradeEnergySpeedButton");
    types.Add<EnergyUpgradeWindow>("EnergyUpgradeWindow");
    types.Add<ActivateBoosterButton>("ActivateBoosterButton");
    types.Add<BoostersPanelUI>("BoostersPanelUI");
}

// Components of the windows that open over the game, together with the timers, stars and reward
// buttons used in them.
void AddPopups(ComponentTypes& types) {
    types.Add<TimeText>("TimeText");
    types.Add<CooldownTimer>("CooldownTimer");
    // One base and three rewards. `CollectX2RewardButton` is an entry of its own and not a setting
    // of `GetCoinsRewardButton`, so content switches between them by changing the component's
    // name.
    types.AddBase<RewardButton>("RewardButton");
    types.Add<GetCoinsRewardButton>("GetCoinsRewardButton");
    types.Add<GetResourceRewardButton>("GetResourceRewardButton");
    types.Add<CollectX2RewardButton>("CollectX2RewardButton");
    types.Add<CoinsX2PopUp>("CoinsX2PopUp");
    // The registered name leaves out the namespace, so content writes just `StarItem`. For the
    // same reason a `StarItem` from another namespace could not be registered under its plain
    // class name next to this one.
    types.Add<Zorvel_UI::Elements::StarItem>("StarItem");
    types.Add<Zorvel_UI::Elements::StarsBar>("StarsBar");
    types.Add<RateUsButton>("RateUsButton");
    types.Add<RateUsPopup>("RateUsPopup");
    types.Add<ConnectionUI>("ConnectionUI");
    types.Add<BuffChooseButton>("BuffChooseButton");
    types.Add<BuffsPanel>("BuffsPanel");
    types.Add<BlockBuffUI>("BlockBuffUI");
    types.Add<BuffSlot>("BuffSlot");
    types.Add<BuffSlotsView>("BuffSlotsView");
}

// The debug components are registered in every build: the helper receives only the table and never
// sees `isDebug`. Content that names them can therefore be read and checked in a release build as
// well, and whether the menu is shown has to be decided elsewhere.
void AddDebugMenu(ComponentTypes& types) {
    types.Add<SliderController>("SliderController");
    types.Add<HugeWaveDebugButton>("HugeWaveDebugButton");
    types.Add<ClearPrefsButton>("ClearPrefsButton");
    types.AddBase<EnemiesCounterUI>("EnemiesCounterUI");
    types.Add<EnemiesOnSceneCounterUI>("EnemiesOnSceneCounterUI");
    types.Add<EnemiesKilledCounterUI>("EnemiesKilledCounterUI");
    types.Add<DebugUI>("DebugUI");
}

}  // namespace

// The one function here that other files can call. The order of the helpers decides only the order
// in which entries reach the table, because no helper reads what another has added. A new area
// gets a helper of its own and a call here, without which its components stay unregistered.
void AddScreenComponents(ComponentTypes& types) {
    AddHud(types);
    AddShop(types);
    AddPopups(types);
    AddDebugMenu(types);
}

}  // namespace stackwagon
