/*
 * Turns clicks of the sibling `UiButton` into a sound hook and the `OnClicked` event, and switches
 * groups of nodes to match the button's state. The on/off state works on the same canvas group
 * that the base class fades.
 */
#include "frame/ui_framework/base_button.h"

#include "engine/content/fields.h"

namespace stackwagon {

void BaseButton::Describe(Fields& fields) {
    BaseUIItem::Describe(fields);
    fields.Sibling<UiButton>();
    fields.Optional("onStateObjects", onStateObjects);
    fields.Optional("offStateObjects", offStateObjects);
    fields.Optional("onHoldButtonObjects", onHoldButtonObjects);
}

void BaseButton::OnAwake() {
    Button = Owner().Require<UiButton>();
    Button->OnClick.Attach(*this, &BaseButton::Click);
    // `Init` has just read the shown state from the alpha, so a button authored transparent must
    // also stop taking the pointer.
    if (!IsShown()) SetCanvasGroupState(false);
}

void BaseButton::SetActiveState(bool state) {
    Init();
    canvasGroup->interactable = state && IsMeantToShow();
    // During a fade-out only `IsShown` still holds, so the button catches the pointer without
    // responding.
    canvasGroup->blocksRaycasts = state && (IsMeantToShow() || IsShown());
    SetAllActive(onStateObjects, state);
    SetAllActive(offStateObjects, !state);
}

void BaseButton::Click() {
    ClickSound();
    OnClicked.Raise();
}

void BaseButton::SetHoldButtonStyle() {
    constexpr float PressedScale = 0.95f;
    Owner().SetLocalScale(Vec2(PressedScale));
    SetAllActive(onHoldButtonObjects, true);
}

void BaseButton::SetDefaultStyle() {
    Owner().SetLocalScale(Vec2(1.f));
    SetAllActive(onHoldButtonObjects, false);
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) node->SetActive(active);
}

}  // namespace stackwagon
