/*
 * Runs a placeholder advert from opening to its one callback. Both kinds open through `Open` and
 * end in `Close`, which reports whether a reward was earned. `OnFrame` rocks the picture and, for
 * a rewarded card, counts down and closes it when the time is up. Time is measured from the uptime
 * stored on opening.
 */
#include "publisher/advert_card.h"

#include <cmath>
#include <utility>

#include "engine/content/fields.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace stackwagon {

void AdvertCard::Describe(Fields& fields) {
    fields.Required("closeButton", closeButton);
    fields.Required("rewardedView", rewardedView);
    fields.Required("interstitialView", interstitialView);
    fields.Required("countdownLabel", countdownLabel);
    fields.Required("picture", picture);
    fields.Required("rewardTime", rewardTime);
    fields.Optional("rockAngle", rockAngle);
    fields.Optional("rockPeriod", rockPeriod);
    fields.Check(rockPeriod > 0.f, "rockPeriod", "expected a number above 0");
}

void AdvertCard::PlayRewarded(RewardCallback onClosed) {
    Open(true, std::move(onClosed));
    // Fills the label at once instead of on the first frame, and needs the opening time that
    // `Open` has just set.
    ShowCountdown();
}

void AdvertCard::PlayInterstitial(Action onClosed) {
    Open(false, [onClosed = std::move(onClosed)](bool) {
        // The wrapper is never empty, so the check in `Close` cannot catch a missing callback and
        // it is tested here.
        if (onClosed) onClosed();
    });
}

void AdvertCard::OnCreate() {
    closeButton->OnClick.Attach(*this, [this] { Close(false); });
}

void AdvertCard::OnFrame() {
    // With an angle of 10 and a period of 2, the picture leans to 10 after 0.5 s and to -10 after
    // 1.5 s.
    picture->SetLocalRotation(rockAngle * std::sin(2.f * Pi * TimeOpen() / rockPeriod));
    if (!_rewarded) return;
    if (TimeOpen() + GameClock::Tolerance >= rewardTime) {
        Close(true);
    } else {
        ShowCountdown();
    }
}

void AdvertCard::Open(bool rewarded, RewardCallback onClosed) {
    _rewarded = rewarded;
    _onClosed = std::move(onClosed);
    _openedAt = Clock().Uptime();
    rewardedView->SetActive(rewarded);
    interstitialView->SetActive(!rewarded);
}

void AdvertCard::ShowCountdown() {
    // Rounds up, so with 5 seconds to wait the label starts at 5 and still reads 1 after 4.2
    // seconds.
    countdownLabel->text = std::to_string(ToInt(std::ceil(rewardTime - TimeOpen())));
}

void AdvertCard::Close(bool earned) {
    Owner().SetActive(false);
    Owner().Destroy();
    // Emptying the member first means a second close reports nothing. The call comes last, when
    // the card is already inactive.
    if (const RewardCallback onClosed = std::exchange(_onClosed, {})) onClosed(earned);
}

float AdvertCard::TimeOpen() const {
    return static_cast<float>(Clock().Uptime() - _openedAt);
}

}  // namespace stackwagon
