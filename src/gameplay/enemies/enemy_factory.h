#pragma once

namespace stackwagon {

class EnemyTower;
class LevelData;
class SimpleEnemy;

/// Assembles enemy units from a logic template and a look, on a random road and as strong as the level asks.
class EnemyFactory {
public:
    /// `enemyLvl` is the kind, an index into the level's enemy list; one out of range gives the nearest kind.
    SimpleEnemy& CreateSimple(float maxXPos, LevelData& lvl, int enemyLvl, int levelShowNumber, int levelIndex,
                              int levelsCount);
    /// There are no bosses: always null.
    SimpleEnemy* CreateBoss(int /*bossIndex*/, float /*maxXPos*/, LevelData& /*lvl*/) { return nullptr; }
    void ActivateEnemyTower(EnemyTower& enemyTower, float maxWorldXPos, int levelIndex);
};

}  // namespace stackwagon
