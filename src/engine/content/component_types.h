#pragma once

#include <deque>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/container/container.h"

namespace stackwagon {

struct ComponentType {
    using Injector = void (*)(Component&, Container&);

    std::string name;
    std::type_index id;
    bool (*matches)(const Component&) = nullptr;       // whether a component is of this type or derives from it
    std::unique_ptr<Component> (*create)() = nullptr;  // null for a base class
    Injector ownInjector = nullptr;                    // calls the `Construct` that this very class declares
    std::vector<Injector> injectors{};                 // its bases' and then its own
};

/// The component types that content may name.
class ComponentTypes {
public:
    /// A base class with a `Construct` has to be added before the classes that derive from it.
    template <class T>
    void Add(std::string name) {
        ComponentType type = Describe<T>(std::move(name));
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        Insert(std::move(type));
    }

    /// For a class that content cannot place, but that has a `Construct` or is the `T` of some `Template<T>`.
    template <class T>
    void AddBase(std::string name) {
        Insert(Describe<T>(std::move(name)));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index id) const;
    /// The component's own type; null if it was never added.
    const ComponentType* TypeOf(const Component& component) const;

private:
    template <class Class, class... Services>
    static Class* Declarer(void (Class::*)(Services&...));

    template <class T>
    static ComponentType Describe(std::string name) {
        ComponentType type{std::move(name), typeid(std::type_identity<T>)};
        type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        if constexpr (requires { &T::Construct; }) {
            if constexpr (std::is_same_v<decltype(Declarer(&T::Construct)), T*>) {
                type.ownInjector = [](Component& component, Container& container) {
                    container.Inject(static_cast<T&>(component), &T::Construct);
                };
            }
        }
        return type;
    }

    void Insert(ComponentType type);

    std::deque<ComponentType> _types;
    std::unordered_map<std::type_index, const ComponentType*> _byId;
    std::unordered_map<std::type_index, const ComponentType*> _byClass;
};

}  // namespace stackwagon
