#pragma once

#include "engine/scene/component.h"
#include "publisher/publisher_sdk.h"

namespace stackwagon {

class Label;
class UiButton;

/// The full-screen placeholder that `OfflineSdk` shows in place of an advert. It removes itself when it closes.
class AdvertCard : public Component {
public:
    Ref<UiButton> closeButton;
    Ref<Node> rewardedView;
    Ref<Node> interstitialView;
    Ref<Label> countdownLabel;
    Ref<Node> picture;
    float rewardTime = 0.f;  // real seconds: the game stands still under the card
    float rockAngle = 0.f;   // degrees to either side
    float rockPeriod = 1.f;  // real seconds

    void Describe(Fields& fields) override;

    /// Counts down and then closes with true; closing it by hand gives false.
    void PlayRewarded(RewardCallback onClosed);
    /// Stays until it is closed by hand.
    void PlayInterstitial(Action onClosed);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Open(bool rewarded, RewardCallback onClosed);
    void ShowCountdown();
    void Close(bool earned);
    float TimeOpen() const;

    RewardCallback _onClosed;
    double _openedAt = 0;
    bool _rewarded = false;
};

}  // namespace stackwagon
