#pragma once

#include "data/booster_config.h"
#include "engine/core/event.h"
#include "gameplay/boosters/booster_view_callback.h"

namespace stackwagon {

class LevelService;
class TowerBlocksService;
class WeaponService;

/// The catalogue of the level's boosters. Tells the buttons which ones the tower can use, and routes an activation to
/// the block weapons or the gunner. The energy is the caller's to check and spend.
class BoosterService : public Tracked {
public:
    /// Raised several times per update; the last word on a booster holds.
    Event<BoosterID, bool> OnBoosterAvailabilityUpdated;
    Event<const BoosterConfig&> OnSpecialBoosterCalled;

    BoosterService(WeaponService& weaponService, TowerBlocksService& blocksService, LevelService& levelService)
        : _blocksService(blocksService), _weaponService(weaponService), _levelService(levelService) {}

    void Initialize();
    void SetConfig(const BoostersConfigList* config) { _config = config; }

    int GetPrice(BoosterID boosterID) const { return GetConfig(boosterID).price; }
    const Sprite* GetBoosterPreview(BoosterID boosterID) const { return GetConfig(boosterID).preview; }
    void ActivateBooster(BoosterID boosterID, const BoosterViewCallback& viewCallback);

    /// Whether the saved tower, dead blocks included, has such a weapon.
    bool IsBoosterAvailable(WeaponType weaponType) const;
    void UpdateGeneralBoosters();

private:
    const BoosterConfig& GetConfig(BoosterID boosterID) const;
    void UpdateBoostersAvailability();

    const BoostersConfigList* _config = nullptr;
    TowerBlocksService& _blocksService;
    WeaponService& _weaponService;
    LevelService& _levelService;
};

}  // namespace stackwagon
