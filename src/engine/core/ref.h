#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace stackwagon {

/// Expires with the object that handed it out.
using LifeToken = std::weak_ptr<const void>;

/// Base of everything that handles, subscriptions and tweens can depend on: nodes, components and services.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    LifeToken Life() const {
        if (!_life) _life = std::make_shared<char>();
        return _life;
    }

private:
    mutable std::shared_ptr<const void> _life;  // made on demand: most objects are never referred to
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that may be kept: it reads as empty once its object is gone. Following an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : _object(&object), _life(object.Life()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : _object(object), _life(object ? object->Life() : LifeToken()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : _object(other.Get()), _life(other.Life()) {}
    /// For an interface, which has no life of its own: `owner` is the object that implements it.
    Ref(T& object, const Tracked& owner) : _object(&object), _life(owner.Life()) {}

    T* Get() const { return _life.expired() ? nullptr : _object; }
    T& operator*() const {
        if (_life.expired()) ThrowEmptyRef();
        return *_object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return !_life.expired(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    const LifeToken& Life() const { return _life; }

private:
    T* _object = nullptr;
    LifeToken _life;
};

}  // namespace stackwagon
