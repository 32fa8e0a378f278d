#pragma once

#include <deque>

#include "engine/core/math.h"

namespace stackwagon {

/// The one finger, or the mouse standing in for it. Input is queued and taken at the start of a tick, at most one press
/// or release each, so that the quickest tap is still held for a frame. Positions are screen points.
class Pointer {
public:
    void Press(Vec2 position) { _queue.push_back({Input::Press, position}); }
    void Move(Vec2 position) { _queue.push_back({Input::Move, position}); }  // ignored unless pressed
    void Release() { _queue.push_back({Input::Release, {}}); }

    void BeginTick();

    Vec2 Position() const { return _position; }
    bool IsHeld() const { return _held; }
    bool WasPressed() const { return _pressed; }
    bool WasReleased() const { return _released; }
    bool HasMoved() const { return _moved; }  // a press counts as a move

private:
    struct Input {
        enum Kind { Press, Move, Release } kind;
        Vec2 position;
    };

    std::deque<Input> _queue;
    Vec2 _position{0.f};
    bool _held = false;
    bool _pressed = false;
    bool _released = false;
    bool _moved = false;
};

}  // namespace stackwagon
