/*
 * Turns a slider's drags and its release into two events that DebugUI listens to.
 */
#include "screens/debug/slider_controller.h"

#include "engine/content/fields.h"

namespace stackwagon {

void SliderController::Describe(Fields& fields) {
    fields.Required("slider", slider);
    fields.Check(&slider->Owner() == &Owner(), "slider",
                 "expected \".\": only the slider's own node hears of its release");
}

void SliderController::OnCreate() {
    slider->OnValueChanged.Attach(*this, [this](float value, Slider::Cause cause) {
        // Without this filter, DebugUI's own SetValue calls would come back as drags.
        if (cause == Slider::Cause::Drag) DragMoved.Raise(value);
    });
}

}  // namespace stackwagon
