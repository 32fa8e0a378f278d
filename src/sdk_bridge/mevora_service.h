#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "publisher/publisher_sdk.h"
#include "sdk_bridge/placements.h"

namespace stackwagon {

class ConnectionChecker;
class LevelService;
struct BuildSettings;

/// The game's one gateway to adverts. A rewarded request probes the connection, waits a limited time for an advert and
/// ends in exactly one result. An interstitial is offered whenever a level ends.
class MevoraService : public Component {
public:
    static constexpr float timeForWaitingAds = 10.f;  // unscaled seconds

    Event<> OnCustomRateUsPopUpCalled;

    void Construct(LevelService& levelService, ConnectionChecker& connectionChecker, PublisherSdk& sdk,
                   const BuildSettings& settings);
    void Initialize();

    /// True from an accepted request until it fails, is stopped or has its advert on screen.
    bool IsRewardLoading() const { return _isRewardLoading; }
    /// While another request is loading this one is dropped, and neither callback runs.
    void RequestReward(std::string_view placement, const Action& loadingStartCallback, RewardCallback resultCallback);
    /// Ends the loading request, if there is one, with the result false.
    void StopLoadingRewarded();
    void StopLoadingRewarded(std::string_view adsPlacement);

    /// `callback` runs when the advert closes, or at once when none is shown.
    void ShowInterstitial(std::string_view placement, Action callback = {});
    void ShowInterstitialWithDelay(std::string_view placement, float time);

    /// Raises `OnCustomRateUsPopUpCalled` if the SDK agrees.
    void ShowRateUsPopup();

private:
    Routine LoadRewarded(std::string placement, RewardCallback resultCallback);
    Routine DelayInterstitial(std::string placement, float time);
    void Fail(const Event<>& notice);
    void Refuse();

    LevelService* _levelService = nullptr;
    ConnectionChecker* _connectionChecker = nullptr;
    PublisherSdk* _sdk = nullptr;
    const BuildSettings* _settings = nullptr;

    bool _isRewardLoading = false;
    RewardCallback lastWaitedCallback;
    std::string lastRewardedPlacement;
};

}  // namespace stackwagon
