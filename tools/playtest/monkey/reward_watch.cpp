/*
 * Wraps the offline SDK, which needs a scene to exist: a configuration that arrives earlier is
 * kept until `Serve`, and the callback of each rewarded advert is wrapped to tell the watcher
 * first.
 */
#include "playtest/monkey/reward_watch.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace stackwagon {

void RewardWatch::Serve(Scene& scene) {
    _sdk.emplace(scene);
    if (_config) _sdk->Start(*std::exchange(_config, std::nullopt));
}

void RewardWatch::Start(const SdkConfig& config) {
    if (_sdk) return _sdk->Start(config);
    _config = config;
}

void RewardWatch::ShowRewarded(std::string_view placement, RewardCallback onClosed) {
    Sdk().ShowRewarded(placement,
                       [this, placement = std::string(placement), onClosed = std::move(onClosed)](bool earned) {
                           if (earned && onPaying) onPaying(placement);
                           onClosed(earned);
                       });
}

OfflineSdk& RewardWatch::Sdk() {
    if (!_sdk) throw std::logic_error("the SDK was asked for before it was given its scene");
    return *_sdk;
}

}  // namespace stackwagon
