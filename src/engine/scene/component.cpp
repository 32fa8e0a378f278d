/*
 * Carries a component through creation, enabling and disabling, and leads it to the systems of its
 * scene.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace stackwagon {

Scene& Component::GetScene() const {
    return _owner->GetScene();
}
GameClock& Component::Clock() const {
    return GetScene().Systems().clock;
}
RandomSource& Component::Random() const {
    return GetScene().Systems().random;
}
Tweener& Component::Tweens() const {
    return GetScene().Systems().tweens;
}
PhysicsWorld& Component::Physics() const {
    return GetScene().Systems().physics;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::Start(Routine routine) {
    if (!_owner->IsActive()) return;
    // Set first, since the routine's first step may already call StopRoutines.
    _hasRoutines = true;
    GetScene()._routines.Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(_hasRoutines, false)) GetScene()._routines.Stop(*this);
}

void Component::WatchNode() {
    _owner->_watched = true;
}

// Called whenever one of the three conditions may have come true. The flag is set before OnCreate,
// so that runs once.
void Component::CreateIfDue() {
    if (_created || !_injected || !_owner->IsActive()) return;
    _created = true;
    OnCreate();
}

void Component::UpdateRunning() {
    // _created is asked first: before that there may be no node to ask.
    const bool running = _created && _enabled && _owner->IsActive();
    if (running == _running) return;
    // The new state is in place before the callback, which may call SetEnabled itself.
    _running = running;
    _owner->Revise();
    if (running) {
        GetScene().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace stackwagon
