#pragma once

#include <string>

#include "playtest/driver/driver.h"
#include "playtest/monkey/coin_ledger.h"

namespace stackwagon {

class InLevelCoinsService;
class ResourceSpawnService;
class RewardWatch;
class UpgradeEnergySpeedButton;

/// Keeps the monkey's coin ledger for a running game. After each frame it reads the coins from the save and tells the
/// ledger what it saw done in that frame: taps on the controls that bring or take coins, and the adverts that paid.
class CoinWatch : public Tracked {
public:
    /// Hears of the adverts from `rewards`, which the driver has to have been given as its SDK.
    CoinWatch(Driver& driver, RewardWatch& rewards);

    /// Once after each frame. Throws `BrokenInvariant`.
    void Check();

private:
    /// Finds the controls of the game's scene and listens to them.
    void Follow();
    void Listen(Node& control, Action deed);
    CoinFigures Read();
    std::int64_t BlocksCost();
    std::int64_t EnergyCost();

    Driver& _driver;
    CoinLedger _ledger;
    CoinDeeds _deeds;  // seen so far in this frame
    InLevelCoinsService* _attempt = nullptr;
    ResourceSpawnService* _energy = nullptr;
    const UpgradeEnergySpeedButton* _energyOffer = nullptr;
    std::string _tower;  // the saved tower as last read, and what its blocks cost
    std::int64_t _towerCost = 0;
    int _energyLevel = 0;  // as last read, and what its upgrades cost
    std::int64_t _energyCost = 0;
};

}  // namespace stackwagon
