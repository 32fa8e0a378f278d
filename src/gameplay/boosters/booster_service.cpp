/*
 * Tells listeners which boosters can be used and passes an activation on to the tower's blocks. A
 * level start, a weapon update and a block update all lead to the same full recount, so no
 * availability is stored here. SetConfig must supply a list before a price, a preview or an
 * activation is asked for.
 */
#include "gameplay/boosters/booster_service.h"

#include <algorithm>
#include <stdexcept>

#include "frame/level_service.h"
#include "gameplay/boosters/weapon_boosters_converter.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_data.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/weapon_service.h"

namespace stackwagon {

void BoosterService::Initialize() {
    _levelService.OnLevelStarted.Attach(*this, &BoosterService::UpdateBoostersAvailability);
    _weaponService.UpdateBoosters.Attach(*this, &BoosterService::UpdateBoostersAvailability);
    _blocksService.OnBlocksUpdated.Attach(*this, &BoosterService::UpdateBoostersAvailability);
}

void BoosterService::ActivateBooster(BoosterID boosterID, const BoosterViewCallback& viewCallback) {
    const BoosterConfig& config = GetConfig(boosterID);
    // The flag is tested before the id, so a config with it set goes to the block weapons. A
    // booster that fits neither branch is ignored without an error. The view callback is passed on
    // only in the first branch.
    if (config.isBlockWeaponBooster) {
        _blocksService.ActivateBlockWeaponBooster(config, WeaponBoostersConverter::ToWeaponType(boosterID),
                                                  viewCallback);
    } else if (config.boosterID == BoosterID::playerBooster) {
        _blocksService.ActivatePlayerBooster(config);
    }
}

bool BoosterService::IsBoosterAvailable(WeaponType weaponType) const {
    return std::ranges::any_of(_blocksService.Blocks().List,
                               [weaponType](const auto& block) { return block->weaponData->weaponType == weaponType; });
}

void BoosterService::UpdateGeneralBoosters() {
    OnBoosterAvailabilityUpdated.Raise(BoosterID::playerBooster, true);
}

const BoosterConfig& BoosterService::GetConfig(BoosterID boosterID) const {
    // Two different failures: no list set yet is a logic_error, while an id that the list lacks is
    // an out_of_range.
    if (!_config) throw std::logic_error("boosters were asked for before the first level was loaded");
    const auto found = std::ranges::find(_config->list, boosterID, &BoosterConfig::boosterID);
    if (found == _config->list.end()) throw std::out_of_range("boosterID");
    return *found;
}

void BoosterService::UpdateBoostersAvailability() {
    UpdateGeneralBoosters();
    // Each type is first reported unavailable, then those found on gameplay blocks are reported
    // available. With a single block of type `second`, listeners hear false and then true for it,
    // and only false for `first` and `third`. Swapping the loops would leave every one of them
    // off.
    for (const WeaponType type : {WeaponType::none, WeaponType::first, WeaponType::second, WeaponType::third}) {
        OnBoosterAvailabilityUpdated.Raise(WeaponBoostersConverter::ToBoosterID(type), false);
    }
    for (const auto& block : _blocksService.GameplayBlocks()) {
        const WeaponType type = block->blockData->weaponData->weaponType;
        OnBoosterAvailabilityUpdated.Raise(WeaponBoostersConverter::ToBoosterID(type), true);
    }
}

}  // namespace stackwagon
