#include "gameplay/coins/in_level_coins_service.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/settings_store.h"
#include "frame/level_service.h"
#include "frame/player_keys.h"
#include "gameplay/coins/coin_flight_handler.h"
#include "gameplay/coins/general_coins_service.h"

namespace stackwagon {

InLevelCoinsService::InLevelCoinsService(LevelService& levelService, CoinFlightHandler& flightHandler,
                                         GeneralCoinsService& wallet, SettingsStore& settings)
    : _flightHandler(flightHandler), _wallet(wallet), _settings(settings) {
    levelService.OnLevelLost.Attach(*this, &InLevelCoinsService::OnLevelLost);
    levelService.OnResetBetweenLevels.Attach(*this, &InLevelCoinsService::ResetCoinsInCurrentAttempt);
    levelService.OnLevelWon.Attach(*this, &InLevelCoinsService::ResetCounters);
    SettleLastRun();
}

int InLevelCoinsService::MaxCoinsEarnedInLevel() const {
    return Saved(PlayerKeys::MaxCoinsEarnedInLevel);
}

int InLevelCoinsService::TotalCoinsEarnedInLevel() const {
    return Saved(PlayerKeys::TotalCoinsEarnedInLevel);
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
    const int before = _coinsInCurrentAttempt;
    _coinsInCurrentAttempt = SaturatingAdd(_coinsInCurrentAttempt, amount);
    OnCoinsInCurrentAttemptUpdated.Raise(_coinsInCurrentAttempt);
    // Weapons go on firing after the gunner's death, and what they earn belongs to the lost attempt.
    if (saveCoins) {
        _settings.SetInt(PlayerKeys::LostAttemptCoinsKey, _coinsInCurrentAttempt);
        if (!_collected) AddToPayout(_coinsInCurrentAttempt - before);
    }
}

void InLevelCoinsService::OnLevelLost() {
    saveCoins = true;
    _collected = false;
    _settings.SetInt(PlayerKeys::LostAttemptCoinsKey, _coinsInCurrentAttempt);
    AddToPayout(_coinsInCurrentAttempt);
}

void InLevelCoinsService::CollectLostAttempt(int coins) {
    if (saveCoins && !_collected) AddToPayout(-_coinsInCurrentAttempt);  // owed until now, in case of no choice
    _collected = true;
    AddToPayout(coins);
}

void InLevelCoinsService::PayOutLostAttempt(Vec3 pos, int coins) {
    AddToPayout(-coins);
    _wallet.SpawnCoinAfterLevel(pos, coins);
}

void InLevelCoinsService::ResetCoinsInCurrentAttempt() {
    if (saveCoins) {
        Book(_coinsInCurrentAttempt);
        _settings.SetInt(PlayerKeys::LostAttemptCoinsKey, 0);
        // Ended before the player chose, as a jump of the debug menu can: the game drops the payout.
        if (!_collected) AddToPayout(-_coinsInCurrentAttempt);
    }
    saveCoins = false;
    _collected = false;
    _coinsInCurrentAttempt = 0;
    OnCoinsInCurrentAttemptUpdated.Raise(0);
}

void InLevelCoinsService::Book(int coins) {
    SetTotalCoinsEarnedInLevel(SaturatingAdd(TotalCoinsEarnedInLevel(), coins));
    if (coins > MaxCoinsEarnedInLevel()) SetMaxCoinsEarnedInLevel(coins);
}

// The last run ended between a loss and the end of its payout: the level's end was never reached, or the coins never
// set off. The advert was not watched to its end, or its doubled coins were collected and are what is owed.
void InLevelCoinsService::SettleLastRun() {
    if (const int unbooked = Saved(PlayerKeys::LostAttemptCoinsKey); unbooked > 0) {
        Book(unbooked);
        _settings.SetInt(PlayerKeys::LostAttemptCoinsKey, 0);
    }
    if (const int owed = Saved(PlayerKeys::LostAttemptPayoutKey); owed > 0) {
        _wallet.AddCoins(owed);
        _settings.SetInt(PlayerKeys::LostAttemptPayoutKey, 0);
    }
}

int InLevelCoinsService::Saved(std::string_view key) const {
    return std::max(_settings.GetInt(key), 0);
}

void InLevelCoinsService::AddToPayout(int coins) {
    _settings.SetInt(PlayerKeys::LostAttemptPayoutKey,
                     std::max(SaturatingAdd(Saved(PlayerKeys::LostAttemptPayoutKey), coins), 0));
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
