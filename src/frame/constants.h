#pragma once

#include <string_view>

namespace stackwagon {

/// Drawing orders; a higher one is drawn on top.
struct OrderInLayerConstants {
    static constexpr int Level = -10000;
    static constexpr int Shadows = -9000;
    static constexpr int EnemyTowerBack = -9000;
    static constexpr int EffectsOnRoad = -8000;
    static constexpr int HealthBars = -500;  // relative to the bar's owner
    static constexpr int Tower = -100;
    static constexpr int Blocks = 0;  // the lowest block; each one above adds 1
    static constexpr int PlayerOnTower = 100;
    static constexpr int LongDamageEffects = 101;  // relative to the enemy
    static constexpr int TowerWheels = 110;
    static constexpr int Weapons = 150;
    static constexpr int PlayerOnTowerWeapon = 160;
    static constexpr int EnemyDiedEffect = 200;
    static constexpr int EnemyTowerFront = 1000;
    static constexpr int EnemiesStep = 200;  // from one road to the next
    static constexpr int EnemiesEffectsStep = 100;
};

/// Node tags, as records/world.json lists them.
struct PlayerTags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view BottomRoad = "Bottom road";
    static constexpr std::string_view MiddleRoad = "Middle road";
    static constexpr std::string_view UpperRoad = "Upper road";
};

/// Physics layers, as records/world.json lists them. Road 1 is the lowest.
struct PlayerLayers {
    static constexpr std::string_view PlayerTower = "PlayerTower";
    static constexpr std::string_view EnemyTower = "EnemyTower";
    static constexpr std::string_view EnemyRoad1 = "enemyRoad1";
    static constexpr std::string_view EnemyRoad2 = "enemyRoad2";
    static constexpr std::string_view EnemyRoad3 = "enemyRoad3";
};

}  // namespace stackwagon
