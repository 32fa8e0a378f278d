#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/scene.h"

namespace stackwagon {

/// Holds one instance of each bound service and hands them to constructors and `Construct` methods, which ask for
/// them by taking references. What it does not have, it asks its parent for.
class Container {
public:
    /// One line of the container's start-up record.
    struct Step {
        enum Kind { Created, Initialized } kind;
        std::type_index service;
    };

    explicit Container(Container* parent = nullptr) : _parent(parent) { BindInstance(*this); }
    Container(const Container&) = delete;
    ~Container();

    /// Binds a plain class. Its constructor takes services by reference, then copies of `extra`.
    template <class T, class... Extra>
    void Bind(Extra... extra) {
        Add<T>([=, this] {
            std::shared_ptr<T> service = Make<T, 0>(extra...);
            _owned.push_back(service);
            return service.get();
        });
    }

    /// Binds a component that is created on a new node of its own.
    template <class T>
    void BindComponent(std::string nodeName) {
        Add<T>([=, this] { return &AddComponent<T>(GetScene().CreateNode(nodeName)); });
    }

    /// Binds something that exists already and outlives the container, such as a record.
    template <class T>
    void BindInstance(T& instance) {
        _bindings.push_back({typeid(T), {}, {}, const_cast<std::remove_const_t<T>*>(&instance)});
    }

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(typeid(T)));
    }

    /// Creates every binding, in binding order except that a service's collaborators come before it.
    void CreateAll();
    /// Calls `Initialize()` on every service that has one, in binding order.
    void InitializeAll();
    const std::vector<Step>& History() const { return _history; }

    /// Calls `construct` on `target` with the services it asks for.
    template <class Class, class... Services>
    void Inject(std::type_identity_t<Class>& target, void (Class::*construct)(Services&...)) {
        (target.*construct)(Resolve<Services>()...);
    }

    /// Adds a component that receives its `Construct` before its creation step.
    template <class T>
    T& AddComponent(Node& node) {
        return node.Add<T>([this](T& component) { Inject(component, &T::Construct); });
    }

    Scene& GetScene() { return Resolve<Scene>(); }

    template <class T>
    T& Instantiate(const Template<T>& source, const Placement& placement = {}) {
        return GetScene().Instantiate(source, placement);
    }

private:
    struct Binding {
        std::type_index type;
        std::function<void*()> create;
        std::function<void(void*)> initialize;
        void* instance = nullptr;
        bool beingCreated = false;
    };

    /// Turns into whichever service a parameter of `For`'s constructor asks for.
    template <class For>
    struct AnyService {
        Container& container;

        template <class T>
        requires(std::is_class_v<T> && !std::is_same_v<std::remove_const_t<T>, For>) operator T&() const {
            return container.Resolve<T>();
        }
    };

    /// Puts services in front of the arguments until a constructor fits.
    template <class T, int ServiceCount, class... Args>
    std::shared_ptr<T> Make(const Args&... args) {
        if constexpr (std::is_constructible_v<T, const Args&...>) {
            return std::make_shared<T>(args...);
        } else {
            static_assert(ServiceCount < 20, "no constructor takes services by reference and then the extra arguments");
            return Make<T, ServiceCount + 1>(AnyService<T>{*this}, args...);
        }
    }

    template <class T>
    void Add(std::function<void*()> create) {
        Binding binding{typeid(T), std::move(create), {}};
        if constexpr (requires(T & service) { service.Initialize(); }) {
            binding.initialize = [](void* service) { static_cast<T*>(service)->Initialize(); };
        }
        _bindings.push_back(std::move(binding));
    }

    void* Resolve(std::type_index type);

    Container* _parent;
    std::vector<Binding> _bindings;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<Step> _history;
};

/// A component of a scene file that binds the scene's services, before any of its components is constructed.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace stackwagon
