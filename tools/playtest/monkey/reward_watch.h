#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "publisher/offline_sdk.h"

namespace stackwagon {

/// The offline stand-in of the publisher's SDK, with a watcher who hears of each rewarded advert that pays, just before
/// it pays. The game is made with it before its scene can be named, so the stand-in comes to life in `Serve`.
class RewardWatch : public PublisherSdk {
public:
    /// Told the placement of an advert that is about to pay its reward.
    std::function<void(std::string_view placement)> onPaying;

    /// Once, after the game is made and before its first tick.
    void Serve(Scene& scene);

    void Start(const SdkConfig& config) override;
    bool IsInitialized() const override { return _sdk && _sdk->IsInitialized(); }
    bool AnswerProbe() override { return Sdk().AnswerProbe(); }

    bool IsRewardedAvailable(std::string_view placement) override { return Sdk().IsRewardedAvailable(placement); }
    void ShowRewarded(std::string_view placement, RewardCallback onClosed) override;

    bool IsAdFree() override { return Sdk().IsAdFree(); }
    bool IsInterstitialAvailable(std::string_view placement, int countdown) override {
        return Sdk().IsInterstitialAvailable(placement, countdown);
    }
    void ShowInterstitial(std::string_view placement, Action onClosed, int countdown) override {
        Sdk().ShowInterstitial(placement, std::move(onClosed), countdown);
    }

    void ShowBanner() override { Sdk().ShowBanner(); }
    void HideBanner() override { Sdk().HideBanner(); }
    bool ShouldShowCustomRatePopup(int rate) override { return Sdk().ShouldShowCustomRatePopup(rate); }

    void ReportApplicationLoaded() override { Sdk().ReportApplicationLoaded(); }
    void ReportLevelStarted(int level) override { Sdk().ReportLevelStarted(level); }
    void ReportLevelCompleted(int level, int score) override { Sdk().ReportLevelCompleted(level, score); }

private:
    /// Throws if it is asked for before `Serve`.
    OfflineSdk& Sdk();

    std::optional<OfflineSdk> _sdk;
    std::optional<SdkConfig> _config;  // given before there was a stand-in to start
};

}  // namespace stackwagon
