/*
 * Compares parts of a campaign that are configured apart but have to agree. For each level,
 * `CheckCampaign` holds the number of enemy towers against the shared timeline, looks for a back
 * wall sprite in each tower, and passes each enemy kind to `ShotsAreLinked`. It reads prototypes
 * and creates no instances. Results go to `fields.Check`, with a message that gives the level
 * index.
 */
#include "gameplay/levels/campaign_check.h"

#include <fmt/format.h>

#include "data/level_config.h"
#include "engine/scene/node.h"
#include "gameplay/enemies/enemy_attacker.h"
#include "gameplay/enemies/enemy_distance_attack_component.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/enemies/warrior_variant.h"
#include "gameplay/levels/level_data.h"

namespace stackwagon {

namespace {

/// A shot needs the link that a shooter's attacker makes to the one component that its description names.
bool ShotsAreLinked(const EnemyConfig& kind) {
    const WarriorVariant& look = kind.enemyPrefab.Prototype();
    const auto shots = look.Owner().GetAllInChildren<EnemyDistanceAttackComponent>(Search::IncludeInactive);
    // A kind whose attacker does not shoot must have no shot component anywhere in its look.
    if (!dynamic_cast<const ShootableEnemyAttacker*>(kind.baseSimpleEnemy.Prototype().enemyAttacker.Get())) {
        return shots.empty();
    }
    // The size is tested first, since `front()` on an empty list is undefined. A single component
    // is not enough: it must be the very one that the description refers to.
    return shots.size() == 1 && shots.front() == look.attackDescription->distanceAttackComponent.Get();
}

}  // namespace

void CheckCampaign(const Fields& fields, std::string_view name, const LevelSequence& campaign) {
    const auto timelineStages = std::ssize(campaign.baseLevel.Prototype().levelTimeline.StageDatas);

    for (int index = 0; index < campaign.LevelsCount(); ++index) {
        const LevelConfig& level = campaign.GetLevel(index);
        const auto& towers = level.enemyTowerConfigsList.towerConfigs;
        // Spare stages are allowed: 3 towers pass with 4 stages, while 5 towers fail.
        fields.Check(std::ssize(towers) <= timelineStages, name,
                     fmt::format("levels[{}]: expected an entry of baseLevel's StageDatas for each of its {} enemy "
                                 "towers",
                                 index, towers.size()));
        for (int stage = 0; stage < std::ssize(towers); ++stage) {
            // Wall sprites are indexed by level, so level index 5 needs at least 6 entries in each
            // of its towers.
            fields.Check(index < std::ssize(towers[stage].enemyTower.Prototype().backWallSprites), name,
                         fmt::format("levels[{}]: expected enemy tower {} to have an entry of backWallSprites for "
                                     "this level",
                                     index, stage));
        }

        const auto& kinds = level.enemyConfigList.simpleEnemiesList;
        for (int kind = 0; kind < std::ssize(kinds); ++kind) {
            fields.Check(ShotsAreLinked(*kinds[kind]), name,
                         fmt::format("levels[{}]: expected enemy kind {} to have both a ShootableEnemyAttacker and one "
                                     "EnemyDistanceAttackComponent named by its AttackDescription, or neither",
                                     index, kind));
        }
    }
}

}  // namespace stackwagon
