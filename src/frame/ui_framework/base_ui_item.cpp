/*
 * Fades a canvas group in or out and keeps its input flags in step with the fade. `Fade` sets one
 * flag at the start, and `SetCanvasGroupState` settles both at the end, before the callback runs.
 * `_meantToShow` changes at once, while `_isShown` waits for completion.
 */
#include "frame/ui_framework/base_ui_item.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/tween/tweener.h"

namespace stackwagon {

void BaseUIItem::Describe(Fields& fields) {
    fields.Sibling<CanvasGroup>();
    fields.Optional("showDuration", showDuration);
    fields.Optional("hideDuration", hideDuration);
    fields.Optional("delay", delay);
    fields.Check(showDuration >= 0.f && showDuration <= 5.f, "showDuration", "expected 0 to 5 seconds");
    fields.Check(hideDuration >= 0.f && hideDuration <= 1.f, "hideDuration", "expected 0 to 1 seconds");
    fields.Check(delay >= 0.f && delay <= 10.f, "delay", "expected 0 to 10 seconds");
}

void BaseUIItem::Init() {
    if (_isInit) return;
    // Set before `OnAwake`, whose overrides may use methods that call `Init` again.
    _isInit = true;
    canvasGroup = Owner().Require<CanvasGroup>();
    _isShown = _meantToShow = canvasGroup->alpha >= 0.5f;
    OnAwake();
}

void BaseUIItem::Fade(bool state, Action callback) {
    Init();
    if (state) {
        canvasGroup->blocksRaycasts = true;
    } else {
        canvasGroup->interactable = false;
    }

    // Some screens ask for their state every frame. Starting over each time, their fades would never complete.
    const bool repeated = std::exchange(_meantToShow, state) == state;
    // Replaced even on a repeated request, so an earlier caller's callback is dropped.
    _fadeCallback = std::move(callback);
    // A request with a callback starts the fade over, because only a completed fade calls it.
    if (repeated && !_fadeCallback && (_fade.IsPlaying() || RestsAt(state))) return;

    Tweens().Kill(*canvasGroup);
    _fade = Tweens()
                .Fade(*canvasGroup, state ? 1.f : 0.f, state ? showDuration : hideDuration)
                .Delay(state ? delay : 0.f)
                .Unscaled()
                .OnComplete([this, state] {
                    _fade = {};
                    // The member is emptied before the call, so a callback can start a new fade
                    // with a callback of its own.
                    SetCanvasGroupState(state, std::exchange(_fadeCallback, {}));
                });
}

void BaseUIItem::SetCanvasGroupState(bool state, const Action& callback) {
    canvasGroup->interactable = state;
    canvasGroup->blocksRaycasts = state;
    _isShown = _meantToShow = state;
    if (callback) callback();
}

bool BaseUIItem::RestsAt(bool state) const {
    // The flags count too: after `SetActiveState(false)` on a shown button, a repeated show runs
    // again and restores them.
    return _isShown == state && canvasGroup->alpha == (state ? 1.f : 0.f) && canvasGroup->interactable == state &&
           canvasGroup->blocksRaycasts == state;
}

}  // namespace stackwagon
