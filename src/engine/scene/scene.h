#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/node.h"
#include "engine/tween/tweener.h"

namespace stackwagon {

class Container;
class Content;
class Mixer;
class Pointer;
class UiSystem;

/// The parts of the engine that components reach through their scene.
struct SceneSystems {
    Content& content;
    GameClock& clock;
    RandomSource& random;
    RandomSource& cosmeticRandom;  // for what only shows, so that retouching an effect does not change a run
    Tweener& tweens;
    PhysicsWorld& physics;
    UiSystem& ui;
    Pointer& pointer;
    Mixer& mixer;
};

/// Where a new instance goes. What is not given stays as the template has it, relative to the parent.
struct Placement {
    Node* parent = nullptr;
    std::optional<Vec3> position{};   // world
    std::optional<float> rotation{};  // world, degrees
};

/// Everything that is on stage, and the callbacks that drive it. Loading a scene file replaces its nodes and services.
class Scene : public Tracked {
public:
    Scene(const SceneSystems& systems, Container& projectContainer);
    ~Scene();

    const SceneSystems& Systems() const { return _systems; }
    /// The loaded scene's container; the project's before the first load.
    Container& Services() const;
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }

    Node& CreateNode(std::string name, Node* parent = nullptr);

    /// Builds the template, calls every `Construct` in it and then runs its creation steps.
    template <class T>
    T& Instantiate(const Template<T>& source, const Placement& placement = {}) {
        return Template<T>::On(Instantiate(source.GetBlueprint(), placement));
    }

    /// Every `T` in the scene, in hierarchy order. This walks all nodes: not for every frame.
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (const auto& root : _roots) {
            if (search == Search::ActiveOnly && !root->IsActive()) continue;
            const std::vector<T*> found = root->GetAllInChildren<T>(search);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        const std::vector<T*> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }

    /// Starts a routine that belongs to no node. It ends when another scene is loaded.
    void Start(Routine routine) { _routines.Start(*this, std::move(routine)); }

    /// Has scenes/NAME.json replace the loaded scene at the start of the next tick.
    void Load(std::string name) { _pendingLoad = std::move(name); }
    /// Scaled seconds.
    double TimeSinceLoad() const { return _systems.clock.Time() - _loadTime; }

    /// Hands the screen to one node, as a phone does to an advert. Until that node is gone or inactive, a tick runs
    /// pointer events, which a foreground over the whole screen catches, and the first-frame, frame, animation and
    /// late steps of the components on and below that node, and nothing else. The rest of the scene stands still, to
    /// go on where it was, and so do physics, every routine and every tween, the foreground's own too, and the game's
    /// clocks, whose `Delta` stays as the last frame left it. A foreground therefore times itself by
    /// `GameClock::Uptime` in its own steps, and deactivates or destroys its node from one of them or from a pointer
    /// event: a routine or a fade of its that was to close it would wait for good, and the game with it.
    void Suspend(Node& foreground) { _foreground = foreground; }
    /// The node that has the screen, or null while the whole scene runs.
    Node* Foreground() const;

    // The steps of a tick, for `Engine`.

    void LoadIfPending();
    void RunFirstFrames(const Node* within = nullptr);
    void RunPhysicsStep() { Run(Component::PhysicsStepPhase, &Component::OnPhysicsStep); }
    void RunFrame() { Run(Component::FramePhase, &Component::OnFrame); }
    void RunRoutines() { _routines.Update(); }
    void RunAnimation() { Run(Component::AnimatePhase, &Component::OnAnimate); }
    void RunLateFrame() { Run(Component::LateFramePhase, &Component::OnLateFrame); }
    void RemoveDestroyed();
    /// A frame of the foreground's components alone: their first-frame, frame, animation and late steps.
    void RunForeground(const Node& foreground);

private:
    friend class Component;
    friend class Node;

    struct TimedRemoval {
        Ref<Node> node;
        double time;
    };

    Node& Instantiate(const Blueprint& blueprint, const Placement& placement);
    Node& Place(std::unique_ptr<Node> node, const Placement& placement);
    void BringToLife(Node& root);
    void Schedule(Component& component);
    void Run(Component::Phase phase, void (Component::*callback)(), const Node* within = nullptr);
    void DropIdle(Component::Phase phase);
    void Retire(Node& root);
    void Unload(bool keptNodesToo);

    SceneSystems _systems;
    Container& _projectContainer;
    std::unique_ptr<Container> _container;
    RoutineRunner _routines;
    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Component*> _awaitingFirstFrame;
    std::array<std::vector<Component*>, Component::PhaseCount> _phases;
    std::vector<Ref<Node>> _removals;
    std::vector<TimedRemoval> _timedRemovals;
    std::optional<std::string> _pendingLoad;
    double _loadTime = 0;
    Ref<Node> _foreground;
};

}  // namespace stackwagon
