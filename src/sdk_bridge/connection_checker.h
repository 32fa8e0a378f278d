#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/network.h"

namespace stackwagon {

class GameClock;
class PublisherSdk;

/// The connectivity probe before a rewarded advert, and the two notices that the connection popup listens to.
class ConnectionChecker {
public:
    static constexpr float ProbeTimeout = 10.f;  // unscaled seconds

    Event<> OnNoConnectionCalled;   // the probe failed
    Event<> OnBadConnectionCalled;  // the probe succeeded, but no advert came in time

    ConnectionChecker(Network& network, PublisherSdk& sdk, GameClock& clock)
        : _network(network), _sdk(sdk), _clock(clock) {}

    /// Yields whether `url` answered successfully and in time. For an empty one the SDK answers.
    std::unique_ptr<Pending<bool>> ConnectionState(const std::string& url);

private:
    Network& _network;
    PublisherSdk& _sdk;
    const GameClock& _clock;
};

}  // namespace stackwagon
