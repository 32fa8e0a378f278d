#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace stackwagon {

class CoinFlightHandler;
class LevelService;
class SettingsStore;

/// The wallet: the saved balance that the shop spends. Winning a level empties it.
class GeneralCoinsService : public Tracked {
public:
    Event<int> OnCoinsCountUpdated;
    CoinFlightHandler& FlightHandler;

    GeneralCoinsService(CoinFlightHandler& flightHandler, LevelService& levelService, SettingsStore& settings);

    int Coins() const;
    bool HasEnoughCoins(int amount) const { return Coins() >= amount; }
    /// Does nothing when there are too few.
    void SpendCoins(int amount);
    /// At once, without a flight.
    void AddCoins(int amount);

    /// A refund from a world position, credited when its coin lands.
    void SpawnCoinForWeaponSell(Vec3 pos, int cost);
    /// A lost attempt's payout from a screen position, credited when its coin lands.
    void SpawnCoinAfterLevel(Vec3 pos, int cost);

private:
    void SetCoins(int coins);

    SettingsStore& _settings;
};

}  // namespace stackwagon
