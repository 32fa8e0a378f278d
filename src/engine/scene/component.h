#pragma once

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace stackwagon {

class Fields;
class Node;
class PhysicsWorld;
class Scene;
class Tweener;

/// What a running component means to the picture. Asking is many times cheaper than a cast per component and frame.
/// One that has a role keeps having one.
enum class DrawRole { None, Drawable, SortingGroup, ShowsSubtree, HidesSubtree };

/// A piece of behaviour on a node.
///
/// Its life: `Describe` reads its authored fields; a public `Construct(Service&...)`, if it has one, receives its
/// services (a base class's first); `OnCreate` runs once its node is active; then the other callbacks while it is
/// enabled and its node is active. The constructor and `Describe` must not reach for the scene: they also run when
/// content is checked.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Declares the authored fields. An override calls its base class's first.
    virtual void Describe(Fields&) {}

    Node& Owner() const { return *_owner; }
    Scene& GetScene() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an active node.
    bool IsRunning() const { return _running; }

    /// Runs the routine up to its first wait; not at all on an inactive node. Deactivating the node stops it.
    void Start(Routine routine);
    void StopRoutines();

    virtual DrawRole RoleInDrawing() const { return DrawRole::None; }

protected:
    GameClock& Clock() const;
    RandomSource& Random() const;
    Tweener& Tweens() const;
    PhysicsWorld& Physics() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// At the start of the first tick in which it is running, before any physics step or frame callback.
    virtual void OnFirstFrame() {}
    virtual void OnDestroy() {}

    /// Asks for the two callbacks below, which must leave the hierarchy alone.
    void WatchNode();
    /// The node's world transform went stale. Not called again until somebody has read it.
    virtual void OnNodeMoved() {}
    /// The node has another layer, or it or an ancestor another parent.
    virtual void OnNodeRelinked() {}

private:
    friend class Node;
    friend class Scene;

    enum Phase : std::uint8_t { PhysicsStepPhase, FramePhase, AnimatePhase, LateFramePhase, PhaseCount };

    // A component that does not override one of these drops out of that phase's list at its first call.
    virtual void OnPhysicsStep() { LeavePhase(PhysicsStepPhase); }
    virtual void OnFrame() { LeavePhase(FramePhase); }
    virtual void OnAnimate() { LeavePhase(AnimatePhase); }      // after routines and tweens
    virtual void OnLateFrame() { LeavePhase(LateFramePhase); }  // after animation: constraints and layout

    void LeavePhase(Phase phase) { _leftPhases |= 1u << phase; }
    void CreateIfDue();
    void UpdateRunning();

    Node* _owner = nullptr;
    std::uint8_t _leftPhases = 0;  // a bit per phase
    std::uint8_t _listedPhases = 0;
    bool _enabled = true;
    bool _injected = false;
    bool _created = false;
    bool _running = false;
    bool _hadFirstFrame = false;
    bool _hasRoutines = false;
    bool _destroyed = false;
};

}  // namespace stackwagon
