/*
 * Plays the part of an advert and analytics SDK on the local machine. Both kinds of advert go
 * through `OpenCard`, which logs the placement, builds a card and suspends the scene around it.
 * The remembered card tells whether another advert may open, and interstitials also wait out an
 * interval. Reports go to the log.
 */
#include "publisher/offline_sdk.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "publisher/advert_card.h"

namespace stackwagon {

namespace {

constexpr char CardTemplate[] = "templates/publisher/advert_card.json";

void Log(std::string_view line) {
    LogInfo(fmt::format("Placeholder SDK: {}", line));
}

}  // namespace

void OfflineSdk::Start(const SdkConfig& config) {
    _initialized = true;
    _bannerShown = !config.disableAutomaticBanner;
    Log("started");
}

bool OfflineSdk::IsRewardedAvailable(std::string_view /*placement*/) {
    return !IsCardOpen();
}

void OfflineSdk::ShowRewarded(std::string_view placement, RewardCallback onClosed) {
    OpenCard(placement).PlayRewarded(std::move(onClosed));
}

bool OfflineSdk::IsInterstitialAvailable(std::string_view /*placement*/, int /*countdown*/) {
    // The stored time starts at 0, so a clock reading of 299 is still too early and 300 is enough.
    // Rewarded adverts do not restart the wait.
    return !IsCardOpen() && Now() - _lastInterstitialTime >= InterstitialInterval;
}

void OfflineSdk::ShowInterstitial(std::string_view placement, Action onClosed, int /*countdown*/) {
    // The interval runs from the opening of the card, not from its closing.
    _lastInterstitialTime = Now();
    OpenCard(placement).PlayInterstitial(std::move(onClosed));
}

void OfflineSdk::ReportApplicationLoaded() {
    Log("application loaded");
}

void OfflineSdk::ReportLevelStarted(int level) {
    Log(fmt::format("level {} started", level));
}

void OfflineSdk::ReportLevelCompleted(int level, int score) {
    Log(fmt::format("level {} completed with score {}", level, score));
}

AdvertCard& OfflineSdk::OpenCard(std::string_view placement) {
    Log(fmt::format("showing {}", placement));
    // Replaces the reference to the previous card, so callers should ask for availability before
    // showing an advert.
    _card = _scene.Instantiate(Template<AdvertCard>(_scene.Systems().content.LoadBlueprint(CardTemplate)));
    // A phone's advert takes over the screen, and the game under it stands still until it closes.
    _scene.Suspend(_card->Owner());
    return *_card;
}

bool OfflineSdk::IsCardOpen() const {
    // Null until the first advert; after that, a card that has closed no longer counts as running.
    return _card && _card->IsRunning();
}

double OfflineSdk::Now() const {
    return _scene.Systems().clock.UnscaledTime();
}

}  // namespace stackwagon
