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
/// popup has closed. Until then their amount is saved apart, so that a quit or a kill in that second loses nothing: the
/// landing moves it into the wallet in one frame, and whatever is still in the air at start-up is credited then.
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
    /// Keeps coins that the player has been given, and that will fly later, safe until they land.
    void SetOff(int amount);

    /// A refund from a world position, credited when its coin lands.
    void SpawnCoinForWeaponSell(Vec3 pos, int cost);
    /// A lost attempt's payout from a screen position, credited when its coin lands. The popup sets the coins off
    /// when the player collects them, before the level reloads.
    void SpawnCoinAfterLevel(Vec3 pos, int cost);

private:
    void SetCoins(int coins);
    void Land(int amount);

    SettingsStore& _settings;
};

}  // namespace stackwagon
