#pragma once

#include "publisher/publisher_sdk.h"

namespace stackwagon {

class AdvertCard;
class Scene;

/// Stands in for the publisher's SDK without any network: adverts are placeholder cards and analytics go to the log.
class OfflineSdk : public PublisherSdk {
public:
    static constexpr double InterstitialInterval = 300;  // unscaled seconds, also before the first one

    explicit OfflineSdk(Scene& scene) : _scene(scene) {}

    void Start(const SdkConfig& config) override;
    bool IsInitialized() const override { return _initialized; }
    bool AnswerProbe() override { return true; }

    bool IsRewardedAvailable(std::string_view placement) override;
    void ShowRewarded(std::string_view placement, RewardCallback onClosed) override;

    bool IsAdFree() override { return false; }
    bool IsInterstitialAvailable(std::string_view placement, int countdown) override;
    void ShowInterstitial(std::string_view placement, Action onClosed, int countdown) override;

    void ShowBanner() override { _bannerShown = true; }
    void HideBanner() override { _bannerShown = false; }
    /// The banner has this state and no picture.
    bool IsBannerShown() const { return _bannerShown; }

    bool ShouldShowCustomRatePopup(int /*rate*/) override { return true; }

    void ReportApplicationLoaded() override;
    void ReportLevelStarted(int level) override;
    void ReportLevelCompleted(int level, int score) override;

private:
    AdvertCard& OpenCard(std::string_view placement);
    bool IsCardOpen() const;
    double Now() const;

    Scene& _scene;
    Ref<AdvertCard> _card;
    double _lastInterstitialTime = 0;
    bool _initialized = false;
    bool _bannerShown = false;
};

}  // namespace stackwagon
