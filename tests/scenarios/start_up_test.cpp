/*
 * Checks how the game comes up: the order in which its services are created and initialised, and
 * how the loading logo gives way to the shop. The first test reads the container's history after a
 * normal boot; the second holds back the fake SDK and follows the logo until the shop takes taps.
 */
#include <gtest/gtest.h>

#include "frame/audio_service.h"
#include "frame/camera_service.h"
#include "frame/game_loop.h"
#include "frame/general_progress_service.h"
#include "frame/loading_scene_ui.h"
#include "frame/shake_camera_service.h"
#include "frame/ui_framework/ui_service.h"
#include "gameplay/boosters/booster_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/boosters/special_booster_services.h"
#include "gameplay/buffs/buff_service.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "scenarios/screens_rig.h"
#include "sdk_bridge/analytics_service.h"
#include "sdk_bridge/mevora_service.h"

namespace stackwagon {

namespace {

template <class... Services>
std::vector<std::string> NamesOf() {
    return {typeid(Services).name()...};
}

TEST(StartUp, CreatesEveryServiceAndOnlyThenInitialisesThemInOrder) {
    ScreensRig game;
    std::vector<std::string> initialised;
    for (const auto& [kind, service] : game.GetScene().Services().History()) {
        if (kind == Container::Step::Initialized) {
            initialised.push_back(service.name());
        } else {
            // A creation found after the first initialisation means a service was missing when
            // others could already ask for it.
            EXPECT_TRUE(initialised.empty()) << service.name() << " was created late";
        }
    }
    EXPECT_EQ(initialised,
              (NamesOf<AnalyticsService, MevoraService, CameraService, LevelProgressService, ResourceSpawnService,
                       UIService, BuffService, BoosterService, BlockBoosterService, AttachWeaponBoosterService,
                       HealBoosterService, CameraFollowService, LevelController, EnemiesController, AudioService,
                       GeneralProgressService, ShakeCameraService, GameStarter>()));
}

TEST(StartUp, TheLogoWaitsForTheSdkAndCoversTheFirstLevelUntilItHasFaded) {
    FakeSdk sdk;
    sdk.initialized = false;
    // A plain Driver, as ScreensRig waits for the shop in its constructor and fails while the SDK
    // is held back.
    Driver game({.sdk = &sdk});
    game.Wait(2 * ScreensRig::Second);
    ASSERT_TRUE(game.Find("LoadingSceneUI"));
    EXPECT_FALSE(game.Find("StartButton"));

    sdk.initialized = true;
    ASSERT_TRUE(game.Until([&] { return game.Find("StartButton") != nullptr; }, 5));
    game.Wait(ScreensRig::Second / 2);
    ASSERT_TRUE(game.Find("LoadingSceneUI"));
    // This tap falls on the logo, so the phase must still come to Shop; the same tap starts the
    // level once the logo is gone.
    game.Tap("StartButton");
    ASSERT_TRUE(game.Until(Phase::Shop, ScreensRig::Second));
    EXPECT_FALSE(game.Find("LoadingSceneUI"));
    game.Tap("StartButton");
    EXPECT_EQ(game.CurrentPhase(), Phase::Playing);
}

}  // namespace

}  // namespace stackwagon
