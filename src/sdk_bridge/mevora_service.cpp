/*
 * Runs rewarded adverts as a routine spread over frames and passes interstitials straight to the
 * SDK. A request holds the loading flag while it probes the connection and then waits for an
 * advert; the flag turns other requests away and tells a stop whether there is anything to end.
 * The result callback is kept twice: one copy goes to the SDK with the advert, the other answers
 * false on a failure or a stop. Construct must come before Initialize, which hooks into the level
 * events.
 */
#include "sdk_bridge/mevora_service.h"

#include <utility>

#include "frame/level_service.h"
#include "publisher/build_settings.h"
#include "sdk_bridge/connection_checker.h"

namespace stackwagon {

void MevoraService::Construct(LevelService& levelService, ConnectionChecker& connectionChecker, PublisherSdk& sdk,
                              const BuildSettings& settings) {
    _levelService = &levelService;
    _connectionChecker = &connectionChecker;
    _sdk = &sdk;
    _settings = &settings;
}

void MevoraService::Initialize() {
    _levelService->OnLevelWon.Attach(*this, [this] { StopLoadingRewarded(); });
    _levelService->OnResetBetweenLevels.Attach(*this, [this] {
        StopLoadingRewarded();
        ShowInterstitial(MevoraInterstitial::AFTER_LEVEL);
    });
}

void MevoraService::RequestReward(std::string_view placement, const Action& loadingStartCallback,
                                  RewardCallback resultCallback) {
    if (_isRewardLoading) return;
    if (loadingStartCallback) loadingStartCallback();
    Start(LoadRewarded(std::string(placement), std::move(resultCallback)));
}

Routine MevoraService::LoadRewarded(std::string placement, RewardCallback resultCallback) {
    // Copied, not moved: the routine still needs its own callback to hand to the SDK.
    lastWaitedCallback = resultCallback;
    lastRewardedPlacement = placement;
    _isRewardLoading = true;

    const auto probe = _connectionChecker->ConnectionState(_settings->runtimeEndpoint);
    std::optional<bool> connected;
    while (!connected.has_value()) {
        co_await NextFrame();
        connected = probe->Poll();
    }
    if (!*connected) {
        Fail(_connectionChecker->OnNoConnectionCalled);
        co_return;
    }

    // The wait for an advert is timed from the end of the probe, so a request can take the probe's
    // time on top.
    const double deadline = Clock().UnscaledTime() + timeForWaitingAds - GameClock::Tolerance;
    while (Clock().UnscaledTime() < deadline) {
        if (_sdk->IsRewardedAvailable(placement)) {
            // The result is the SDK's to give from here on, even if it gives it before it returns.
            _isRewardLoading = false;
            _sdk->ShowRewarded(placement, std::move(resultCallback));
            co_return;
        }
        co_await NextFrame();
    }
    Fail(_connectionChecker->OnBadConnectionCalled);
}

void MevoraService::Fail(const Event<>& notice) {
    // The flag is still up while the callback and the notice run, so a new request made from
    // either is dropped.
    Refuse();
    notice.Raise();
    _isRewardLoading = false;
}

void MevoraService::Refuse() {
    // Taken out first, so that a callback that stops the request or ends the level is not answered twice.
    if (const RewardCallback callback = std::exchange(lastWaitedCallback, {})) callback(false);
}

void MevoraService::StopLoadingRewarded() {
    // Once the advert is showing the flag is down, so the stored callback is left alone and the
    // SDK gives the only result.
    if (!_isRewardLoading) return;
    Refuse();
    lastRewardedPlacement.clear();
    _isRewardLoading = false;
    StopRoutines();
}

void MevoraService::StopLoadingRewarded(std::string_view adsPlacement) {
    if (adsPlacement == lastRewardedPlacement) StopLoadingRewarded();
}

void MevoraService::ShowInterstitial(std::string_view placement, Action callback) {
    constexpr int countdown = 0;
    if (!_sdk->IsAdFree() && _sdk->IsInterstitialAvailable(placement, countdown)) {
        _sdk->ShowInterstitial(placement, std::move(callback), countdown);
    } else if (callback) {
        callback();
    }
}

void MevoraService::ShowInterstitialWithDelay(std::string_view placement, float time) {
    // The placement is copied because the view may not outlive the wait.
    Start(DelayInterstitial(std::string(placement), time));
}

Routine MevoraService::DelayInterstitial(std::string placement, float time) {
    co_await RealSeconds(time);
    ShowInterstitial(placement);
}

void MevoraService::ShowRateUsPopup() {
    if (_sdk->ShouldShowCustomRatePopup(0)) OnCustomRateUsPopUpCalled.Raise();
}

}  // namespace stackwagon
