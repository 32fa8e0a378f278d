#pragma once

#include <functional>
#include <memory>

#include "engine/core/easing.h"
#include "engine/core/event.h"

namespace stackwagon {

struct TweenState;

/// A handle to a running tween or sequence. It may be kept, and does nothing once the tween has ended.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween Ease(Easing easing) const;  // OutQuad unless set
    Tween Delay(float seconds) const;
    /// Plays `loops` times in all, every second time backwards.
    Tween Yoyo(int loops) const;
    Tween Unscaled() const;
    /// Kills the tween when `owner` goes, as when its target does.
    Tween BindTo(const Tracked& owner) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// For sequences: takes over `part`, to run after everything so far.
    Tween Append(const Tween& part) const;
    /// For sequences: takes over `part`, to start together with the part appended last.
    Tween Join(const Tween& part) const;

    bool IsPlaying() const;
    /// Stops where it stands, without callbacks.
    void Kill() const;
    /// Jumps to the end and runs the callbacks at once.
    void Complete() const;

private:
    template <class Change>
    Tween With(Change change) const;
    Tween Adopt(const Tween& part, bool afterAll) const;

    std::weak_ptr<TweenState> _state;
};

}  // namespace stackwagon
