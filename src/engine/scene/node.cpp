/*
 * Keeps a tree of nodes and passes changes of activity, place and transform through it. World
 * transforms are worked out when read: the setters mark the subtree stale, and UpdateWorld brings
 * a node and its stale ancestors up to date. Parents own their children and the scene owns the
 * roots, so a move takes the owning pointer out of one list and puts it in another. Revision
 * counters climb to the root, which tells a sorting group that something below it changed.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene.h"

namespace stackwagon {

void Node::SetLayer(int layer) {
    if (std::exchange(_layer, layer) == layer || !_watched) return;
    for (const auto& component : _components) component->OnNodeRelinked();
}

void Node::SetActive(bool active) {
    _activeSelf = active && !_doomed;
    UpdateActive();
}

void Node::UpdateActive() {
    // The whole subtree changes before the first callback, which may well change it again.
    std::vector<Component*> affected;
    PropagateActive(affected);
    // Creation goes through the whole list before enabling starts, so OnEnable can count on the
    // others having been created.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->UpdateRunning();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // No change here means none below, as a child's state hangs on its parent's.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->PropagateActive(affected);
}

void Node::Destroy() {
    _scene->_removals.emplace_back(this);
}

void Node::DestroyAfter(float scaledSeconds) {
    _scene->_timedRemovals.push_back({this, _scene->Systems().clock.Time() + scaledSeconds - GameClock::Tolerance});
}

void Node::KeepAcrossScenes() {
    // Comes with the mark because Unload looks for it on roots only.
    SetParent(nullptr);
    _kept = true;
}

Node& Node::Root() {
    return _parent ? _parent->Root() : *this;
}

void Node::SetParent(Node* parent) {
    if (parent == _parent) return;
    // World values have to be read while the old parent is still in place.
    const Vec3 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = Scale();

    // Detach finds the sibling list through _parent, so that may change only afterwards.
    std::unique_ptr<Node> self = Detach();
    _parent = parent;
    Siblings().push_back(std::move(self));
    Revise();

    MarkStale();
    SetPosition(position);
    SetRotation(rotation);
    const Vec2 inherited = parent ? parent->Scale() : Vec2(1.f);
    // World scale 2 under a parent of scale 4 becomes local 0.5. A parent scale of zero cannot be
    // divided out, so the local scale then stays as it was.
    if (inherited.x != 0.f && inherited.y != 0.f) SetLocalScale(scale / inherited);
    NotifyRelinked();
    UpdateActive();
}

void Node::MoveToLastSibling() {
    std::unique_ptr<Node> self = Detach();
    Siblings().push_back(std::move(self));
}

Node* Node::Find(std::string_view path) {
    if (path == ".") return this;
    // For "A/B/C" this finds "A/B", then C below it. Only the first match for the scope is
    // searched, even if a later one would have the rest.
    if (const std::size_t slash = path.rfind('/'); slash != path.npos) {
        Node* scope = Find(path.substr(0, slash));
        return scope ? scope->Find(path.substr(slash + 1)) : nullptr;
    }
    for (const auto& child : _children) {
        if (child->_name == path) return child.get();
        if (Node* found = child->_children.empty() ? nullptr : child->Find(path)) return found;
    }
    return nullptr;
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() {
    return _parent ? _parent->_children : _scene->_roots;
}

// Leaves activity to the caller; Place follows with UpdateActive.
Node& Node::Adopt(std::unique_ptr<Node> child) {
    child->_parent = this;
    child->MarkStale();
    return *_children.emplace_back(std::move(child));
}

// The caller takes over ownership, and dropping the result frees the subtree.
std::unique_ptr<Node> Node::Detach() {
    Revise();
    auto& siblings = Siblings();
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Node::Revise() {
    for (Node* node = this; node; node = node->_parent) ++node->_revision;
}

void Node::NotifyRelinked() {
    Walk(Search::IncludeInactive, [](Node& node) {
        if (!node._watched) return;
        for (const auto& component : node._components) component->OnNodeRelinked();
    });
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkStale();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) MarkStale();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkStale();
}

Vec3 Node::Position() const {
    // Brings _worldZ up to date as well, so it goes first.
    const Vec2 origin = LocalToWorld().origin;
    return {origin, _worldZ};
}

float Node::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

Vec2 Node::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void Node::SetPosition(Vec3 position) {
    // Depth is a plain difference: world 5 under a parent at 3 gives local 2.
    if (_parent) position = {_parent->LocalToWorld().InversePoint(position), position.z - _parent->Position().z};
    SetLocalPosition(position);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

Vec2 Node::Right() const {
    return Affine::From({}, Rotation(), Vec2(1.f)).xAxis;
}

void Node::MarkStale() {
    if (_stale) return;  // then so is everything below it
    _stale = true;
    for (const auto& child : _children) child->MarkStale();
    if (!_watched) return;
    for (const auto& component : _components) component->OnNodeMoved();
}

void Node::UpdateWorld() const {
    // A stale ancestor means a stale parent too, so asking the parent is enough.
    if (_parent && _parent->_stale) _parent->UpdateWorld();
    const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
    _world = _parent ? _parent->_world * local : local;
    _worldZ = _parent ? _parent->_worldZ + _localPosition.z : _localPosition.z;
    _stale = false;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->_owner = this;
    if (component->RoleInDrawing() != DrawRole::None) _drawingComponents.push_back(component.get());
    return *_components.emplace_back(std::move(component));
}

// Add ends here without running injectors; marking the component as injected lets it be created.
void Node::Release(Component& component) {
    component._injected = true;
    component.CreateIfDue();
    component.UpdateRunning();
}

void Node::ThrowMissingComponent() const {
    throw std::logic_error("the node \"" + _name + "\" lacks a component that the game needs");
}

}  // namespace stackwagon
