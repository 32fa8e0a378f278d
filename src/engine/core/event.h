#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace stackwagon {

/// A multicast event. Handlers run in the order attached, over the list as it stood when the event was raised, so they
/// may attach, detach and raise. A subscription ends with its subscriber.
template <class... Args>
class Event {
public:
    void Attach(const Tracked& subscriber, std::function<void(Args...)> handler) {
        auto handlers = CopyWithout(nullptr);
        handlers->push_back({&subscriber, subscriber.Life(), std::move(handler)});
        _handlers = std::move(handlers);
    }

    /// Attaches a method of the subscriber. A virtual one is dispatched as usual.
    template <class Subscriber, class Class>
    void Attach(Subscriber& subscriber, void (Class::*method)(Args...)) {
        Attach(subscriber, [&subscriber, method](Args... args) { (subscriber.*method)(args...); });
    }

    /// Ends all of one subscriber's subscriptions to this event.
    void Detach(const Tracked& subscriber) { _handlers = CopyWithout(&subscriber); }

    bool HasListeners() const { return _handlers && std::ranges::any_of(*_handlers, &Handler::IsAlive); }

    void Raise(Args... args) const {
        const auto snapshot = _handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) handler.call(args...);
        }
    }

private:
    struct Handler {
        const Tracked* subscriber;
        LifeToken life;
        std::function<void(Args...)> call;

        bool IsAlive() const { return !life.expired(); }
    };

    std::shared_ptr<std::vector<Handler>> CopyWithout(const Tracked* subscriber) const {
        auto copy = std::make_shared<std::vector<Handler>>();
        if (!_handlers) return copy;
        for (const Handler& handler : *_handlers) {
            if (handler.IsAlive() && handler.subscriber != subscriber) copy->push_back(handler);
        }
        return copy;
    }

    std::shared_ptr<const std::vector<Handler>> _handlers;
};

using Action = std::function<void()>;

}  // namespace stackwagon
