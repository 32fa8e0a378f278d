#pragma once

#include <vector>

#include "data/level_timeline.h"
#include "engine/content/sprite.h"
#include "engine/scene/component.h"

namespace stackwagon {

class EffectsHolder;
class EnemyTower;
class LevelCeiling;
class ParallaxController;
class RoadsHolder;
class ShadowsPool;
class Tower;
struct LevelConfig;

/// The root of a level: the parts that all levels share, and what this one was built with.
class LevelData : public Component {
public:
    // Set while the level is built.
    const LevelConfig* levelConfig = nullptr;
    Ref<Tower> tower;
    std::vector<Ref<EnemyTower>> enemyTowers;  // one per stage

    LevelTimeline levelTimeline;
    Ref<ParallaxController> parallax;
    Ref<RoadsHolder> roads;
    Ref<LevelCeiling> ceiling;
    Ref<ShadowsPool> shadowsPool;
    Ref<EffectsHolder> roadEffectsPool;
    Ref<Node> contentTransform;  // parent of the level variant
    Ref<Node> enemyTowersParent;
    Ref<Node> roadBottomPoint;  // where the enemy towers stand

    void Describe(Fields& fields) override;
};

/// The root of one level's scenery.
class LevelVariant : public Component {
public:
    const Sprite* enemyShadowSprite = nullptr;
    const Sprite* towerShadowSprite = nullptr;

    void Describe(Fields& fields) override;
};

}  // namespace stackwagon
