#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace stackwagon {

class CoinFlightHandler;
class GeneralCoinsService;
class LevelService;
class SettingsStore;

/// Counts the coins of the running attempt, and saves the best and the total of the level's lost attempts.
/// A coin counts when it lands, for whichever attempt is running then.
///
/// The coins of an attempt live in memory while it is played. Once it is lost they are the player's, so from the loss
/// on they are also saved: what the level's end has still to book into the statistics, and what the wallet is owed
/// until the payout sets off (the attempt's own coins until the player collects, then what they collected). A run that
/// ends in between has the next start book and pay whatever is left, once. At most one lost attempt is pending, and
/// each step writes both figures whole, from what it knows, rather than moving them up and down.
class InLevelCoinsService : public Tracked {
public:
    static constexpr int PriceForEnemy = 2;
    static constexpr int EnemyTowerHpForCoin = 300;
    static constexpr int PriceForEnemyTower = 100;  // times the stage's number

    Event<> OnX2PopUpCalled;
    Event<int> OnCoinsInCurrentAttemptUpdated;
    Event<int> OnMaxCoinsEarnedInLevelUpdated;

    InLevelCoinsService(LevelService& levelService, CoinFlightHandler& flightHandler, GeneralCoinsService& wallet,
                        SettingsStore& settings);

    int CoinsInCurrentAttempt() const { return _coinsInCurrentAttempt; }
    int MaxCoinsEarnedInLevel() const;
    int TotalCoinsEarnedInLevel() const;

    void SpawnCoinForEnemy(Vec3 pos);
    void SpawnCoinForTowerDamaged(Vec3 pos, float damage);
    /// `stage` counts from 0.
    void SpawnCoinForEnemyTowerDestroyed(Vec3 pos, int stage);

    void CallX2PopUp() { OnX2PopUpCalled.Raise(); }

    /// The player takes `coins` for the lost attempt: its own, or twice as many after an advert. The wallet is owed
    /// them until `PayOutLostAttempt` sends them. Taking the same figure again changes nothing.
    void CollectLostAttempt(int coins);
    /// The after-level flight of the collected coins, from a screen position. Nothing if none are owed.
    void PayOutLostAttempt(Vec3 pos);
    /// The save has been wiped: a lost attempt that was pending is neither booked nor paid.
    void ForgetLostAttempt();

private:
    void SpawnCoin(Vec3 pos, int amount);
    void AddCoinsInCurrentAttempt(int amount);
    void OnLevelLost();
    void ResetCoinsInCurrentAttempt();
    void Book(int coins);
    void SettleLastRun();
    /// Writes what the level's end has still to book and what the wallet is owed.
    void SaveLostAttempt();
    int Saved(std::string_view key) const;
    void SetSaved(std::string_view key, int value);
    void ResetCounters();
    void SetMaxCoinsEarnedInLevel(int coins);
    void SetTotalCoinsEarnedInLevel(int coins);

    CoinFlightHandler& _flightHandler;
    GeneralCoinsService& _wallet;
    SettingsStore& _settings;
    int _coinsInCurrentAttempt = 0;
    bool saveCoins = false;           // the attempt was lost, so the next reset banks it
    std::optional<int> _collected{};  // what the player took for it, until its flight sets off
};

}  // namespace stackwagon
