/*
 * Stands in for the publisher's SDK without a network or a screen: public fields hold the answers
 * it gives, and calls leave their trace in lists and flags. Showing an advert stores its close
 * callback, and a stored callback is what counts as an open advert. The test plays the user by
 * closing it, which passes the result back to the code under test.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "publisher/publisher_sdk.h"

namespace stackwagon {

/// An SDK whose answers a test sets, and that writes down what it is told to do. Adverts stay open until the test
/// closes them.
class FakeSdk : public PublisherSdk {
public:
    bool initialized = true;
    bool probeAnswer = true;
    bool rewardedAvailable = true;
    bool interstitialAvailable = false;
    bool adFree = false;
    bool grantsRatePopup = true;

    SdkConfig config;
    // Rewarded and interstitial adverts share this list, in the order they were shown.
    std::vector<std::string> adverts;    // the placements shown
    std::vector<std::string> analytics;  // "loaded", "started 1", "completed 1"
    int rewardedQueries = 0;
    bool bannerShown = false;

    bool IsRewardedOpen() const { return static_cast<bool>(_onRewardedClosed); }
    // The callback is taken out before it runs, so it finds no advert open and can show the next
    // one without that being wiped afterwards. An advert must be open, since an empty callback is
    // not checked for here.
    void CloseRewarded(bool earned) { std::exchange(_onRewardedClosed, {})(earned); }
    void CloseInterstitial() {
        // Does nothing if no interstitial is open.
        if (const Action onClosed = std::exchange(_onInterstitialClosed, {})) onClosed();
    }

    void Start(const SdkConfig& startConfig) override { config = startConfig; }
    bool IsInitialized() const override { return initialized; }
    bool AnswerProbe() override { return probeAnswer; }

    bool IsRewardedAvailable(std::string_view) override {
        ++rewardedQueries;
        return rewardedAvailable;
    }
    void ShowRewarded(std::string_view placement, RewardCallback onClosed) override {
        adverts.emplace_back(placement);
        _onRewardedClosed = std::move(onClosed);
    }

    bool IsAdFree() override { return adFree; }
    bool IsInterstitialAvailable(std::string_view, int) override { return interstitialAvailable; }
    void ShowInterstitial(std::string_view placement, Action onClosed, int) override {
        adverts.emplace_back(placement);
        _onInterstitialClosed = std::move(onClosed);
    }

    void ShowBanner() override { bannerShown = true; }
    void HideBanner() override { bannerShown = false; }
    bool ShouldShowCustomRatePopup(int) override { return grantsRatePopup; }

    void ReportApplicationLoaded() override { analytics.emplace_back("loaded"); }
    void ReportLevelStarted(int level) override { analytics.push_back(fmt::format("started {}", level)); }
    void ReportLevelCompleted(int level, int) override { analytics.push_back(fmt::format("completed {}", level)); }

private:
    RewardCallback _onRewardedClosed;
    Action _onInterstitialClosed;
};

}  // namespace stackwagon
