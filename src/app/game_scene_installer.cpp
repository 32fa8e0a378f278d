/*
 * Reads the four content references that the scene "Game" needs, checks them, and binds the
 * scene's services to the container. Content names this installer as a component, `Describe` fills
 * its pointers, and `InstallBindings` then hands them to the services that want them. The pointers
 * are borrowed from the content, so the content has to outlive what is bound here.
 */
#include "app/game_scene_installer.h"

#include "data/buff_config.h"
#include "data/level_config.h"
#include "engine/content/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/network.h"
#include "engine/platform/pointer.h"
#include "engine/platform/settings_store.h"
#include "frame/audio_service.h"
#include "frame/camera_service.h"
#include "frame/game_loop.h"
#include "frame/general_progress_service.h"
#include "frame/general_settings_service.h"
#include "frame/level_service.h"
#include "frame/pause_game_service.h"
#include "frame/restart_service.h"
#include "frame/shake_camera_service.h"
#include "frame/ui_framework/ui_service.h"
#include "gameplay/boosters/booster_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/boosters/special_booster_services.h"
#include "gameplay/buffs/buff_service.h"
#include "gameplay/buffs/xp_service.h"
#include "gameplay/coins/coin_flight_handler.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/enemies_controller.h"
#include "gameplay/enemies/enemy_factory.h"
#include "gameplay/levels/campaign_check.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_factory.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/presentation/enemies_damage_numbers_service.h"
#include "gameplay/tower/block_customization_service.h"
#include "gameplay/tower/player_attack_service.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/tower/tower_factory.h"
#include "gameplay/weapons/weapon_service.h"
#include "publisher/build_settings.h"
#include "publisher/publisher_sdk.h"
#include "screens/hud/move_button_service.h"
#include "screens/shop/tutorial_service.h"
#include "sdk_bridge/analytics_service.h"
#include "sdk_bridge/connection_checker.h"
#include "sdk_bridge/mevora_service.h"

namespace stackwagon {

// All four references are required, since `InstallBindings` passes them on or dereferences them
// without testing for null.
void GameSceneInstaller::Describe(Fields& fields) {
    fields.Required("levelSequence", levelSequence);
    fields.Required("buffConfigsList", buffConfigsList);
    fields.Required("xpConfigs", xpConfigs);
    fields.Required("uiHolder", uiHolder);
    // These two checks look inside the objects, so they have to follow the reads that set the
    // pointers. They judge whether the objects suit the game, which the presence of a field alone
    // does not show.
    CheckCampaign(fields, "levelSequence", *levelSequence);
    BlockCustomizationService::CheckTemplates(fields, "uiHolder", *uiHolder);
}

// The starter goes in after the whole list of services, so its turn to be initialised comes when
// theirs have passed.
void GameSceneInstaller::InstallBindings(Container& container) {
    IndependentOrder(container);
    StartGame(container);
}

// A new service belongs where its initialisation should fall, not simply at the end. For example,
// `GeneralCoinsService` stands before `CoinFlightHandler`; swapping the two lines would initialise
// them the other way round, and handlers that they add at that time would run in the other order
// too.
void GameSceneInstaller::IndependentOrder(Container& container) const {
    container.Bind<TutorialService>();
    container.Bind<AnalyticsService>();
    container.BindComponent<MevoraService>("MevoraService");
    container.Bind<ConnectionChecker>();
    container.Bind<CameraService>();
    container.Bind<PauseGameService>();
    container.BindComponent<RestartService>("RestartService");
    container.Bind<LevelProgressService>();
    container.Bind<ResourceSpawnService>();
    // The configuration goes in as an argument of the binding, as it does for the UI,
    // customization and buff services. The level sequence is instead bound as an instance of its
    // own further down.
    container.Bind<XpService>(xpConfigs);
    container.Bind<UIService>(uiHolder);
    container.Bind<BlockCustomizationService>(uiHolder);
    container.Bind<WeaponService>();
    container.Bind<BuffService>(buffConfigsList);
    container.Bind<BoosterService>();
    container.Bind<InLevelCoinsService>();
    container.Bind<GeneralCoinsService>();
    container.Bind<BlockBoosterService>();
    container.Bind<AttachWeaponBoosterService>();
    container.Bind<HealBoosterService>();
    container.Bind<CoinFlightHandler>();
    container.Bind<MoveButtonService>();
    container.Bind<TowerBlocksService>();
    container.Bind<PlayerAttackService>();
    container.Bind<TowerFactory>();
    container.Bind<CameraFollowService>();
    // Binds the content's own object through a reference, so the pointer must be set by now.
    container.BindInstance(*levelSequence);
    container.Bind<LevelController>();
    container.Bind<LevelFactory>();
    container.Bind<EnemiesController>();
    container.Bind<EnemyFactory>();
    container.Bind<AudioService>();
    container.Bind<GeneralSettingsService>();
    container.Bind<GeneralProgressService>();
    container.Bind<EnemiesDamageNumbersService>();
    container.Bind<ShakeCameraService>();
}

void GameSceneInstaller::StartGame(Container& container) const {
    container.Bind<GameStarter>();
}

}  // namespace stackwagon
