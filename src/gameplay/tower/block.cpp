/*
 * Ties together a tower block's health, look, weapon, buffs and death. Most calls are passed on to
 * the weapon or to a component, and those that need a weapon do nothing on a bare block. Death
 * comes in two steps: DiedAction announces it and destroys the weapon, then Crumble reports the
 * end and deactivates the node.
 */
#include "gameplay/tower/block.h"

#include "data/tower_config.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "frame/shake_camera_service.h"
#include "gameplay/buffs/buffs_controller.h"
#include "gameplay/health/invulnerability_handler.h"
#include "gameplay/tower/block_effects.h"
#include "gameplay/tower/general_sorting_group.h"
#include "gameplay/weapons/block_weapon.h"

namespace stackwagon {

namespace {

constexpr float CrumbleSeconds = 0.15f;
constexpr float LastStandHealth = 0.1f;  // share of full health below which a booster also protects the block
constexpr float LastStandSeconds = 1.f;

}  // namespace

void Block::Describe(Fields& fields) {
    Healthable::Describe(fields);
    // TopPos reads this collider without a test of its own.
    fields.Check(static_cast<bool>(damageableCollider), "damageableCollider", "is missing");
    fields.Required("mainSprite", mainSprite);
    fields.Required("animationComponent", animationComponent);
    fields.Required("weaponEffectsComponent", weaponEffectsComponent);
    fields.Required("buffsController", buffsController);
    fields.Required("generalSortingGroup", generalSortingGroup);
    fields.Required("attachWeaponPoint", attachWeaponPoint);
}

Bounds Block::Bounds() const {
    return mainSprite->WorldBounds();
}

Vec3 Block::TopPos() const {
    const Vec3 bottom = Owner().Position();
    // The origin is the bottom edge, so a block at y = 2 with a collider 1.5 high gives 3.5.
    return {bottom.x, bottom.y + damageableCollider->WorldBounds().size.y, 0.f};
}

void Block::SetBlockLevel(const BlockConfig& blockConfig) {
    mainSprite->sprite = blockConfig.sprite;
    SetMaxHealth(static_cast<float>(blockConfig.maxHealth));
}

void Block::Attack(const TargetList& allEnemies) {
    if (_currentWeapon) _currentWeapon->Attack(allEnemies);
}

void Block::AttachWeapon(BlockWeapon* weapon) {
    // Set before the animation, whose punch looks the weapon up through CurrentWeapon. Null just
    // empties the slot: the weapon that was there is not destroyed, which is what RemoveWeapon
    // does.
    _currentWeapon = weapon;
    if (!weapon) return;
    weapon->Owner().SetPosition(attachWeaponPoint->Position());
    weapon->Owner().SetParent(attachWeaponPoint.Get());
    weapon->SetTowerTransform(TowerTransform);
    PlayAttachWeaponAnimation();
    if (shakeCameraService) shakeCameraService->AttachNewWeaponShake();
}

void Block::UpgradeWeapon(float attackPower) {
    if (!_currentWeapon) return;
    _currentWeapon->SetAttackPower(attackPower, true);
    PlayUpgradeWeaponAnimation();
}

void Block::RemoveWeapon() {
    if (_currentWeapon) _currentWeapon->Owner().Destroy();
    _currentWeapon = nullptr;
}

void Block::AttachBuff(const BuffConfig& buffConfig) {
    // The weapon passed here is null on a bare block.
    buffsController->ApplyBuff(buffConfig, *this, CurrentWeapon(), BuffTarget::block);
}

void Block::ActivateBooster(const BoosterConfig& config, WeaponType weaponType,
                            const std::function<void(bool)>& viewCallback) {
    if (!_currentWeapon || _currentWeapon->weaponData->weaponType != weaponType) return;
    // The last-stand protection depends on the weapon accepting the booster. On a refusal or
    // another weapon type the block gets none.
    if (_currentWeapon->ActivateBooster(config, viewCallback)) CheckToStartInvulnerable();
}

void Block::CheckToStartInvulnerable() {
    // The bound itself is excluded: with a full health of 200, a block at 19 is protected for a
    // second and one at 20 is not.
    if (_health / _currentFullHealth < LastStandHealth) InvulnerabilityHandler->StartInvulnerability(LastStandSeconds);
}

void Block::PlayAddBlockAnimation() {
    animationComponent->AddBlock();
}

void Block::PlayDestroyBlockAnimation() {
    animationComponent->DestroyBlock();
}

void Block::PlayUpgradeBlockAnimation() {
    animationComponent->UpgradeBlock();
}

void Block::PlayAttachWeaponAnimation() {
    weaponEffectsComponent->PlayAttachNewWeaponEffect(*this);
}

void Block::PlayUpgradeWeaponAnimation() {
    weaponEffectsComponent->PlayUpgradeWeaponEffect(*this);
}

void Block::RefreshCustomizationPanel() {
    if (customizationPanel) customizationPanel->Refresh();
}

void Block::DiedAction() {
    // Further fatal hits during the crumbling stop here, so that the events are raised and the
    // routine started once.
    if (!_isAlive) return;
    _isAlive = false;
    OnPreDied.Raise();
    if (_currentWeapon) _currentWeapon->Owner().Destroy();
    Start(Crumble());
}

Routine Block::Crumble() {
    co_await Seconds(CrumbleSeconds);
    // Listeners run while the node is still active; it is switched off last, and not destroyed.
    OnDied.Raise();
    HideHealthBar();
    Owner().SetActive(false);
}

}  // namespace stackwagon
