/*
 * Registers the components of levels, enemies and their presentation in the table that the caller
 * passes in. Each call ties a class to the string that stands for it in content. Nothing is kept
 * here between calls: the table is the only state, and the other lists write to it as well. A name
 * therefore has to be distinct across all the lists, not just within this one.
 */
#include "app/types/game_types.h"
#include "engine/content/component_types.h"
#include "gameplay/enemies/attack_area.h"
#include "gameplay/enemies/damage_effect_prefab.h"
#include "gameplay/enemies/enemy_animator.h"
#include "gameplay/enemies/enemy_attacker.h"
#include "gameplay/enemies/enemy_bullet.h"
#include "gameplay/enemies/enemy_distance_attack_component.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/enemies/skin_randomizer.h"
#include "gameplay/enemies/warrior_variant.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/roads_holder.h"
#include "gameplay/presentation/camera_follow.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/presentation/damage_numbers_ui.h"
#include "gameplay/presentation/effect_components.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/presentation/enemies_damage_numbers_service.h"
#include "gameplay/presentation/health_counter.h"
#include "gameplay/presentation/level_ceiling.h"
#include "gameplay/presentation/parallax_controller.h"
#include "gameplay/presentation/shadows_pool.h"

namespace stackwagon {

// A new component needs its header above and a line here; until then content cannot name it.
// Changing a string that is already in use means changing the content that refers to it.
void AddLevelComponents(ComponentTypes& types) {
    types.Add<LevelData>("LevelData");
    types.Add<LevelVariant>("LevelVariant");
    types.Add<RoadsHolder>("RoadsHolder");

    // In this list an `AddBase` line stands ahead of the entries that go with it, as here for the
    // enemies and further down for skins, attackers and attack areas. A new variant keeps to that
    // order and takes a plain `Add`.
    types.AddBase<SimpleEnemy>("SimpleEnemy");
    types.Add<MovableSimpleEnemy>("MovableSimpleEnemy");
    types.Add<ShootableMovableSimpleEnemy>("ShootableMovableSimpleEnemy");
    types.Add<WarriorVariant>("WarriorVariant");
    types.Add<EnemyMover>("EnemyMover");
    types.Add<ClimbComponent>("ClimbComponent");
    types.Add<FreezeYComponent>("FreezeYComponent");
    types.Add<EnemyAnimator>("EnemyAnimator");
    types.AddBase<SkinRandomizer>("SkinRandomizer");
    types.Add<RandomBlockingSkin>("RandomBlockingSkin");
    types.Add<RandomFullSkin>("RandomFullSkin");
    types.Add<EnemyTower>("EnemyTower");

    // The attacker and the attack area are separate components with a base each, so a new kind of
    // one needs no new kind of the other in this list.
    types.AddBase<EnemyAttacker>("EnemyAttacker");
    types.Add<DefaultEnemyAttacker>("DefaultEnemyAttacker");
    types.Add<ShootableEnemyAttacker>("ShootableEnemyAttacker");
    types.Add<AttackDescription>("AttackDescription");
    types.AddBase<BaseAttackAreaComponent>("BaseAttackAreaComponent");
    types.Add<AttackAreaComponent>("AttackAreaComponent");
    types.Add<RandomAttackAreaComponent>("RandomAttackAreaComponent");
    types.Add<EnemyDistanceAttackComponent>("EnemyDistanceAttackComponent");
    types.Add<EnemyBullet>("EnemyBullet");

    // What follows is for show around the fight: camera, background, shadows, effects and numbers.
    types.Add<CameraFollow>("CameraFollow");
    types.Add<ParallaxController>("ParallaxController");
    types.Add<ParallaxLayerLabel>("ParallaxLayerLabel");
    types.Add<LevelCeiling>("LevelCeiling");
    types.Add<ShadowsPool>("ShadowsPool");
    types.Add<EffectsHolder>("EffectsHolder");
    types.Add<EffectDestroyTimer>("EffectDestroyTimer");
    types.Add<BlockDestroyedEffectArea>("BlockDestroyedEffectArea");
    types.Add<DiedObject>("DiedObject");
    types.Add<OverrideOrderInLayer>("OverrideOrderInLayer");
    types.Add<DamageEffectPrefab>("DamageEffectPrefab");
    types.Add<DamageNumbersUI>("DamageNumbersUI");
    types.Add<DamageNumberPrefab>("DamageNumberPrefab");
    types.Add<HealthCounter>("HealthCounter");
}

}  // namespace stackwagon
