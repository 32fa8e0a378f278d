/*
 * Runs a click through a rewarded advert. The click sends a request under the subclass's
 * AdsPlacement, and RewardedResult calls the subclass's OnRewardReceived only on success.
 */
#include "screens/popups/reward_button.h"

#include "engine/content/fields.h"
#include "sdk_bridge/mevora_service.h"

namespace stackwagon {

void RewardButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("loadingObjects", loadingObjects);
    fields.Required("defaultObjects", defaultObjects);
}

void RewardButton::OnAwake() {
    BaseButton::OnAwake();
    OnClicked.Attach(*this, &RewardButton::OnButtonClicked);
}

void RewardButton::OnButtonClicked() {
    _mevoraService->RequestReward(
        AdsPlacement(), [this] { SetLoadingState(true); },
        [button = Ref<RewardButton>(*this)](bool result) {
            // The callback holds a Ref, so an answer that comes after the button has gone does
            // nothing.
            if (button) button->RewardedResult(result);
        });
}

void RewardButton::RewardedResult(bool result) {
    if (result) OnRewardReceived();
    // Failure also ends the loading look, so that the player can try again.
    SetLoadingState(false);
}

void RewardButton::SetLoadingState(bool state) {
    SetAllActive(defaultObjects, !state);
    SetAllActive(loadingObjects, state);
}

}  // namespace stackwagon
