#include "gameplay/coins/in_level_coins_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    _coinsInCurrentAttempt = SaturatingAdd(_coinsInCurrentAttempt, amount);
    OnCoinsInCurrentAttemptUpdated.Raise(_coinsInCurrentAttempt);
    // Weapons go on firing after the gunner's death, and what they earn belongs to the lost attempt.
    if (saveCoins) SaveLostAttempt();
}

void InLevelCoinsService::OnLevelLost() {
    saveCoins = true;
    _collected.reset();
    SaveLostAttempt();
}

void InLevelCoinsService::CollectLostAttempt(int coins) {
    _collected = coins;
    SaveLostAttempt();
}

void InLevelCoinsService::PayOutLostAttempt(Vec3 pos) {
    if (!_collected) return;
    const int coins = *std::exchange(_collected, std::nullopt);
    // In the same frame, so in the same transaction: the flight saves what it carries as it sets off.
    SaveLostAttempt();
    _wallet.SpawnCoinAfterLevel(pos, coins);
}

void InLevelCoinsService::ForgetLostAttempt() {
    saveCoins = false;
    _collected.reset();
    SaveLostAttempt();
}

void InLevelCoinsService::ResetCoinsInCurrentAttempt() {
    // Ended before the player chose, as a jump of the debug menu can, the attempt is booked and its payout dropped.
    if (saveCoins) Book(_coinsInCurrentAttempt);
    saveCoins = false;
    _coinsInCurrentAttempt = 0;
    SaveLostAttempt();
    OnCoinsInCurrentAttemptUpdated.Raise(0);
}

void InLevelCoinsService::Book(int coins) {
    SetTotalCoinsEarnedInLevel(SaturatingAdd(TotalCoinsEarnedInLevel(), coins));
    if (coins > MaxCoinsEarnedInLevel()) SetMaxCoinsEarnedInLevel(coins);
}

// The last run ended between a loss and the end of its payout: the level's end was never reached, or the coins never
// set off. The advert was not watched to its end, or its doubled coins were collected and are what is owed.
void InLevelCoinsService::SettleLastRun() {
    if (const int unbooked = Saved(PlayerKeys::LostAttemptCoinsKey); unbooked > 0) Book(unbooked);
    if (const int owed = Saved(PlayerKeys::LostAttemptPayoutKey); owed > 0) _wallet.AddCoins(owed);
    SaveLostAttempt();
}

void InLevelCoinsService::SaveLostAttempt() {
    const int attempt = saveCoins ? _coinsInCurrentAttempt : 0;
    SetSaved(PlayerKeys::LostAttemptCoinsKey, attempt);
    SetSaved(PlayerKeys::LostAttemptPayoutKey, _collected.value_or(attempt));
}

int InLevelCoinsService::Saved(std::string_view key) const {
    return std::max(_settings.GetInt(key), 0);
}

// A save that has never lost an attempt, or has been wiped since, gets no keys for nothing.
void InLevelCoinsService::SetSaved(std::string_view key, int value) {
    if (_settings.GetInt(key) != value) _settings.SetInt(key, value);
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
