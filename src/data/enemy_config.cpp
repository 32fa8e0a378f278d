/*
 * Reads the enemies' and enemy towers' numbers from content and works out an enemy's strength for
 * a level. The checks in the `Describe` methods keep base health and growth coefficients above 0,
 * and `GrownForLevel` builds on that.
 */
#include "data/enemy_config.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"

namespace stackwagon {

// Multiplies `base` by `coef` once for each level after the first, and stops growing at
// `levelsCount`. With base 100, coefficient 1.5 and 10 levels, level 1 gives 100, level 3 gives
// 100 * 1.5 * 1.5 = 225, and level 12 the same as level 10.
float GrownForLevel(int base, float coef, int showNumber, int levelsCount) {
    // A plain minus 1 would overflow for the smallest int.
    const int power = SaturatingAdd(std::min(showNumber, levelsCount), -1);
    return std::pow(coef, static_cast<float>(power)) * static_cast<float>(base);
}

void EnemyEvoCoefs::Describe(Fields& fields) {
    fields.Required("attackUpCoef", attackUpCoef);
    fields.Required("healthUpCoef", healthUpCoef);
    // With a coefficient of 0, level 0 would raise 0 to the power -1 and give infinity; a negative
    // one would flip the sign from level to level.
    fields.Check(attackUpCoef > 0, "attackUpCoef", "expected a number above 0");
    fields.Check(healthUpCoef > 0, "healthUpCoef", "expected a number above 0");
}

void BaseEnemyParameters::Describe(Fields& fields) {
    fields.Required("speedLimit", speedLimit);
    fields.Optional("animatorSpeed", animatorSpeed);
    fields.Required("attackPower", attackPower);
    fields.Required("health", health);
    fields.Required("enemyEvoCoefs", enemyEvoCoefs);
    fields.Check(speedLimit > 0, "speedLimit", "expected a number above 0");
    fields.Check(health > 0, "health", "expected a number above 0");
}

// Grows by its own coefficient, apart from health. A base of 0 stays 0 at every level.
float BaseEnemyParameters::AttackPower(int showNumber, int levelsCount) const {
    return GrownForLevel(attackPower, enemyEvoCoefs.attackUpCoef, showNumber, levelsCount);
}

float BaseEnemyParameters::Health(int showNumber, int levelsCount) const {
    return GrownForLevel(health, enemyEvoCoefs.healthUpCoef, showNumber, levelsCount);
}

void EnemyConfig::Describe(Fields& fields) {
    fields.Required("enemyParameters", enemyParameters);
    fields.Required("baseSimpleEnemy", baseSimpleEnemy);
    fields.Required("enemyPrefab", enemyPrefab);
}

void EnemyConfigList::Describe(Fields& fields) {
    fields.NonEmpty("simpleEnemiesList", simpleEnemiesList);
}

void EnemyTowerBaseParameters::Describe(Fields& fields) {
    fields.Required("startHealth", startHealth);
    fields.Required("healthUpCoef", healthUpCoef);
    fields.Check(startHealth > 0, "startHealth", "expected a number above 0");
    fields.Check(healthUpCoef > 0, "healthUpCoef", "expected a number above 0");
}

void EnemyTowerConfig::Describe(Fields& fields) {
    fields.Required("enemyTower", enemyTower);
    fields.Optional("preview", preview);
}

void EnemyTowerConfigsList::Describe(Fields& fields) {
    fields.Required("baseParameters", baseParameters);
    fields.NonEmpty("towerConfigs", towerConfigs);
}

}  // namespace stackwagon
