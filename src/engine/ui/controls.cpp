/*
 * Turns pointer events into button clicks and slider values. Slider changes from code and from
 * dragging meet in `Change`, which constrains the value, updates fill and handle and then raises
 * the event, so listeners find the slider up to date. `Describe` constrains the authored value
 * without an event, and `OnCreate` shows it.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace stackwagon {

void UiButton::Describe(Fields& fields) {
    fields.Optional("image", image);
}

bool UiButton::IsInteractable() const {
    return IsRunning() && CanvasGroup::AllAllow(Owner(), &CanvasGroup::interactable);
}

void UiButton::OnPointerClick() {
    // Checked at the click itself, so a group switched off during the press stops it.
    if (IsInteractable()) OnClick.Raise();
}

void Slider::Describe(Fields& fields) {
    fields.Sibling<UiRect>();
    fields.Optional("minValue", _minValue);
    fields.Optional("maxValue", _maxValue);
    fields.Optional("value", _value);
    fields.Optional("wholeNumbers", _wholeNumbers);
    fields.Optional("interactable", _interactable);
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
    fields.Check(_minValue <= _maxValue, "maxValue", "expected at least minValue");
    // `ShowValue` writes track coordinates as the handle's local position, which fits only a
    // direct child.
    fields.Check(!_handle || _handle->Parent() == &Owner(), "handle", "expected a child of the slider's node");
    _value = Constrain(_value);
}

void Slider::SetValue(float value) {
    Change(value, Cause::Code);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Constrains the value anew and moves the handle even if the value stays. In a range of 0 to
    // 10, raising the minimum to 8 turns 5 into 8.
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::SlideTo(Vec2 screenPoint) {
    if (!_interactable || !CanvasGroup::AllAllow(Owner(), &CanvasGroup::interactable)) return;
    const Bounds track = Owner().Require<UiRect>().Rect();
    const float x = GetScene().Systems().ui.LocalPointOf(Owner(), screenPoint).x;
    // On a track from -50 to 50 with values 0 to 10, x = 25 gives 7.5.
    Change(Lerp(_minValue, _maxValue, (x - track.Min().x) / track.size.x), Cause::Drag);
}

void Slider::Change(float value, Cause cause) {
    const float previous = _value;
    _value = Constrain(value);
    ShowValue();
    // Compared after rounding, so a drag within one whole number raises nothing.
    if (_value != previous) OnValueChanged.Raise(_value, cause);
}

// Not std::clamp: the range is reversed for a moment when its ends are set one by one, and NaN must not get through.
float Slider::Constrain(float value) const {
    // NaN fails the comparison and reaches `fmax`, which returns the minimum instead. In a range
    // reversed to 8 and 5, every value becomes 8.
    const float clamped = std::fmax(_minValue, value > _maxValue ? _maxValue : value);
    return _wholeNumbers ? std::nearbyint(clamped) : clamped;
}

void Slider::ShowValue() {
    const float share = _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.f;
    if (_fill) _fill->fillAmount = share;
    if (!_handle) return;
    const Bounds track = Owner().Require<UiRect>().Rect();
    Vec3 position = _handle->LocalPosition();
    position.x = Lerp(track.Min().x, track.Max().x, share);
    _handle->SetLocalPosition(position);
}

}  // namespace stackwagon
