#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace stackwagon {

class CoinFlightHandler;
class LevelService;
class SettingsStore;

/// Counts the coins of the running attempt, and saves the best and the total of the level's lost attempts.
/// A coin counts when it lands, for whichever attempt is running then.
class InLevelCoinsService : public Tracked {
public:
    static constexpr int PriceForEnemy = 2;
    static constexpr int EnemyTowerHpForCoin = 300;
    static constexpr int PriceForEnemyTower = 100;  // times the stage's number

    Event<> OnX2PopUpCalled;
    Event<int> OnCoinsInCurrentAttemptUpdated;
    Event<int> OnMaxCoinsEarnedInLevelUpdated;

    InLevelCoinsService(LevelService& levelService, CoinFlightHandler& flightHandler, SettingsStore& settings);

    int CoinsInCurrentAttempt() const { return _coinsInCurrentAttempt; }
    int MaxCoinsEarnedInLevel() const;
    int TotalCoinsEarnedInLevel() const;

    void SpawnCoinForEnemy(Vec3 pos);
    void SpawnCoinForTowerDamaged(Vec3 pos, float damage);
    /// `stage` counts from 0.
    void SpawnCoinForEnemyTowerDestroyed(Vec3 pos, int stage);

    void CallX2PopUp() { OnX2PopUpCalled.Raise(); }

private:
    void SpawnCoin(Vec3 pos, int amount);
    void AddCoinsInCurrentAttempt(int amount);
    void ResetCoinsInCurrentAttempt();
    void ResetCounters();
    void SetMaxCoinsEarnedInLevel(int coins);
    void SetTotalCoinsEarnedInLevel(int coins);

    CoinFlightHandler& _flightHandler;
    SettingsStore& _settings;
    int _coinsInCurrentAttempt = 0;
    bool saveCoins = false;  // the attempt was lost, so the next reset banks it
};

}  // namespace stackwagon
