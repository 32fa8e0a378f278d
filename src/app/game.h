#pragma once

#include <cstdint>

#include "engine/engine.h"
#include "engine/platform/sound.h"
#include "publisher/build_settings.h"

namespace stackwagon {

class Application;
class Network;
class PublisherSdk;

/// The settings that CMake was given for this build.
BuildSettings ConfiguredBuildSettings();

/// One run of Stackwagon, from the logo on, without a window. Whoever owns it ticks its engine and feeds its pointer.
class Game {
public:
    /// The platform's side of a run. All of it has to outlive the game.
    struct Host {
        Content& content;
        SettingsStore& settings;
        Application& application;
        Network& network;
    };

    /// The boot scene comes up in the first tick. Without an `sdk` the offline stand-in serves.
    Game(const Host& host, BuildSettings buildSettings, std::uint64_t seed, PublisherSdk* sdk = nullptr);

    Engine& GetEngine() { return _engine; }

private:
    const BuildSettings _buildSettings;
    Mixer _mixer;
    Engine _engine;
};

}  // namespace stackwagon
