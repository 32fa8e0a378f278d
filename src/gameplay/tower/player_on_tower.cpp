/*
 * Turns the gunner's health events and the stack's changes into reactions of two animators, the
 * weapon's and the tower's. A hit reaches OnDamaged and a death reaches OnDeath through the
 * handlers that InitHealth attaches. The tower's animator and collider and the shake service must
 * be set before the first hit, since the handlers use them untested.
 */
#include "gameplay/tower/player_on_tower.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "frame/shake_camera_service.h"
#include "gameplay/animation/player_animator.h"
#include "gameplay/buffs/buffs_controller.h"
#include "gameplay/weapons/player_weapon.h"

namespace stackwagon {

void PlayerOnTower::Describe(Fields& fields) {
    Healthable::Describe(fields);
    fields.Check(static_cast<bool>(damageableCollider), "damageableCollider", "is missing");
    fields.Required("playerWeapon", playerWeapon);
    fields.Required("buffsController", buffsController);
    fields.Required("TopPos", TopPos);
}

void PlayerOnTower::InitHealth(float health) {
    OnDamageTaken.Attach(*this, &PlayerOnTower::OnDamaged);
    OnDied.Attach(*this, &PlayerOnTower::OnDeath);
    Healthable::InitHealth(health);
    SetMaxHealth(health);  // what a health buff is a share of
}

void PlayerOnTower::DiedAction() {
    // Makes death happen once. The flag drops before OnDied is raised, so listeners already find
    // the gunner dead.
    if (!_isAlive) return;
    _isAlive = false;
    damageableCollider->SetEnabled(false);
    OnDied.Raise();
    HideHealthBar();
    SpawnDiedObject();
}

void PlayerOnTower::OnBlockAdded() {
    PlayOnBoth(&PlayerAnimator::AddBlock);
}

void PlayerOnTower::OnBlockMenuViewDestroyed() {
    PlayOnBoth(&PlayerAnimator::RemoveMenuBlock);
}

void PlayerOnTower::OnBlockGameViewDestroyed() {
    // Blocks can still die after the gunner; the test keeps their reaction from playing over the
    // death animation.
    if (_isAlive) PlayOnBoth(&PlayerAnimator::RemoveGameBlock);
}

void PlayerOnTower::AttachBuff(const BuffConfig& buffConfig) {
    buffsController->ApplyBuff(buffConfig, *this, playerWeapon.Get(), BuffTarget::player);
}

void PlayerOnTower::ResetState() {
    HideHealthBar();
    playerWeapon->DeactivateWeapon();
}

// Only the gunner's own animator jumps; the tower's body stays out of it.
void PlayerOnTower::JumpIntoPortal() {
    playerWeapon->PlayerAnimator().JumpIntoPortalAnimation();
}

void PlayerOnTower::JumpFromPortal() {
    playerWeapon->PlayerAnimator().JumpFromPortalAnimation();
}

void PlayerOnTower::OnDamaged(float /*damage*/, Vec3 /*damagePos*/) {
    if (!_isAlive) return;
    PlayOnBoth(&PlayerAnimator::GetDamage);
    _shakeCameraService->PlayerDamageShake();
}

void PlayerOnTower::OnDeath() {
    PlayOnBoth(&PlayerAnimator::OnDeath);
    MainTowerCollider2D->SetEnabled(false);
    playerWeapon->DeactivateWeapon();
    _shakeCameraService->PlayerDeathShake();
}

// Takes a pointer to a PlayerAnimator method, so that a reaction is named once and the two
// animators stay in step.
void PlayerOnTower::PlayOnBoth(void (PlayerAnimator::*reaction)()) {
    (playerWeapon->PlayerAnimator().*reaction)();
    (*TowerAnimator.*reaction)();
}

}  // namespace stackwagon
