#pragma once

#include <vector>

#include "engine/content/sprite.h"
#include "engine/content/template.h"

namespace stackwagon {

class EnemyTower;
class SimpleEnemy;
class WarriorVariant;

/// `base` as it has grown by the shown level number. Growth stops at the end of the level list.
float GrownForLevel(int base, float coef, int showNumber, int levelsCount);

/// Growth factors per level.
struct EnemyEvoCoefs {
    float attackUpCoef = 1.f;
    float healthUpCoef = 1.f;

    void Describe(Fields& fields);
};

struct BaseEnemyParameters {
    float speedLimit = 0.f;  // world units per second
    float animatorSpeed = 1.f;
    int attackPower = 0;
    int health = 0;
    EnemyEvoCoefs enemyEvoCoefs;

    void Describe(Fields& fields);

    float AttackPower(int showNumber, int levelsCount) const;
    float Health(int showNumber, int levelsCount) const;
};

/// One enemy kind.
struct EnemyConfig {
    BaseEnemyParameters enemyParameters;
    Template<SimpleEnemy> baseSimpleEnemy;  // its logic
    Template<WarriorVariant> enemyPrefab;   // its look

    void Describe(Fields& fields);
};

struct EnemyConfigList {
    std::vector<const EnemyConfig*> simpleEnemiesList;  // by kind index

    void Describe(Fields& fields);
};

struct EnemyTowerBaseParameters {
    int startHealth = 0;
    float healthUpCoef = 1.f;

    void Describe(Fields& fields);
};

struct EnemyTowerConfig {
    Template<EnemyTower> enemyTower;
    const Sprite* preview = nullptr;

    void Describe(Fields& fields);
};

struct EnemyTowerConfigsList {
    EnemyTowerBaseParameters baseParameters;
    std::vector<EnemyTowerConfig> towerConfigs;  // one per stage

    void Describe(Fields& fields);
};

}  // namespace stackwagon
