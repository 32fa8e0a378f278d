#pragma once

#include <cstdint>
#include <memory>

#include "engine/container/container.h"
#include "engine/platform/pointer.h"

namespace stackwagon {

class ComponentTypes;
class SettingsStore;

/// Adds those of the engine's components that content may place, under their class names.
void AddEngineComponents(ComponentTypes& types);

/// The simulation: everything but the window. The same content, seed, settings and pointer input give the same run.
///
/// Its container, the project's, starts out with `Scene`, `Content`, `GameClock`, `RandomSource`, `Tweener`, `Pointer`
/// and `SettingsStore`; the application adds the rest before it loads the first scene.
class Engine {
public:
    Engine(Content& content, SettingsStore& settings, Mixer& mixer, std::uint64_t seed);
    ~Engine();

    /// One physics step and one frame; only a frame of the foreground while the scene is suspended.
    void Tick();

    Scene& GetScene() { return _scene; }
    Container& ProjectContainer() { return _container; }
    GameClock& Clock() { return _clock; }
    Pointer& GetPointer() { return _pointer; }

private:
    void TickSuspended(Node& foreground);

    SettingsStore& _settings;
    GameClock _clock;
    RandomSource _random;
    RandomSource _cosmeticRandom;
    Tweener _tweens;
    Pointer _pointer;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<UiSystem> _ui;
    Container _container;
    Scene _scene;
};

}  // namespace stackwagon
