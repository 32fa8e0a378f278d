#include "engine/platform/pointer.h"

namespace stackwagon {

void Pointer::BeginTick() {
    _pressed = _released = _moved = false;
    while (!_queue.empty() && !_pressed && !_released) {
        const Input input = _queue.front();
        if (input.kind == Input::Press && _held) {
            // The press in progress ends first; the new one stays queued for the next tick.
            _held = false;
            _released = true;
            return;
        }
        _queue.pop_front();
        if (input.kind == Input::Press) {
            _position = input.position;
            _held = _pressed = _moved = true;
        } else if (input.kind == Input::Move && _held) {
            _moved |= input.position != _position;
            _position = input.position;
        } else if (input.kind == Input::Release && _held) {
            _held = false;
            _released = true;
        }
    }
}

}  // namespace stackwagon
