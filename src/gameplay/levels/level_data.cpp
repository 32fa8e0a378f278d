/*
 * Binds the fields of the two level roots to their content names, all of them required.
 */
#include "gameplay/levels/level_data.h"

#include "engine/content/fields.h"
#include "gameplay/levels/roads_holder.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/presentation/level_ceiling.h"
#include "gameplay/presentation/parallax_controller.h"
#include "gameplay/presentation/shadows_pool.h"

namespace stackwagon {

// `levelConfig`, `tower` and `enemyTowers` are left out because they are not content: they are
// filled in while the level is built.
void LevelData::Describe(Fields& fields) {
    fields.Required("levelTimeline", levelTimeline);
    fields.Required("parallax", parallax);
    fields.Required("roads", roads);
    fields.Required("ceiling", ceiling);
    fields.Required("shadowsPool", shadowsPool);
    fields.Required("roadEffectsPool", roadEffectsPool);
    fields.Required("contentTransform", contentTransform);
    fields.Required("enemyTowersParent", enemyTowersParent);
    fields.Required("roadBottomPoint", roadBottomPoint);
}

// `LevelFactory::CreateLevel` hands `enemyShadowSprite` to the shared shadow pool, so each level's
// scenery decides how unit shadows look.
void LevelVariant::Describe(Fields& fields) {
    fields.Required("enemyShadowSprite", enemyShadowSprite);
    fields.Required("towerShadowSprite", towerShadowSprite);
}

}  // namespace stackwagon
