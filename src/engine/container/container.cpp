/*
 * Looks services up by type and creates each on first request, keeping the instance for later
 * ones. Creating a service resolves its collaborators through the same path, so they are finished,
 * and recorded in the history, before it.
 */
#include "engine/container/container.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace stackwagon {

Container::~Container() {
    // Newest first, so that a service goes before the ones it holds.
    while (!_owned.empty()) _owned.pop_back();
}

void* Container::Resolve(std::type_index type) {
    const auto binding = std::ranges::find(_bindings, type, &Binding::type);
    if (binding == _bindings.end()) {
        if (_parent) return _parent->Resolve(type);
        throw std::logic_error(fmt::format("the service {} is not bound", type.name()));
    }
    if (!binding->instance) {
        // The mark is set before `create` runs, so a cycle of constructors that comes back to this
        // type ends in an error, not endless recursion.
        if (std::exchange(binding->beingCreated, true)) {
            throw std::logic_error(fmt::format("the service {} depends on itself", type.name()));
        }
        binding->instance = binding->create();
        _history.push_back({Step::Created, type});
    }
    return binding->instance;
}

void Container::CreateAll() {
    for (const Binding& binding : _bindings) Resolve(binding.type);
}

void Container::InitializeAll() {
    for (const Binding& binding : _bindings) {
        if (!binding.initialize) continue;
        _history.push_back({Step::Initialized, binding.type});
        binding.initialize(Resolve(binding.type));
    }
}

}  // namespace stackwagon
