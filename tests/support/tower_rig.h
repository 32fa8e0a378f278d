#pragma once

#include "data/booster_config.h"
#include "data/tower_config.h"
#include "data/ui_holder.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/block_customization_service.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/block_weapon.h"
#include "gameplay/weapons/weapon_service.h"
#include "support/gameplay_rig.h"

namespace stackwagon {

/// The player's tower on a bare level without gravity, built from a saved text.
///
/// The stack starts at (0, 1) and a block is 1 high, with 100 or 200 health. A weapon has two levels that start at
/// 10 and 1000 attack power and double with each stage: `first` hits a unit square around (2, 0.5) from its block's
/// origin, `second` aims and `third` aims and has an emitter.
class TowerRig : public GameplayRig {
public:
    explicit TowerRig(std::optional<std::string> saved = {});

    /// The records and templates of the tower, for other rigs that need one.
    static ContentFiles Files();

    void LoadLevel();
    Block& BlockAt(int index) { return *towers->GameplayBlocks().at(index); }
    Block& BuyBlock(WeaponType weapon = WeaponType::none, BlockAttachPos attachPos = BlockAttachPos::top);
    /// A circle of radius 0.25, tagged and layered as an enemy.
    Scarecrow& SpawnScarecrow(Vec2 position, float health = 1000.f);
    /// Active at once.
    EnemyTower& SpawnFort(float x);
    std::string Saved() const { return settings.GetString("BlocksDataKey"); }

    WeaponService weapons{services};
    std::optional<TowerBlocksService> towers;
    Ref<EffectsHolder> level;
    Ref<Tower> tower;

private:
    BlockCustomizationService _panels;
    std::optional<TowerFactory> _factory;
};

}  // namespace stackwagon
