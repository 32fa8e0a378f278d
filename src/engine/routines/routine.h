#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace stackwagon {

/// What a routine is waiting for. Every wait lasts at least until the next frame.
struct Wait {
    float seconds = 0.f;
    bool unscaled = false;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
inline Wait Seconds(float seconds) {
    return {seconds, false, {}};
}
inline Wait RealSeconds(float seconds) {
    return {seconds, true, {}};
}
/// Asks once a frame, from the next frame on.
inline Wait Until(std::function<bool()> condition) {
    return {0.f, false, std::move(condition)};
}

/// A coroutine on the frame loop, which does nothing until it is handed to `Start`.
/// Write it as a method and take arguments by value: references and lambda captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    /// Runs up to the next wait and returns it, or null at the routine's end.
    const Wait* Resume() {
        _handle.resume();
        return _handle.done() ? nullptr : &_handle.promise().wait;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

}  // namespace stackwagon
