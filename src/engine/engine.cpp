/*
 * Registers the engine's component types, wires its services together and runs the game tick by
 * tick. The constructor hands the services to the scene and binds several of them in the
 * container. `Tick` then takes them through a fixed order: clock and pointer, loading, physics, UI
 * input, frame logic, tweens and animation, late frame, cleanup. While the scene has a foreground
 * node, a shorter tick runs only that node, with pointer input, cleanup and settings.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/component_types.h"
#include "engine/content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/effectors.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/sound.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace stackwagon {

void AddEngineComponents(ComponentTypes& types) {
    types.Add<Camera>("Camera");
    types.Add<SpriteRenderer>("SpriteRenderer");
    types.Add<SortingGroup>("SortingGroup");
    types.Add<ParticleSystem>("ParticleSystem");
    types.Add<Animator>("Animator");
    types.Add<ClipPlayer>("ClipPlayer");

    types.Add<Body>("Body");
    types.AddBase<Collider>("Collider");
    types.Add<BoxCollider>("BoxCollider");
    types.Add<CircleCollider>("CircleCollider");
    types.Add<AreaEffector>("AreaEffector");

    types.Add<Canvas>("Canvas");
    types.Add<PointerRaycaster>("PointerRaycaster");
    types.Add<CanvasGroup>("CanvasGroup");
    types.Add<UiRect>("UiRect");
    types.Add<UiRow>("UiRow");
    types.Add<Image>("Image");
    types.Add<Label>("Label");
    types.Add<UiButton>("UiButton");
    types.Add<Slider>("Slider");
}

// The physics world and the UI have to be constructed before the scene, which is given references
// to what they point at. The fork takes one draw from `_random`; after that, cosmetic draws leave
// its sequence alone.
Engine::Engine(Content& content, SettingsStore& settings, Mixer& mixer, std::uint64_t seed)
    : _settings(settings),
      _random(seed),
      _cosmeticRandom(_random.Fork()),
      _tweens(_clock, _random),
      _physics(std::make_unique<PhysicsWorld>(content.World())),
      _ui(std::make_unique<UiSystem>()),
      _scene({content, _clock, _random, _cosmeticRandom, _tweens, *_physics, *_ui, _pointer, mixer}, _container) {
    _container.BindInstance(_scene);
    _container.BindInstance(content);
    _container.BindInstance(_clock);
    _container.BindInstance(_random);
    _container.BindInstance(_tweens);
    _container.BindInstance(_pointer);
    _container.BindInstance(settings);
}

Engine::~Engine() = default;

void Engine::Tick() {
    // Asked once per tick, so a foreground that appears during a tick suspends the next one, not
    // the rest of this one.
    if (Node* foreground = _scene.Foreground()) return TickSuspended(*foreground);

    // Comes first, so that everything below sees this tick's `Delta`. At time scale 0 that is 0
    // and physics is skipped.
    _clock.Advance();
    _pointer.BeginTick();
    _scene.LoadIfPending();
    _scene.RunFirstFrames();
    if (_clock.Delta() > 0.f) {
        _scene.RunPhysicsStep();
        _physics->Step();
    }
    _ui->FollowCameras();
    _ui->Dispatch(_pointer);
    _scene.RunFrame();
    _scene.RunRoutines();
    _tweens.Update();
    _scene.RunAnimation();
    // Repeated because the frame, routines, tweens and animation have run since the first call.
    _ui->FollowCameras();
    _scene.RunLateFrame();
    // Waits until the scene's passes for this tick are over.
    _scene.RemoveDestroyed();
    _settings.Commit();
}

// The pointer still goes to the UI, where the foreground covers everything. The settings are committed as ever, for
// what the foreground did.
void Engine::TickSuspended(Node& foreground) {
    // Moves only `Ticks` and `Uptime`; the frame count and scaled time stand still.
    _clock.AdvanceSuspended();
    _pointer.BeginTick();
    _ui->Dispatch(_pointer);
    _scene.RunForeground(foreground);
    _scene.RemoveDestroyed();
    _settings.Commit();
}

}  // namespace stackwagon
