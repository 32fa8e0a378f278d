#pragma once

#include <vector>

#include "engine/content/sprite.h"
#include "engine/content/template.h"

namespace stackwagon {

class Block;
class PlayerOnTower;
class Tower;

/// One level of a block.
struct BlockConfig {
    int maxHealth = 0;
    const Sprite* sprite = nullptr;

    void Describe(Fields& fields);
};

struct PlayerOnTowerConfig {
    int health = 0;
    int attackPower = 0;
    float attackRadius = 0.f;
    Template<PlayerOnTower> prefab;

    void Describe(Fields& fields);
};

struct TowerConfig {
    float moveSpeed = 0.f;  // the force that pushes the tower
    Template<Tower> towerBase;
    PlayerOnTowerConfig playerOnTower;
    Template<Block> blockPrefab;
    std::vector<BlockConfig> blocks;  // lowest level first

    void Describe(Fields& fields);
};

}  // namespace stackwagon
