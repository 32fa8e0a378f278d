#include "gameplay/coins/general_coins_service.h"

#include <algorithm>

#include "engine/platform/settings_store.h"
#include "frame/level_service.h"
#include "frame/player_keys.h"
#include "gameplay/coins/coin_flight_handler.h"

namespace stackwagon {

GeneralCoinsService::GeneralCoinsService(CoinFlightHandler& flightHandler, LevelService& levelService,
                                         SettingsStore& settings)
    : FlightHandler(flightHandler), _settings(settings) {
    levelService.OnLevelWon.Attach(*this, [this] { SetCoins(0); });
}

int GeneralCoinsService::Coins() const {
    return std::max(_settings.GetInt(PlayerKeys::GeneralCoinsKey), 0);
}

void GeneralCoinsService::SpendCoins(int amount) {
    if (HasEnoughCoins(amount)) AddCoins(SaturatingMultiply(amount, -1));
}

void GeneralCoinsService::AddCoins(int amount) {
    SetCoins(SaturatingAdd(Coins(), amount));
}

void GeneralCoinsService::SpawnCoinForWeaponSell(Vec3 pos, int cost) {
    FlightHandler.SpawnCoin(
        pos, CoinType::classic, [this, cost] { AddCoins(cost); }, PositionType::world, CoinBarType::general);
}

void GeneralCoinsService::SpawnCoinAfterLevel(Vec3 pos, int cost) {
    FlightHandler.SpawnCoin(
        pos, CoinType::afterLevel, [this, cost] { AddCoins(cost); }, PositionType::screen, CoinBarType::general);
}

void GeneralCoinsService::SetCoins(int coins) {
    _settings.SetInt(PlayerKeys::GeneralCoinsKey, coins);
    OnCoinsCountUpdated.Raise(coins);
}

}  // namespace stackwagon
