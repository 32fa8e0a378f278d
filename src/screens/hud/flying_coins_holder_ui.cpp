/*
 * Creates the coins that fly to a coin bar whenever the wallet's flight handler announces a
 * flight. An after-level flight becomes a burst of eight scattered coins in front of a backdrop
 * window; the other types send a single coin. Either way the caller's onFinished goes to exactly
 * one coin. The layer is shown when a level loads and hidden when it is won.
 */
#include "screens/hud/flying_coins_holder_ui.h"

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "frame/level_service.h"
#include "gameplay/coins/coin_flight_handler.h"
#include "gameplay/coins/flying_coin_controller.h"
#include "gameplay/coins/general_coins_service.h"

namespace stackwagon {

namespace {

constexpr int BurstCoins = 8;
constexpr float BurstSpread = 1.4f;  // world units

}  // namespace

void FlyingCoinsHolderUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("coinsPrefabs", coinsPrefabs);
    // CreateCoin uses the coin type as an index without a check of its own, so a shorter list
    // would be read past its end.
    fields.Check(coinsPrefabs.size() == 3, "coinsPrefabs", "expected three templates: classic, mini and after-level");
    fields.Required("back", back);
    fields.Check(back.Get() != this, "back", "expected a window other than the holder itself");
}

void FlyingCoinsHolderUI::Construct(GeneralCoinsService& generalCoinsService, LevelService& levelService) {
    _generalCoinsService = &generalCoinsService;
    levelService.OnLevelLoaded.Attach(*this, [this] { Show(); });
    levelService.OnLevelWon.Attach(*this, [this] { Hide(); });
}

void FlyingCoinsHolderUI::OnFirstFrame() {
    _generalCoinsService->FlightHandler.OnFlightStarted.Attach(*this, &FlyingCoinsHolderUI::StartFlight);
}

void FlyingCoinsHolderUI::StartFlight(Vec3 start, Node* target, CoinType type, const Action& onFinished) {
    if (type != CoinType::afterLevel) {
        CreateCoin(type, start).StartFlight(start, target, onFinished);
        return;
    }
    for (int i = 0; i < BurstCoins; ++i) {
        // The first coin carries the whole reward; the others are for show.
        const Action onArrived = i == 0 ? onFinished : Action();
        CreateCoin(type, start).StartFlightRandomly(start, BurstSpread, target, Owner(), onArrived, *back);
    }
}

FlyingCoinController& FlyingCoinsHolderUI::CreateCoin(CoinType type, Vec3 position) {
    // The templates have to stand in the order of the CoinType values. Each coin becomes a child
    // of this node and so belongs to this layer.
    return GetScene().Instantiate(coinsPrefabs[static_cast<int>(type)],
                                  {.parent = &Owner(), .position = position, .rotation = 0.f});
}

}  // namespace stackwagon
