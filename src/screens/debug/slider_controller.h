#pragma once

#include "engine/ui/controls.h"

namespace stackwagon {

/// Reports what the player does with the slider on its node. Values set by code are not reported.
class SliderController : public Component, public PointerHandler {
public:
    Event<float> DragMoved;
    Event<float> DragEnded;
    Ref<Slider> slider;

    void Describe(Fields& fields) override;

    float MinValue() const { return slider->MinValue(); }
    float MaxValue() const { return slider->MaxValue(); }
    float Value() const { return slider->Value(); }
    void SetMinValue(float value) { slider->SetMinValue(value); }
    void SetMaxValue(float value) { slider->SetMaxValue(value); }
    void SetValue(float value) { slider->SetValue(value); }

    void OnPointerUp(Vec2) override { DragEnded.Raise(Value()); }

private:
    void OnCreate() override;
};

}  // namespace stackwagon
