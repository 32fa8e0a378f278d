/*
 * Plays the game from outside, one frame at a time. `Wait` is the step that the rest builds on: it
 * ticks the engine and then brings the wall clock up to date, and each pointer call ends with it
 * so that the game gets a frame to see the input. The phase follows the level service's events.
 * Points are flipped on their way into the engine and back, so callers deal only in the driver's
 * own.
 */
#include "playtest/driver/driver.h"

#include <charconv>

#include "engine/physics/collider.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "frame/level_service.h"
#include "frame/loading_scene_ui.h"

namespace stackwagon {

namespace {

// Built on first use and then shared by the drivers that bring no content of their own.
std::shared_ptr<GameContent> SourceContent() {
    static const auto content = std::make_shared<GameContent>(SourceContentFolder());
    return content;
}

std::unique_ptr<SettingsStore> OpenSave(const DriverOptions& options) {
    auto save =
        options.saveFolder ? std::make_unique<SettingsStore>(*options.saveFolder) : std::make_unique<SettingsStore>();
    // Runs before the game is built, so that the game starts with the prepared save.
    if (options.prepareSave) options.prepareSave(*save);
    return save;
}

/// Between the driver's points and the engine's, which count from the bottom; it is its own inverse.
Vec2 FlipY(Vec2 point) {
    return {point.x, Screen::Height - point.y};
}

/// "Block#2" is ("Block", 2). Without a number after it, a "#" belongs to the name.
std::pair<std::string_view, std::size_t> SplitIndex(std::string_view name) {
    const std::size_t mark = name.rfind('#');
    if (mark == name.npos) return {name, 0};
    std::size_t index = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + mark + 1, end, index);
    // "Block#" and "Block#2a" end up here and stay whole, with index 0.
    if (error != std::errc() || stop != end) return {name, 0};
    return {name.substr(0, mark), index};
}

}  // namespace

std::filesystem::path SourceContentFolder() {
    return STACKWAGON_SOURCE_CONTENT;
}

// `_game` is built from the content, the settings and the application, so those members have to be
// declared before it.
Driver::Driver(const DriverOptions& options)
    : _content(options.content ? options.content : SourceContent()),
      _settings(OpenSave(options)),
      _wallClockStart(options.wallClockStart),
      _game({_content->Get(), *_settings, _application, options.network ? *options.network : _silentNetwork},
            options.build, options.seed, options.sdk),
      _beforeTick(options.beforeTick) {
    _application.identifier = options.build.applicationId;
    UpdateWallClock();
    FollowPhases();
}

Driver::~Driver() = default;

void Driver::FollowPhases() {
    LevelService& levels = Service<LevelService>();
    levels.OnLevelLoaded.Attach(*this, [this] {
        // Only a load that arrives during `Boot` looks for the loading screen; later ones leave
        // `_logo` alone.
        if (_levelPhase == Phase::Boot) _logo = GetScene().Find<LoadingSceneUI>();
        _levelPhase = Phase::Shop;
    });
    levels.OnLevelStarted.Attach(*this, [this] { _levelPhase = Phase::Playing; });
    levels.OnLevelWon.Attach(*this, [this] { _levelPhase = Phase::Won; });
    levels.OnLevelLost.Attach(*this, [this] { _levelPhase = Phase::Lost; });
}

// The first level may be loaded behind the logo. While `_logo` still holds, the shop is reported
// as `Boot`, since a player could not see it yet.
Phase Driver::CurrentPhase() const {
    return _logo && _levelPhase == Phase::Shop ? Phase::Boot : _levelPhase;
}

void Driver::UpdateWallClock() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, GameClock::TicksPerSecond>>;
    const Ticks played(GetEngine().Clock().Ticks());
    // Worked out from all the ticks so far, not added up frame by frame, so rounding does not pile
    // up. At 60 ticks a second, 90 ticks would put the clock 1.5 seconds past the start.
    _application.now = _wallClockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(played);
}

// Moves the start and not `now`, which the next tick would work out again and overwrite. The
// engine's own clock does not jump.
void Driver::SkipWallClock(std::chrono::seconds time) {
    _wallClockStart += time;
    UpdateWallClock();
}

void Driver::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (_beforeTick) _beforeTick();
        GetEngine().Tick();
        // Comes after the tick, so during a tick the game still sees the time at which the one
        // before ended.
        UpdateWallClock();
    }
}

bool Driver::Until(const std::function<bool()>& condition, int frames) {
    // The condition is tested before the first frame and again after the last: 2 frames allow 3
    // tests, and 0 frames still allow one.
    for (; !condition(); --frames) {
        if (frames <= 0) return false;
        Wait();
    }
    return true;
}

bool Driver::Until(Phase phase, int frames) {
    return Until([&] { return CurrentPhase() == phase; }, frames);
}

void Driver::Press(Vec2 point) {
    GetEngine().GetPointer().Press(FlipY(point));
    Wait();
}

void Driver::Move(Vec2 point) {
    GetEngine().GetPointer().Move(FlipY(point));
    Wait();
}

void Driver::Release() {
    GetEngine().GetPointer().Release();
    Wait();
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Release();
}

bool Driver::Tap(std::string_view name) {
    const Node* node = Find(name);
    if (node) Tap(CenterOf(*node));
    return node != nullptr;
}

Node* Driver::Find(std::string_view name) {
    const auto [stem, index] = SplitIndex(name);
    const ComponentType* type = _content->Get().Types().Find(stem);
    const auto isOfType = [type](const auto& component) { return type->matches(*component); };

    // A node may well be named after its component. Types go first, so that such a node counts once.
    std::vector<Node*> byType;
    std::vector<Node*> byName;
    for (const auto& root : GetScene().Roots()) {
        if (!root->IsActive()) continue;
        root->Walk(Search::ActiveOnly, [&, stem = stem](Node& node) {
            if (type && std::ranges::any_of(node.Components(), isOfType)) byType.push_back(&node);
            if (node.Name() == stem) byName.push_back(&node);
        });
    }
    const std::vector<Node*>& found = byType.empty() ? byName : byType;
    // The index counts from zero across all the active roots: "Block" is the first match and
    // "Block#2" the third. Past the last match the result is null.
    return index < found.size() ? found[index] : nullptr;
}

Vec2 Driver::CenterOf(const Node& node) {
    // The origin of a block or a unit is on its edge.
    if (const Collider* collider = node.Get<Collider>()) {
        // A collider lies in the world, so its centre goes through the main camera; other nodes
        // are placed by the UI system.
        return FlipY(Camera::Main(GetScene())->WorldToScreen(collider->WorldBounds().center));
    }
    return FlipY(GetScene().Systems().ui.ScreenPointOf(node));
}

Node* Driver::NodeAt(Vec2 point) {
    return GetScene().Systems().ui.HitTest(FlipY(point));
}

bool Driver::CanTap(const UiButton& button) {
    if (!button.IsInteractable()) return false;
    const Node* hit = NodeAt(CenterOf(button.Owner()));
    // The hit may land on a child of the button, so the button around it is compared. If something
    // else covers the centre, the comparison fails.
    return hit && hit->GetInParents<UiButton>() == &button;
}

Display& Driver::GetDisplay() {
    // Created on first use, so a run that takes no pictures does not set up a display.
    if (!_display) _display = std::make_unique<Display>(_content->Get(), glm::ivec2(Screen::Width, Screen::Height));
    return *_display;
}

void Driver::Shot(const std::filesystem::path& file) {
    GetDisplay().SavePng(GetScene(), file);
}

}  // namespace stackwagon
