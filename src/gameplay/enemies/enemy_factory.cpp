/*
 * Builds a unit out of two templates: a base with the logic and a variant with the look.
 * `CreateSimple` picks the kind and a random road, creates the base under the level and the look
 * under the base, then hands the look's collider, animator and attack description to the logic's
 * components along with the strength for this level.
 */
#include "gameplay/enemies/enemy_factory.h"

#include <algorithm>

#include "data/level_config.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "gameplay/enemies/enemy_animator.h"
#include "gameplay/enemies/enemy_attacker.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/enemies/skin_randomizer.h"
#include "gameplay/enemies/warrior_variant.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/roads_holder.h"
#include "gameplay/presentation/shadows_pool.h"

namespace stackwagon {

SimpleEnemy& EnemyFactory::CreateSimple(float maxXPos, LevelData& lvl, int enemyLvl, int levelShowNumber,
                                        int levelIndex, int levelsCount) {
    const auto& kinds = lvl.levelConfig->enemyConfigList.simpleEnemiesList;
    // With 3 kinds, 7 becomes 2 and -1 becomes 0. The list must hold at least one kind, or the
    // upper bound would fall below the lower.
    const int kind = std::clamp(enemyLvl, 0, static_cast<int>(kinds.size()) - 1);
    const EnemyConfig& config = *kinds[kind];
    const BaseEnemyParameters& parameters = config.enemyParameters;
    const Road& road = lvl.roads->GetRandomRoad();

    Scene& scene = lvl.GetScene();
    SimpleEnemy& unit =
        scene.Instantiate(config.baseSimpleEnemy, {&lvl.Owner(), Vec3(maxXPos, road.SpawnYPoint, 0.f), 0.f});
    const WarriorVariant& variant = scene.Instantiate(config.enemyPrefab, {&unit.Owner()});
    // Runs after the look is attached, so that its active nodes get the road's layer and the enemy
    // tag too.
    unit.Owner().Walk(Search::ActiveOnly, [&road](Node& node) {
        node.SetLayer(road.EnemyLayerID);
        node.SetTag(PlayerTags::Enemy);
    });
    variant.skinRandomizer->SetRandomSkin(levelIndex);

    unit.Override(*variant.mainCollider, *variant.content, variant.healthBarPos->Position());
    // Keeps the clamped kind and not the requested `enemyLvl`, so it is a valid index into the
    // list.
    unit.Lvl = kind;
    unit.RoadNumber = road.RoadNumber;
    unit.damageableCollider = variant.mainCollider;
    // Attack and health both grow out of `levelShowNumber` and `levelsCount`; `levelIndex` just
    // selects the skin.
    unit.enemyAttacker->Init(parameters.AttackPower(levelShowNumber, levelsCount), *variant.attackDescription);
    unit.mover->Init(parameters.speedLimit, *variant.mainCollider);
    unit.enemyAnimator->Init(parameters.animatorSpeed, *variant.animator);
    unit.InitHealth(parameters.Health(levelShowNumber, levelsCount));
    lvl.shadowsPool->AddShadow(unit, road.TopYPoint);
    return unit;
}

void EnemyFactory::ActivateEnemyTower(EnemyTower& enemyTower, float maxWorldXPos, int levelIndex) {
    enemyTower.Activate(maxWorldXPos, levelIndex);
}

}  // namespace stackwagon
