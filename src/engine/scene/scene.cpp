/*
 * Owns the root nodes, the scene's service container and the lists of components to call in each
 * phase. Nodes enter through Place, and those from a blueprint go on through BringToLife. A
 * component that starts running joins the phase lists through Schedule, and DropIdle takes it out
 * again. Destruction is only queued until RemoveDestroyed, which clears the raw pointers from the
 * lists before it frees the nodes.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/container/container.h"
#include "engine/content/blueprint.h"
#include "engine/content/component_types.h"
#include "engine/content/content.h"

namespace stackwagon {
namespace {

std::vector<Component*> ComponentsOf(Node& root) {
    std::vector<Component*> all;
    root.Walk(Search::IncludeInactive, [&all](Node& node) {
        for (const auto& component : node.Components()) all.push_back(component.get());
    });
    return all;
}

bool IsWithin(const Node& node, const Node* within) {
    if (!within) return true;
    for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent()) {
        if (ancestor == within) return true;
    }
    return false;
}

}  // namespace

Scene::Scene(const SceneSystems& systems, Container& projectContainer)
    : _systems(systems), _projectContainer(projectContainer), _routines(systems.clock) {}

Scene::~Scene() {
    Unload(true);
}

Container& Scene::Services() const {
    return _container ? *_container : _projectContainer;
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    return Place(std::make_unique<Node>(this, std::move(name)), {parent});
}

Node& Scene::Instantiate(const Blueprint& blueprint, const Placement& placement) {
    // Placed first, so that OnCreate finds the final parent and position.
    Node& root = Place(blueprint.Build(this), placement);
    BringToLife(root);
    return root;
}

Node& Scene::Place(std::unique_ptr<Node> node, const Placement& placement) {
    Node& placed = placement.parent ? placement.parent->Adopt(std::move(node)) : *_roots.emplace_back(std::move(node));
    // World values, so they are set after the node has its parent.
    if (placement.position) placed.SetPosition(*placement.position);
    if (placement.rotation) placed.SetRotation(*placement.rotation);
    placed.UpdateActive();
    return placed;
}

// Each step covers the whole subtree before the next begins: all components have their services
// before the first OnCreate, and creation is through before enabling starts. Components on
// inactive nodes are injected now and created once their node is active.
void Scene::BringToLife(Node& root) {
    const std::vector<Component*> components = ComponentsOf(root);
    for (Component* component : components) {
        for (const auto inject : _systems.content.Types().TypeOf(*component)->injectors) inject(*component, Services());
    }
    for (Component* component : components) component->_injected = true;
    for (Component* component : components) component->CreateIfDue();
    for (Component* component : components) component->UpdateRunning();
}

void Scene::LoadIfPending() {
    if (!_pendingLoad) return;
    // Taken out first, so a load asked for during this one stays pending for the next call.
    const std::string name = *std::exchange(_pendingLoad, std::nullopt);
    // Read before anything is torn down: if this throws, the old scene still stands.
    const Blueprint& blueprint = _systems.content.LoadBlueprint("scenes/" + name + ".json");

    Unload(false);
    _loadTime = _systems.clock.Time();
    _container = std::make_unique<Container>(&_projectContainer);

    Node& root = Place(blueprint.Build(this), {});
    // Bindings have to be there before CreateAll and the injection. Installers on inactive nodes
    // below the root are not asked.
    for (Installer* installer : root.GetAllInChildren<Installer>()) installer->InstallBindings(*_container);
    _container->CreateAll();
    BringToLife(root);
    _container->InitializeAll();
}

void Scene::Unload(bool keptNodesToo) {
    _routines.Stop(*this);
    for (const auto& root : _roots) {
        if (keptNodesToo || !root->_kept) root->Destroy();
    }
    RemoveDestroyed();
    // Goes last, as OnDestroy may still use its services.
    _container.reset();
}

void Scene::Schedule(Component& component) {
    if (!component._hadFirstFrame) _awaitingFirstFrame.push_back(&component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        // With phase 0 left and phase 1 listed the mask is 0b0011, so only phases 2 and 3 are
        // joined. A phase once left is not joined again.
        if ((component._leftPhases | component._listedPhases) & 1u << phase) continue;
        component._listedPhases |= 1u << phase;
        _phases[phase].push_back(&component);
    }
}

// The lists below are walked by index, because callbacks add to them.

Node* Scene::Foreground() const {
    Node* foreground = _foreground.Get();
    return foreground && foreground->IsActive() ? foreground : nullptr;
}

void Scene::RunForeground(const Node& foreground) {
    RunFirstFrames(&foreground);
    Run(Component::FramePhase, &Component::OnFrame, &foreground);
    Run(Component::AnimatePhase, &Component::OnAnimate, &foreground);
    Run(Component::LateFramePhase, &Component::OnLateFrame, &foreground);
}

// A component that has stopped running is dropped here and comes back through Schedule. One
// switched off and on can be listed twice, so the flag is tested at each entry.
void Scene::RunFirstFrames(const Node* within) {
    std::vector<Component*> outside;  // they wait until the whole scene runs again
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component& component = *_awaitingFirstFrame[i];
        if (!IsWithin(component.Owner(), within)) {
            outside.push_back(&component);
        } else if (component._running && !std::exchange(component._hadFirstFrame, true)) {
            component.OnFirstFrame();
        }
    }
    _awaitingFirstFrame.clear();
    _awaitingFirstFrame.insert(_awaitingFirstFrame.end(), outside.begin(), outside.end());
}

void Scene::Run(Component::Phase phase, void (Component::*callback)(), const Node* within) {
    // What appeared during this tick is posed and laid out before it is first drawn, but does not act yet.
    const bool forNewcomersToo = phase >= Component::AnimatePhase;
    const std::vector<Component*>& list = _phases[phase];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (component._running && (component._hadFirstFrame || forNewcomersToo) &&
            IsWithin(component.Owner(), within)) {
            (component.*callback)();
        }
    }
    DropIdle(phase);
}

void Scene::DropIdle(Component::Phase phase) {
    const unsigned bit = 1u << phase;
    std::erase_if(_phases[phase], [bit](Component* component) {
        if (component->_running && !(component->_leftPhases & bit)) return false;
        // Lets Schedule list it again after a stop. A phase it has left stays closed through
        // _leftPhases.
        component->_listedPhases &= ~bit;
        return true;
    });
}

void Scene::RemoveDestroyed() {
    std::erase_if(_timedRemovals, [this](const TimedRemoval& removal) {
        // Not due yet, but forgotten if its node is already gone.
        if (removal.time > _systems.clock.Time()) return !removal.node;
        _removals.push_back(removal.node);
        return true;
    });
    if (_removals.empty()) return;

    // Every callback runs while all the doomed nodes can still be read; only then is anything freed.
    for (std::size_t i = 0; i < _removals.size(); ++i) {
        // Callbacks can queue more nodes, which this loop still reaches.
        if (Node* node = _removals[i].Get()) Retire(*node);
    }
    // Retired components no longer run, so this and the next line take their pointers out before
    // the nodes are freed.
    std::erase_if(_awaitingFirstFrame, [](const Component* component) { return !component->_running; });
    for (int phase = 0; phase < Component::PhaseCount; ++phase) DropIdle(static_cast<Component::Phase>(phase));
    for (const Ref<Node>& node : std::exchange(_removals, {})) {
        // Dropping the result frees the subtree. A node queued twice, or below one already freed,
        // has an empty Ref by now.
        if (node) node->Detach();
    }
}

void Scene::Retire(Node& root) {
    // Set first, so that an OnDisable cannot activate the node again.
    root._doomed = true;
    root.SetActive(false);
    for (Component* component : ComponentsOf(root)) {
        // Runs once even if a node and its parent are both queued, and not for a component that
        // was never created.
        if (component->_created && !std::exchange(component->_destroyed, true)) component->OnDestroy();
    }
}

}  // namespace stackwagon
