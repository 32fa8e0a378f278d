#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

enum class Search { ActiveOnly, IncludeInactive };

/// An object in the scene: a name, a transform, components and children. It lives until the end of the frame in which
/// it is destroyed, so a pointer or reference is good for the current call; to keep one, use a `Ref`.
class Node final : public Tracked {
public:
    /// Nodes are made by `Scene`. The prototypes that content is checked on have none.
    Node(Scene* scene, std::string name) : _scene(scene), _name(std::move(name)) {}

    Scene& GetScene() const { return *_scene; }
    const std::string& Name() const { return _name; }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Activation and lifetime

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }  // with all its ancestors
    void SetActive(bool active);
    /// Removes the node with all below it at the end of the frame. May be asked twice.
    void Destroy();
    void DestroyAfter(float scaledSeconds);
    /// Makes the node a root that outlives scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    Node* Parent() const { return _parent; }
    Node& Root();
    const std::vector<std::unique_ptr<Node>>& Children() const { return _children; }
    /// Keeps the world position, rotation and scale. Null makes the node a root.
    void SetParent(Node* parent);
    void MoveToLastSibling();
    /// Changes whenever, on or below this node, a component starts or stops running or a node changes its place.
    std::uint64_t Revision() const { return _revision; }
    /// The first descendant of that name in hierarchy order; "Arm/Hand" narrows the search, "." is the node itself.
    Node* Find(std::string_view path);

    /// Visits this node, then its descendants in hierarchy order. The visitor must leave the hierarchy alone.
    template <class Visitor>
    void Walk(Search search, Visitor&& visit) {
        visit(*this);
        for (const auto& child : _children) {
            if (child->_activeSelf || search == Search::IncludeInactive) child->Walk(search, visit);
        }
    }

    // Transform. Angles are degrees, counter-clockwise.

    Vec3 LocalPosition() const { return _localPosition; }
    float LocalRotation() const { return _localRotation; }
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    Vec3 Position() const;
    float Rotation() const;
    Vec2 Scale() const;  // the product of the local scales
    void SetPosition(Vec3 position);
    void SetRotation(float degrees);
    Vec2 Right() const;  // the unit x axis of the world rotation
    const Affine& LocalToWorld() const {
        if (_stale) UpdateWorld();
        return _world;
    }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Those of its components that have a `DrawRole`.
    const std::vector<Component*>& DrawingComponents() const { return _drawingComponents; }

    /// Adds a component, lets `setUp` fill its fields, then runs its creation step. See also `Container::AddComponent`.
    template <class T, class SetUp>
    T& Add(SetUp setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        setUp(component);
        Release(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Like `Get`, but throws if there is none. Have `Fields::Sibling` check for it at start.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) ThrowMissingComponent();
        return *found;
    }
    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }
    /// On this node and below it, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        Walk(search, [&all](Node& node) {
            for (const auto& component : node._components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) {
        const std::vector<T*> all = GetAllInChildren<T>(search);
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Blueprint;
    friend class Component;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    void Release(Component& component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    std::vector<std::unique_ptr<Node>>& Siblings();
    void UpdateActive();
    void PropagateActive(std::vector<Component*>& affected);
    void Revise();
    void MarkStale();
    void UpdateWorld() const;
    void NotifyRelinked();
    [[noreturn]] void ThrowMissingComponent() const;

    // What every frame touches comes first and lies together: a battle is bound by cache misses.
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    mutable bool _stale = true;
    bool _activeSelf = true;
    bool _active = true;
    bool _watched = false;
    Vec3 _localPosition{0.f};
    float _localRotation = 0.f;
    Vec2 _localScale{1.f};
    mutable Affine _world;
    mutable float _worldZ = 0.f;
    std::uint64_t _revision = 0;
    std::vector<Component*> _drawingComponents;

    Scene* _scene;
    std::vector<std::unique_ptr<Component>> _components;
    bool _kept = false;
    bool _doomed = false;  // being removed: nothing activates it again
    int _layer = 0;
    std::string _name;
    std::string _tag;
};

}  // namespace stackwagon
