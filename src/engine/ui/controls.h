#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class Image;

/// For components that take pointer events. An event goes to the running handlers of the nearest node, at or above the
/// topmost image under the pointer, that has any. A press belongs to the node on which it began.
class PointerHandler {
public:
    virtual void OnPointerDown(Vec2 /*screenPoint*/) {}
    virtual void OnPointerUp(Vec2 /*screenPoint*/) {}
    /// The pressed pointer is over this node and has just come down or moved.
    virtual void OnPointerMove(Vec2 /*screenPoint*/) {}
    /// The pointer that pressed this node has moved, over it or not.
    virtual void OnPointerDrag(Vec2 /*screenPoint*/) {}
    virtual void OnPointerExit() {}
    /// Pressed and released on this node; comes after `OnPointerUp`.
    virtual void OnPointerClick() {}

protected:
    ~PointerHandler() = default;
};

/// Clicks only while it is running and every canvas group above it is interactable.
class UiButton : public Component, public PointerHandler {
public:
    Event<> OnClick;
    Ref<Image> image;  // its face; optional

    void Describe(Fields& fields) override;
    /// Whether a tap that reaches it would click.
    bool IsInteractable() const;

private:
    void OnPointerClick() override;
};

/// A value along its node's rectangle. Authored: minValue, maxValue, value, wholeNumbers, interactable, fill, handle.
class Slider : public Component, public PointerHandler {
public:
    enum class Cause { Code, Drag };

    /// Every change of the clamped and rounded value.
    Event<float, Cause> OnValueChanged;

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetValue(float value);
    void SetMinValue(float value);
    void SetMaxValue(float value);

private:
    void OnCreate() override { ShowValue(); }
    void OnPointerDown(Vec2 screenPoint) override { SlideTo(screenPoint); }
    void OnPointerDrag(Vec2 screenPoint) override { SlideTo(screenPoint); }

    void SlideTo(Vec2 screenPoint);
    void Change(float value, Cause cause);
    float Constrain(float value) const;
    void ShowValue();

    float _minValue = 0.f;
    float _maxValue = 1.f;
    float _value = 0.f;
    bool _wholeNumbers = false;
    bool _interactable = true;
    Ref<Image> _fill;
    Ref<Node> _handle;
};

}  // namespace stackwagon
