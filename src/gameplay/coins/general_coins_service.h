#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace stackwagon {

class CoinFlightHandler;
class LevelService;
class SettingsStore;

/// The wallet: the saved balance that the shop spends. Winning a level empties it.
///
/// Refunds and payouts reach it only when their coin lands, a second or so after the block has left the save or the
/// payout has set off. Each flight saves what it carries apart while it is in the air, so that a quit or a kill in that
/// second loses nothing: its landing moves that amount into the wallet in one frame, and whatever is still in the air
/// at start-up is credited then. A lost attempt's coins are kept by `InLevelCoinsService` until their flight sets off.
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

    /// Coins on their way to the wallet. Not part of `Coins`.
    int CoinsInFlight() const;

    /// A refund from a world position, credited when its coin lands.
    void SpawnCoinForWeaponSell(Vec3 pos, int cost);
    /// A lost attempt's payout from a screen position, credited when its coin lands.
    void SpawnCoinAfterLevel(Vec3 pos, int cost);

private:
    void SetCoins(int coins);
    void SetOff(int amount);
    void Land(int amount);

    SettingsStore& _settings;
};

}  // namespace stackwagon
