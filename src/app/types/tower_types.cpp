/*
 * Registers the components of health, animation, the tower with its blocks, and the weapons with
 * what they fire. `AddAllComponents` runs this list first among the game's own, straight after the
 * engine's. Content refers to the strings, so they have to stay as they are even when a class is
 * renamed or moved to another header.
 */
#include "app/types/game_types.h"
#include "gameplay/animation/particle_player_from_animator.h"
#include "gameplay/animation/player_animator.h"
#include "gameplay/health/health_bar_view.h"
#include "gameplay/health/healthable_view.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_effects.h"
#include "gameplay/tower/general_sorting_group.h"
#include "gameplay/tower/player_cooldown.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/portal.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/tower/tower_mover.h"
#include "gameplay/weapons/blow.h"
#include "gameplay/weapons/bullet.h"
#include "gameplay/weapons/bullets_holder.h"
#include "gameplay/weapons/distance_weapon.h"
#include "gameplay/weapons/player_weapon.h"
#include "gameplay/weapons/smooth_rotation.h"
#include "gameplay/weapons/weapon_attack_effect_component.h"

namespace stackwagon {

void AddTowerComponents(ComponentTypes& types) {
    // The health base is registered apart from its two views, which are entries that content
    // places by themselves.
    types.AddBase<Healthable>("Healthable");
    types.Add<HealthableView>("HealthableView");
    types.Add<HealthBarView>("HealthBarView");

    types.AddBase<BaseAnimator>("BaseAnimator");
    types.Add<WeaponAnimator>("WeaponAnimator");
    types.Add<PlayerAnimator>("PlayerAnimator");
    types.Add<ParticlePlayerFromAnimator>("ParticlePlayerFromAnimator");

    // The tower is made of many small components, and registering one does not bring in another:
    // content names each that an object needs.
    types.Add<Tower>("Tower");
    types.Add<TowerBlocks>("TowerBlocks");
    types.Add<TowerEffectsComponent>("TowerEffectsComponent");
    types.Add<TowerMover>("TowerMover");
    types.Add<WheelsRotation>("WheelsRotation");
    types.Add<Block>("Block");
    types.Add<BlockAnimationComponent>("BlockAnimationComponent");
    types.Add<WeaponBasicEffectsComponent>("WeaponBasicEffectsComponent");
    types.Add<GeneralSortingGroup>("GeneralSortingGroup");
    types.Add<PlayerOnTower>("PlayerOnTower");
    types.Add<PlayerCooldown>("PlayerCooldown");
    types.Add<Portal>("Portal");
    types.Add<PortalHandleComponent>("PortalHandleComponent");

    // `BlockWeapon` and `WeaponAttackEffectComponent` are registered as bases. `DistanceWeapon` is
    // a plain entry although more specific distance weapons follow it, so it can be named itself.
    types.AddBase<BlockWeapon>("BlockWeapon");
    types.Add<AreaWeapon>("AreaWeapon");
    types.Add<DistanceWeapon>("DistanceWeapon");
    types.Add<BulletWeapon>("BulletWeapon");
    types.Add<NonBulletDistanceWeapon>("NonBulletDistanceWeapon");
    types.Add<PlayerWeapon>("PlayerWeapon");
    types.Add<SmoothRotation>("SmoothRotation");
    types.Add<BoosterAimTarget>("BoosterAimTarget");
    types.AddBase<WeaponAttackEffectComponent>("WeaponAttackEffectComponent");
    types.Add<SawAttackEffectComponent>("SawAttackEffectComponent");

    // `Bullet` is likewise a plain entry beside the player's and the rocket's, and not a base.
    types.Add<Bullet>("Bullet");
    types.Add<PlayerBullet>("PlayerBullet");
    types.Add<RocketBullet>("RocketBullet");
    types.Add<Blow>("Blow");
    types.Add<BulletsHolder>("BulletsHolder");
}

}  // namespace stackwagon
