/*
 * Pings a fixed address once and polls for the reply each frame until it comes or the deadline
 * passes, then hands the verdict to the callback.
 */
#include "sdk_bridge/connection_service.h"

#include "engine/platform/network.h"
#include "engine/scene/scene.h"

namespace stackwagon {

void ConnectionService::CheckConnection(std::function<void(bool)> callback, float pingTimeout) {
    Start(CheckConnectionState(std::move(callback), pingTimeout));
}

Routine ConnectionService::CheckConnectionState(std::function<void(bool)> callback, float pingTimeout) {
    const auto ping = _network->Ping(Ping_Address);
    const double deadline = GetScene().TimeSinceLoad() + (pingTimeout > 0.f ? pingTimeout : Ping_Timeout);
    while (GetScene().TimeSinceLoad() < deadline) {
        if (const std::optional<int> roundTrip = ping->Poll()) {
            // With a round trip of 0 or less, the network's own reachability decides instead.
            callback(*roundTrip > 0 || _network->IsReachable());
            co_return;
        }
        co_await NextFrame();
    }
    callback(false);
}

}  // namespace stackwagon
