#pragma once

#include <vector>

#include "engine/ui/controls.h"
#include "frame/ui_framework/base_ui_item.h"

namespace stackwagon {

class AudioService;

/// An element with a click event, a pressed look and an on/off state.
class BaseButton : public BaseUIItem, public PointerHandler {
public:
    Event<> OnClicked;
    Ref<UiButton> Button;  // set in `OnAwake`
    std::vector<Ref<Node>> onStateObjects;
    std::vector<Ref<Node>> offStateObjects;
    std::vector<Ref<Node>> onHoldButtonObjects;

    void Describe(Fields& fields) override;
    void Construct(stackwagon::AudioService& audioService) { AudioService = &audioService; }

    /// Switches the button on or off without fading it. A hidden button takes the look but stays out of reach.
    void SetActiveState(bool state);
    void Click();

    void OnPointerDown(Vec2 /*screenPoint*/) override { SetHoldButtonStyle(); }
    void OnPointerUp(Vec2 /*screenPoint*/) override { SetDefaultStyle(); }

protected:
    /// An override calls this first.
    void OnAwake() override;
    virtual void ClickSound() {}
    virtual void SetHoldButtonStyle();
    virtual void SetDefaultStyle();

    stackwagon::AudioService* AudioService = nullptr;
};

/// A button with no rule of its own.
class DefaultButton : public BaseButton {};

/// Activates or deactivates each of the nodes, in order.
void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active);

}  // namespace stackwagon
