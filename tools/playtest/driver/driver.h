#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/game.h"
#include "app/game_content.h"
#include "engine/platform/settings_store.h"
#include "playtest/driver/game_state.h"
#include "playtest/driver/headless_platform.h"

namespace stackwagon {

class Display;
class UiButton;

/// The content/ folder of the source tree that this was built from.
std::filesystem::path SourceContentFolder();

struct DriverOptions {
    std::uint64_t seed = 1;
    /// Holds save.db. Without one the run starts afresh and its save goes with it.
    std::optional<std::filesystem::path> saveFolder{};
    /// Writes to the save before the game boots.
    std::function<void(SettingsStore&)> prepareSave{};
    /// Called before every tick, so that someone outside can follow the run frame by frame.
    std::function<void()> beforeTick{};
    /// Without any, that of `SourceContentFolder`, read once for all drivers.
    std::shared_ptr<GameContent> content{};
    /// Not the configured ones, so that a run is the same in every build.
    BuildSettings build{.storeHost = "store.example", .applicationId = "org.example.stackwagon"};
    std::chrono::system_clock::time_point wallClockStart = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1};
    Network* network = nullptr;   // by default one that sends nothing
    PublisherSdk* sdk = nullptr;  // by default the offline stand-in
};

/// Plays the real game without a display, as fast as it runs. Its wall clock follows its ticks.
///
/// Points are pixels of the screen from its top left, as in a screenshot. A name is that of a component type or of a
/// node, with "#k" for the k-th active one from 0.
class Driver : public Tracked {
public:
    explicit Driver(const DriverOptions& options = {});
    ~Driver();

    void Wait(int frames = 1);
    /// Whether it came true within that many frames.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, int frames);
    [[nodiscard]] bool Until(Phase phase, int frames);

    // Each of these takes one frame, and a tap two.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    /// Taps its centre, visible or not. False, and no time passes, if there is none.
    bool Tap(std::string_view name);

    /// The active node of that name, or null.
    Node* Find(std::string_view name);
    Vec2 CenterOf(const Node& node);
    /// What would catch the pointer there, or null.
    Node* NodeAt(Vec2 point);
    /// Whether the button is enabled and nothing covers its centre.
    bool CanTap(const UiButton& button);

    /// Saves the screen as a PNG.
    void Shot(const std::filesystem::path& file);
    /// Opened at the first call. Only one driver at a time can have one.
    Display& GetDisplay();

    Phase CurrentPhase() const;
    GameState State() { return GameState::Read(GetScene(), CurrentPhase()); }

    /// Those of the scene "Game" exist from the first level's load on.
    template <class T>
    T& Service() {
        return GetScene().Services().Resolve<T>();
    }
    Engine& GetEngine() { return _game.GetEngine(); }
    Scene& GetScene() { return GetEngine().GetScene(); }
    SettingsStore& Save() { return *_settings; }
    const HeadlessApplication& App() const { return _application; }
    /// Moves the wall clock on while game time stands, as if the player had been away.
    void SkipWallClock(std::chrono::seconds time);

private:
    void FollowPhases();
    void UpdateWallClock();

    std::shared_ptr<GameContent> _content;
    std::unique_ptr<SettingsStore> _settings;
    std::chrono::system_clock::time_point _wallClockStart;
    HeadlessApplication _application;
    SilentNetwork _silentNetwork;
    Game _game;
    std::unique_ptr<Display> _display;
    std::function<void()> _beforeTick;
    Phase _levelPhase = Phase::Boot;
    Ref<Component> _logo;
};

}  // namespace stackwagon
