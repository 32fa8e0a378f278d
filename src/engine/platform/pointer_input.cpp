/*
 * Turns SDL mouse and touch events into calls on the one Pointer. Handle names the source of each
 * event as a Finger and maps its coordinates, then Press, Move and Release check it against
 * _holder. Only the holder's moves and release get through.
 */
#include "engine/platform/pointer_input.h"

#include <SDL.h>

#include "engine/platform/pointer.h"

namespace stackwagon {

void PointerInput::Handle(const SDL_Event& event) {
    constexpr Finger Mouse{SDL_MOUSE_TOUCHID, 0};
    // SDL repeats every touch as a mouse event.
    const auto isRealMouse = [](const auto& mouse) { return mouse.which != SDL_TOUCH_MOUSEID; };
    const auto isLeftButton = [&] { return isRealMouse(event.button) && event.button.button == SDL_BUTTON_LEFT; };
    const auto finger = [&] { return Finger{event.tfinger.touchId, event.tfinger.fingerId}; };
    const auto fingerPoint = [&] { return _fromTouch({event.tfinger.x, event.tfinger.y}); };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (isLeftButton()) Press(Mouse, _fromMouse({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEMOTION:
            if (isRealMouse(event.motion)) Move(Mouse, _fromMouse({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isLeftButton()) Release(Mouse);
            break;
        case SDL_FINGERDOWN: Press(finger(), fingerPoint()); break;
        case SDL_FINGERMOTION: Move(finger(), fingerPoint()); break;
        case SDL_FINGERUP: Release(finger()); break;
        case SDL_WINDOWEVENT:
            // The release may go to another window, so losing focus ends the press here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _holder) Release(*_holder);
            break;
    }
}

void PointerInput::Press(Finger finger, Vec2 point) {
    // With multitouch a new finger takes over, and the old one's moves and release are then
    // ignored. No Release is queued for it, because Pointer::BeginTick ends the held press itself.
    if (_holder && _holder != finger && !_multitouch) return;
    _holder = finger;
    _pointer.Press(point);
}

void PointerInput::Move(Finger finger, Vec2 point) {
    if (_holder == finger) _pointer.Move(point);
}

void PointerInput::Release(Finger finger) {
    if (_holder != finger) return;
    _holder.reset();
    _pointer.Release();
}

}  // namespace stackwagon
