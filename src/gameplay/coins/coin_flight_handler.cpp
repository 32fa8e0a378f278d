/*
 * Works out where a coin starts and which bar it flies to, then hands both on in one event.
 */
#include "gameplay/coins/coin_flight_handler.h"

#include "frame/camera_service.h"

namespace stackwagon {

void CoinFlightHandler::SpawnCoin(Vec3 spawnPos, CoinType coinType, const Action& finCallback,
                                  PositionType positionType, CoinBarType coinBarType) {
    if (positionType != PositionType::world) spawnPos = _cameraService.ScreenToWorldPoint(Vec2(spawnPos));

    Node* target = nullptr;
    const auto& request =
        coinBarType == CoinBarType::inLevel ? InLevelCoinsBarPosRequested : GeneralCoinsBarPosRequested;
    // The answer must come during `Raise`, since the lambda writes to a local; of several answers
    // the last wins.
    request.Raise([&target](Node& bar) { target = &bar; });

    OnFlightStarted.Raise(spawnPos, target, coinType, finCallback);
}

}  // namespace stackwagon
