#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace stackwagon {

class Network;

/// A connectivity check by ping, as an alternative to `ConnectionChecker`. The game does not use it.
class ConnectionService : public Component {
public:
    static constexpr char Ping_Address[] = "8.8.8.8";
    static constexpr float Ping_Timeout = 1.5f;  // scaled seconds; applies unless `pingTimeout` is above 0

    void Construct(Network& network) { _network = &network; }

    void CheckConnection(std::function<void(bool)> callback, float pingTimeout = 0.f);
    /// The same check, for the caller to run.
    Routine CheckConnectionState(std::function<void(bool)> callback, float pingTimeout = 0.f);

private:
    Network* _network = nullptr;
};

}  // namespace stackwagon
