#pragma once

#include <type_traits>

#include "engine/scene/node.h"

namespace stackwagon {

class Blueprint;

Node& PrototypeOf(const Blueprint& blueprint);

/// An authored object template whose root carries a `T`, or any template for `T` = `Node`. May be empty.
/// A field of this type needs no more than a forward declaration of `T`.
template <class T = Node>
class Template {
public:
    Template() = default;
    explicit Template(const Blueprint& blueprint) : _blueprint(&blueprint) {}

    explicit operator bool() const { return _blueprint != nullptr; }
    bool operator==(const Template&) const = default;

    const Blueprint& GetBlueprint() const {
        if (!_blueprint) ThrowEmptyRef();
        return *_blueprint;
    }
    /// An instance that is in no scene and never runs, for reading authored fields.
    const T& Prototype() const { return On(PrototypeOf(GetBlueprint())); }

    static T& On(Node& root) {
        if constexpr (std::is_same_v<T, Node>) {
            return root;
        } else {
            return root.Require<T>();
        }
    }

private:
    const Blueprint* _blueprint = nullptr;
};

}  // namespace stackwagon
