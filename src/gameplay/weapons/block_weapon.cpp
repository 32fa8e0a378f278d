/*
 * Ties a weapon to its block's saved record and hands booster requests to a component on the same
 * node.
 */
#include "gameplay/weapons/block_weapon.h"

#include "engine/content/fields.h"
#include "engine/render/drawable.h"
#include "gameplay/boosters/block_weapon_booster_component.h"

namespace stackwagon {

void BlockWeapon::Describe(Fields& fields) {
    Weapon::Describe(fields);
    fields.Sibling<BlockWeaponBoosterComponent>();
}

void BlockWeapon::Init(std::shared_ptr<WeaponData> data, int sortingOrder) {
    weaponData = std::move(data);
    sortingGroup = Owner().Add<SortingGroup>();
    sortingGroup->sortingOrder = sortingOrder;
    // ActivateBooster dereferences this, so Init has to run first; shakeCameraService must be set
    // by then as well.
    booster = Owner().Require<BlockWeaponBoosterComponent>();
}

bool BlockWeapon::ActivateBooster(const BoosterConfig& config, const std::function<void(bool)>& viewCallback) {
    return booster->Activate(config, *this, viewCallback, roadEffectsParent.Get(), *shakeCameraService);
}

}  // namespace stackwagon
