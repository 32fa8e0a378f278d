#include "gameplay/coins/general_coins_service.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/platform/settings_store.h"
#include "frame/level_service.h"
#include "frame/player_keys.h"
#include "gameplay/coins/coin_flight_handler.h"

namespace stackwagon {

GeneralCoinsService::GeneralCoinsService(CoinFlightHandler& flightHandler, LevelService& levelService,
                                         SettingsStore& settings)
    : FlightHandler(flightHandler), _settings(settings) {
    levelService.OnLevelWon.Attach(*this, [this] { SetCoins(0); });
    // The last run ended while these were in the air.
    if (CoinsInFlight() > 0) Land(CoinsInFlight());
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

int GeneralCoinsService::CoinsInFlight() const {
    return std::max(_settings.GetInt(PlayerKeys::CoinsInFlightKey), 0);
}

void GeneralCoinsService::SetOff(int amount) {
    _settings.SetInt(PlayerKeys::CoinsInFlightKey, SaturatingAdd(CoinsInFlight(), std::max(amount, 0)));
}

void GeneralCoinsService::SpawnCoinForWeaponSell(Vec3 pos, int cost) {
    SetOff(cost);
    FlightHandler.SpawnCoin(
        pos, CoinType::classic, [this, cost] { Land(cost); }, PositionType::world, CoinBarType::general);
}

void GeneralCoinsService::SpawnCoinAfterLevel(Vec3 pos, int cost) {
    SetOff(cost);
    FlightHandler.SpawnCoin(
        pos, CoinType::afterLevel, [this, cost] { Land(cost); }, PositionType::screen, CoinBarType::general);
}

// Both writes go into the same frame's transaction, so the coins are in one place or the other, never both or neither.
void GeneralCoinsService::Land(int amount) {
    amount = std::max(amount, 0);
    const int inFlight = CoinsInFlight();
    // Only a wiped save can have lost what a flight set off; anything else is a flight that never saved its coins.
    if (inFlight < amount) LogError(fmt::format("{} coins landed, but only {} were in the air", amount, inFlight));
    _settings.SetInt(PlayerKeys::CoinsInFlightKey, std::max(inFlight - amount, 0));
    AddCoins(amount);
}

void GeneralCoinsService::SetCoins(int coins) {
    _settings.SetInt(PlayerKeys::GeneralCoinsKey, coins);
    OnCoinsCountUpdated.Raise(coins);
}

}  // namespace stackwagon
