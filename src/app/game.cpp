/*
 * Sets up one run: the constructor publishes the host's services, the build settings and the SDK
 * in the project container, adds the project's own bindings, creates and initialises them, and
 * asks for the boot scene.
 */
#include "app/game.h"

#include "app/project_installer.h"
#include "engine/platform/application.h"
#include "engine/platform/network.h"
#include "publisher/offline_sdk.h"
#include "sdk_bridge/mevora_app.h"

namespace stackwagon {

Game::Game(const Host& host, BuildSettings buildSettings, std::uint64_t seed, PublisherSdk* sdk)
    : _buildSettings(std::move(buildSettings)), _engine(host.content, host.settings, _mixer, seed) {
    // The engine is built with `_mixer`, so `_mixer` has to stay declared before `_engine`.
    Container& project = _engine.ProjectContainer();
    project.BindInstance(host.application);
    project.BindInstance(host.network);
    project.BindInstance(_buildSettings);
    if (!sdk) {
        project.Bind<OfflineSdk>();
        // Resolved at once, because the lines below dereference `sdk`.
        sdk = &project.Resolve<OfflineSdk>();
    }
    project.BindInstance(*sdk);
    MevoraApp::init(*sdk, _buildSettings);

    ProjectInstaller{.isDebug = _buildSettings.isDebug}.InstallBindings(project);
    project.CreateAll();
    project.InitializeAll();
    _engine.GetScene().Load("Boot");
}

}  // namespace stackwagon
