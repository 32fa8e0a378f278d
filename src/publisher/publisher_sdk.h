#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace stackwagon {

/// What the SDK is started with.
struct SdkConfig {
    std::string applicationKey;  // a secret: never log it

    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    bool updateAttributionConfig = false;

    Action onRemoteConfigUpdated;
    std::function<void(int amount)> onCatalogueReward;
    Action onAdvertRevenuePaid;
    Action onAdvertDisplayed;
    Action onNoAdsOffer;
    Action onNotificationTokenReceived;

    std::string languageOverride = "English";
    int analyticsSegmentOverride = -1;

    bool disableAutomaticBanner = false;
    bool disableBannerTimeouts = false;
    bool disableInterstitials = false;
    bool customNotificationRequest = false;
    bool customConsentPopup = false;
};

/// How a rewarded advert ended: true only when the reward was earned.
using RewardCallback = std::function<void(bool earned)>;

/// The publisher's advertising and analytics SDK, as far as the game uses it.
class PublisherSdk {
public:
    virtual ~PublisherSdk() = default;

    virtual void Start(const SdkConfig& config) = 0;
    virtual bool IsInitialized() const = 0;
    /// The outcome of the connectivity probe in a build that has no runtime endpoint to ask.
    virtual bool AnswerProbe() = 0;

    virtual bool IsRewardedAvailable(std::string_view placement) = 0;
    /// Calls `onClosed` exactly once.
    virtual void ShowRewarded(std::string_view placement, RewardCallback onClosed) = 0;

    /// Whether the player is exempt from interstitials.
    virtual bool IsAdFree() = 0;
    virtual bool IsInterstitialAvailable(std::string_view placement, int countdown) = 0;
    /// `onClosed` may be empty.
    virtual void ShowInterstitial(std::string_view placement, Action onClosed, int countdown) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    /// Whether the game is to show its own rating popup now.
    virtual bool ShouldShowCustomRatePopup(int rate) = 0;

    virtual void ReportApplicationLoaded() = 0;
    virtual void ReportLevelStarted(int level) = 0;
    virtual void ReportLevelCompleted(int level, int score) = 0;
};

}  // namespace stackwagon
