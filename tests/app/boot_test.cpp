/*
 * Boots the real Game on a headless platform with a fake SDK and checks what happens up to and
 * after the first level load. A tiny boot scene shows the logo, and a stub game scene holds just
 * the game loop. Each test builds its own BootRig; those that need time to pass call Tick, and the
 * load counter tells whether a level was loaded. The last test never ticks and installs the real
 * game scene services into a second container instead.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "app/game_scene_installer.h"
#include "app/types/game_types.h"
#include "data/buff_config.h"
#include "data/level_config.h"
#include "data/ui_holder.h"
#include "engine/content/content.h"
#include "engine/platform/settings_store.h"
#include "frame/debug_service.h"
#include "frame/game_loop.h"
#include "frame/level_service.h"
#include "frame/loading_scene_ui.h"
#include "frame/warm_up_controller.h"
#include "playtest/driver/headless_platform.h"
#include "support/fake_sdk.h"

namespace stackwagon {

namespace {

/// Stands in for the whole game: it starts the game loop and nothing else.
class LoopInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<GameStarter>(); }
};

const ContentFiles Files{
    {"scenes/Boot.json", R"({"name": "Boot", "children": [{"name": "Logo", "components": {
        "CanvasGroup": {}, "LoadingSceneUI": {"hideDuration": 0.5, "_warmUpControllerPrefab": "templates/warm_up.json"}}}]})"},
    {"templates/warm_up.json", R"({"name": "WarmUp", "components": {"WarmUpController": {}}})"},
    {"scenes/Game.json", R"({"name": "GameScene", "components": {"LoopInstaller": {}}})"},
};

// Members are built from top to bottom. The game is given the content, settings, application,
// network and SDK, so these must stay declared before it.
struct BootRig {
    struct Types : ComponentTypes {
        Types() {
            AddEngineComponents(*this);
            AddFrameComponents(*this);
            Add<LoopInstaller>("LoopInstaller");
        }
    } types;
    Content content{Files, types};
    SettingsStore settings;
    HeadlessApplication application;
    SilentNetwork network;
    FakeSdk sdk;
    Game game{{content, settings, application, network}, {.isDebug = true, .applicationKey = "key"}, 1, &sdk};
    Scene& scene = game.GetEngine().GetScene();
    LevelService& levels = scene.Services().Resolve<LevelService>();
    Tracked listener;
    int loads = 0;

    BootRig() {
        levels.OnLevelLoaded.Attach(listener, [this] { ++loads; });
    }

    void Tick(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) game.GetEngine().Tick();
    }
};

TEST(Boot, StartsTheSdkFirstAndWaitsForItHoweverLongItTakes) {
    BootRig rig;
    EXPECT_EQ(rig.sdk.config.applicationKey, "key");
    EXPECT_TRUE(rig.scene.Services().Resolve<DebugService>().IsDebug());
    // Set before the first tick, so the loading screen finds the SDK unready for 300 ticks and may
    // not even create the warm-up controller.
    rig.sdk.initialized = false;
    rig.Tick(300);
    EXPECT_EQ(rig.loads, 0);
    ASSERT_TRUE(rig.scene.Find<LoadingSceneUI>());
    EXPECT_TRUE(rig.scene.Find<LoadingSceneUI>()->IsShown());
    EXPECT_FALSE(rig.scene.Find<WarmUpController>(Search::IncludeInactive));

    rig.sdk.initialized = true;
    rig.Tick(2);
    EXPECT_EQ(rig.loads, 1);
}

TEST(Boot, LoadsTheGameOnceAfterTheWarmUpAndFadesTheLogoOutOverIt) {
    BootRig rig;
    rig.Tick(4);
    EXPECT_EQ(rig.loads, 0);
    // The reference turns false when the logo is destroyed, which is how the end of the fade is
    // seen below.
    const Ref<LoadingSceneUI> logo = rig.scene.Find<LoadingSceneUI>();
    rig.Tick(12);
    EXPECT_EQ(rig.loads, 1);
    ASSERT_TRUE(logo);
    EXPECT_LT(logo->Owner().Require<CanvasGroup>().alpha, 1.f);

    rig.Tick(30);
    EXPECT_FALSE(logo);
    EXPECT_EQ(rig.loads, 1);
    EXPECT_EQ(rig.application.targetFrameRate, 60);
    EXPECT_FALSE(rig.application.multitouch);
}

TEST(GameLoop, ForwardsAPhysicsStepAndAFrameEachTickAndOnlyFramesInAPause) {
    BootRig rig;
    rig.Tick(20);
    std::string calls;
    rig.levels.FixedUpdateAction = [&calls] { calls += 'p'; };
    rig.levels.UpdateAction = [&calls] { calls += 'F'; };
    rig.Tick(2);
    rig.game.GetEngine().Clock().SetTimeScale(0.f);
    rig.Tick(2);
    // Two running ticks give pF each; with the time scale at 0 the other two give F alone.
    EXPECT_EQ(calls, "pFpFFF");
}

TEST(GameSceneInstaller, EveryServiceFindsItsCollaboratorsWithoutACycle) {
    BootRig rig;
    // The installer keeps bare pointers to these, so they are declared first and outlive it.
    const LevelSequence levels;
    const BuffConfigsList buffs;
    const XpConfigs experience;
    const UIHolder ui;
    GameSceneInstaller installer;
    installer.levelSequence = &levels;
    installer.buffConfigsList = &buffs;
    installer.xpConfigs = &experience;
    installer.uiHolder = &ui;

    Container services(&rig.scene.Services());
    installer.InstallBindings(services);
    // The services are created here, so a missing or circular dependency shows up as an exception.
    EXPECT_NO_THROW(services.CreateAll());
    EXPECT_EQ(rig.loads, 0) << "creating the services starts nothing";
}

}  // namespace

}  // namespace stackwagon
