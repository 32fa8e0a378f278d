#include "gameplay/coins/in_level_coins_service.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/settings_store.h"
#include "frame/level_service.h"
#include "frame/player_keys.h"
#include "gameplay/coins/coin_flight_handler.h"

namespace stackwagon {

InLevelCoinsService::InLevelCoinsService(LevelService& levelService, CoinFlightHandler& flightHandler,
                                         SettingsStore& settings)
    : _flightHandler(flightHandler), _settings(settings) {
    levelService.OnLevelLost.Attach(*this, [this] { saveCoins = true; });
    levelService.OnResetBetweenLevels.Attach(*this, &InLevelCoinsService::ResetCoinsInCurrentAttempt);
    levelService.OnLevelWon.Attach(*this, &InLevelCoinsService::ResetCounters);
}

int InLevelCoinsService::MaxCoinsEarnedInLevel() const {
    return std::max(_settings.GetInt(PlayerKeys::MaxCoinsEarnedInLevel), 0);
}

int InLevelCoinsService::TotalCoinsEarnedInLevel() const {
    return std::max(_settings.GetInt(PlayerKeys::TotalCoinsEarnedInLevel), 0);
}

void InLevelCoinsService::SpawnCoinForEnemy(Vec3 pos) {
    SpawnCoin(pos, PriceForEnemy);
}

void InLevelCoinsService::SpawnCoinForTowerDamaged(Vec3 pos, float damage) {
    const int earned = std::isfinite(damage) ? ToInt(damage / EnemyTowerHpForCoin) : 0;
    SpawnCoin(pos, std::max(earned, 1));
}

void InLevelCoinsService::SpawnCoinForEnemyTowerDestroyed(Vec3 pos, int stage) {
    SpawnCoin(pos, SaturatingMultiply(stage + 1, PriceForEnemyTower));
}

void InLevelCoinsService::SpawnCoin(Vec3 pos, int amount) {
    _flightHandler.SpawnCoin(
        pos, CoinType::classic, [this, amount] { AddCoinsInCurrentAttempt(amount); }, PositionType::world,
        CoinBarType::inLevel);
}

void InLevelCoinsService::AddCoinsInCurrentAttempt(int amount) {
    _coinsInCurrentAttempt = SaturatingAdd(_coinsInCurrentAttempt, amount);
    OnCoinsInCurrentAttemptUpdated.Raise(_coinsInCurrentAttempt);
}

void InLevelCoinsService::ResetCoinsInCurrentAttempt() {
    if (saveCoins) {
        SetTotalCoinsEarnedInLevel(SaturatingAdd(TotalCoinsEarnedInLevel(), _coinsInCurrentAttempt));
        if (_coinsInCurrentAttempt > MaxCoinsEarnedInLevel()) SetMaxCoinsEarnedInLevel(_coinsInCurrentAttempt);
    }
    saveCoins = false;
    _coinsInCurrentAttempt = 0;
    OnCoinsInCurrentAttemptUpdated.Raise(0);
}

void InLevelCoinsService::ResetCounters() {
    SetMaxCoinsEarnedInLevel(0);
    SetTotalCoinsEarnedInLevel(0);
}

void InLevelCoinsService::SetMaxCoinsEarnedInLevel(int coins) {
    _settings.SetInt(PlayerKeys::MaxCoinsEarnedInLevel, coins);
    OnMaxCoinsEarnedInLevelUpdated.Raise(coins);
}

void InLevelCoinsService::SetTotalCoinsEarnedInLevel(int coins) {
    _settings.SetInt(PlayerKeys::TotalCoinsEarnedInLevel, coins);
}

}  // namespace stackwagon
