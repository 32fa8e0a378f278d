/*
 * Fires bullets from a fixed point for as long as its weapon exists. Nothing is fired before Init
 * sets the weapon.
 */
#include "gameplay/weapons/bullets_holder.h"

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/weapon.h"

namespace stackwagon {

void BulletsHolder::Describe(Fields& fields) {
    fields.Required("bulletPoint", bulletPoint);
    fields.Required("bulletPrefab", bulletPrefab);
    fields.Required("speed", speed);
    fields.Optional("framesCooldown", framesCooldown);
}

void BulletsHolder::Init(Weapon& weapon, Ref<EffectsHolder> roadEffectsParent, ShakeCameraService* shakeCameraService) {
    _weapon = weapon;
    _roadEffectsParent = std::move(roadEffectsParent);
    _shakeCameraService = shakeCameraService;
}

void BulletsHolder::OnPhysicsStep() {
    if (!_weapon) return;
    // Counts physics steps. The count restarts at 0 and is raised in the same step, so a cooldown
    // of 5 fires every fifth step, and 0 or 1 fires in every step.
    if (framesPassed >= framesCooldown) {
        Bullet& bullet = GetScene().Instantiate(
            bulletPrefab, {.position = bulletPoint->Position(), .rotation = bulletPoint->Rotation()});
        bullet.Init(*_weapon, speed, bulletPoint->Right(), _roadEffectsParent, _shakeCameraService);
        framesPassed = 0;
    }
    ++framesPassed;
}

}  // namespace stackwagon
