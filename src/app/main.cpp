/*
 * Starts the program: `main` runs `Play`, which builds the platform's side, the content and the
 * game, then stays in the window loop until it ends. A standard exception from any of these steps
 * is logged and becomes a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <random>

#include "app/game.h"
#include "app/game_content.h"
#include "engine/core/log.h"
#include "engine/platform/display.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system_application.h"
#include "engine/platform/system_network.h"
#include "engine/platform/window_loop.h"

namespace stackwagon {
namespace {

// Locals are destroyed in reverse order, so the game goes before the content, settings,
// application and network it refers to.
void Play() {
    const std::optional<std::filesystem::path> saveFolder = DefaultSaveFolder("stackwagon");
    // Without a save folder the store is built with no path at all.
    SettingsStore settings = saveFolder ? SettingsStore(*saveFolder) : SettingsStore();

    GameContent content(ReadContentFolder(STACKWAGON_CONTENT_DIR));

    const BuildSettings buildSettings = ConfiguredBuildSettings();
    SystemApplication application(buildSettings.applicationId);
    SystemNetwork network;
    Display display(content.Get(), "Stackwagon");
    // A fresh seed for each start; no SDK is passed, so the offline one serves.
    Game game({content.Get(), settings, application, network}, buildSettings, std::random_device()());
    RunWindowLoop(game.GetEngine(), display, application);
}

}  // namespace
}  // namespace stackwagon

int main() {
    try {
        stackwagon::Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        stackwagon::LogError(error.what());
        return EXIT_FAILURE;
    }
}
