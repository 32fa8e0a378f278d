/*
 * Reads the tower, its player and its blocks from content, with at least one block level and
 * health above 0 for player and block.
 */
#include "data/tower_config.h"

#include "engine/content/fields.h"

namespace stackwagon {

void BlockConfig::Describe(Fields& fields) {
    fields.Required("maxHealth", maxHealth);
    fields.Required("sprite", sprite);
    // Comes after the reads, as it judges the value that they filled in.
    fields.Check(maxHealth > 0, "maxHealth", "expected a number above 0");
}

void PlayerOnTowerConfig::Describe(Fields& fields) {
    fields.Required("health", health);
    fields.Required("attackPower", attackPower);
    // Stays at 0 when the content leaves it out.
    fields.Optional("attackRadius", attackRadius);
    fields.Required("prefab", prefab);
    fields.Check(health > 0, "health", "expected a number above 0");
}

void TowerConfig::Describe(Fields& fields) {
    fields.Required("moveSpeed", moveSpeed);
    fields.Required("towerBase", towerBase);
    fields.Required("playerOnTower", playerOnTower);
    fields.Required("blockPrefab", blockPrefab);
    fields.NonEmpty("blocks", blocks);
}

}  // namespace stackwagon
