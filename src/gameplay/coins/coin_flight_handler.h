#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace stackwagon {

class CameraService;
class Node;

/// The look and flight of a coin; indexes the flying-coin layer's templates.
enum class CoinType { classic = 0, mini = 1, afterLevel = 2 };
enum class CoinBarType { general = 0, inLevel = 1 };
enum class PositionType { world = 0, screen = 1 };

/// What a coin bar calls, at once, with the node that coins should fly to.
using CoinBarAnswer = std::function<void(Node& target)>;

/// The bridge from the coin services to the screens: finds a flight's start and target, and asks the flying-coin layer
/// to make the coins.
class CoinFlightHandler {
public:
    /// The world position, the target (null when the bar did not answer), the look, and what to run on landing.
    Event<Vec3, Node*, CoinType, const Action&> OnFlightStarted;
    Event<const CoinBarAnswer&> InLevelCoinsBarPosRequested;
    Event<const CoinBarAnswer&> GeneralCoinsBarPosRequested;

    explicit CoinFlightHandler(CameraService& cameraService) : _cameraService(cameraService) {}

    void SpawnCoin(Vec3 spawnPos, CoinType coinType, const Action& finCallback, PositionType positionType,
                   CoinBarType coinBarType);

private:
    CameraService& _cameraService;
};

}  // namespace stackwagon
