/*
 * Ties the members of a level, of the campaign and of the shadow pair to the names they have in
 * content data, each one required. The campaign also needs at least one level, which GetLevel
 * relies on to wrap its index.
 */
#include "data/level_config.h"

#include "engine/content/fields.h"

namespace stackwagon {

void LevelConfig::Describe(Fields& fields) {
    fields.Required("levelVariant", levelVariant);
    fields.Required("towerConfig", towerConfig);
    fields.Required("boostersConfigList", boostersConfigList);
    fields.Required("weaponConfigList", weaponConfigList);
    fields.Required("enemyTowerConfigsList", enemyTowerConfigsList);
    fields.Required("enemyConfigList", enemyConfigList);
}

void LevelSequence::Describe(Fields& fields) {
    fields.Required("baseLevel", baseLevel);
    fields.NonEmpty("levels", levels);
}

void LevelShadows::Describe(Fields& fields) {
    fields.Required("heroShadow", heroShadow);
    fields.Required("diedShadow", diedShadow);
}

}  // namespace stackwagon
