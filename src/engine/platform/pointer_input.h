#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/math.h"

union SDL_Event;

namespace stackwagon {

class Pointer;

/// Makes the one pointer out of SDL's mouse and touch events.
class PointerInput {
public:
    /// From an event's coordinates to a screen point.
    using Mapping = std::function<Vec2(Vec2)>;

    PointerInput(Pointer& pointer, Mapping fromMouse, Mapping fromTouch)
        : _pointer(pointer), _fromMouse(std::move(fromMouse)), _fromTouch(std::move(fromTouch)) {}

    void SetMultitouch(bool enabled) { _multitouch = enabled; }
    void Handle(const SDL_Event& event);

private:
    using Finger = std::pair<std::int64_t, std::int64_t>;  // its device, and its number there

    void Press(Finger finger, Vec2 point);
    void Move(Finger finger, Vec2 point);
    void Release(Finger finger);

    Pointer& _pointer;
    Mapping _fromMouse;
    Mapping _fromTouch;
    std::optional<Finger> _holder;
    bool _multitouch = false;
};

}  // namespace stackwagon
