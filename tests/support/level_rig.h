#pragma once

#include <string>

#include "data/level_config.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "gameplay/enemies/enemy_factory.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_factory.h"
#include "support/gameplay_rig.h"

namespace stackwagon {

/// A bare level with three roads, three enemy towers and two enemy kinds, and no player's tower.
class LevelRig : public GameplayRig {
public:
    static constexpr int Walker = 0;
    static constexpr int Shooter = 1;

    /// `changes` replace or add to the rig's own files.
    explicit LevelRig(ContentFiles changes = {});

    const Sprite* Art(const std::string& name) const { return content.FindSprite("art/" + name + ".svg"); }
    SimpleEnemy& AddUnit(int kind = Walker, float x = 0.f, int levelIndex = 0);
    /// A box of 1 x 1 on the tower's layer, with 1000 hit points.
    Healthable& AddTarget(Vec2 position);

    LevelConfig config;
    LevelSequence campaign;  // `config`, three times
    LevelService levels;
    GeneralProgressService generalProgress{campaign, settings};
    LevelFactory levelFactory{generalProgress, campaign, shakes, scene};
    EnemyFactory enemyFactory;
    Ref<LevelData> level;
};

}  // namespace stackwagon
