/*
 * Keeps the known component types and finds them by name, by id or by a live component's class;
 * both maps point into a deque, whose elements stay put as more are appended.
 */
#include "engine/content/component_types.h"

#include <algorithm>
#include <stdexcept>

namespace stackwagon {

const ComponentType* ComponentTypes::Find(std::string_view name) const {
    const auto found = std::ranges::find(_types, name, &ComponentType::name);
    return found == _types.end() ? nullptr : &*found;
}

const ComponentType* ComponentTypes::Find(std::type_index id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

const ComponentType* ComponentTypes::TypeOf(const Component& component) const {
    const auto found = _byClass.find(typeid(component));
    return found == _byClass.end() ? nullptr : found->second;
}

void ComponentTypes::Insert(ComponentType type) {
    if (Find(type.name)) throw std::logic_error("the component type " + type.name + " is added twice");
    ComponentType& added = _types.emplace_back(std::move(type));
    _byId.emplace(added.id, &added);
    if (!added.create) return;

    // A throwaway instance yields the class key for `TypeOf` and something for the earlier types'
    // `matches` to test.
    const std::unique_ptr<Component> sample = added.create();
    const Component& instance = *sample;
    _byClass.emplace(typeid(instance), &added);
    // The new type is already last in `_types`, so its own injector lands after its bases'.
    for (const ComponentType& earlier : _types) {
        if (earlier.ownInjector && earlier.matches(instance)) added.injectors.push_back(earlier.ownInjector);
    }
}

}  // namespace stackwagon
