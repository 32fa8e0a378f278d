/*
 * Assembles a level from two pieces, the base that all levels share and the variant that the
 * current config names. The base comes first, since the variant hangs below one of its nodes and
 * the towers stand at one of its markers. Next come the enemy towers, one per stage and all
 * inactive, and then the parallax layers. The player's own tower is not made here.
 */
#include "gameplay/levels/level_factory.h"

#include "data/level_config.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "frame/general_progress_service.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/presentation/parallax_controller.h"
#include "gameplay/presentation/shadows_pool.h"

namespace stackwagon {

LevelFactory::LevelFactory(GeneralProgressService& generalProgress, const LevelSequence& levelSequence,
                           ShakeCameraService& shakeCamera, Scene& scene)
    : _generalProgress(generalProgress), _levelSequence(levelSequence), _shakeCamera(shakeCamera), _scene(scene) {}

LevelData& LevelFactory::CreateLevel() {
    LevelData& levelData = _scene.Instantiate(_levelSequence.baseLevel);
    const LevelConfig& levelConfig = _levelSequence.GetLevel(_generalProgress.LevelIndex());
    const LevelVariant& variant = _scene.Instantiate(levelConfig.levelVariant, {&*levelData.contentTransform});
    // Only a pointer is kept, so the config has to live at least as long as the level.
    levelData.levelConfig = &levelConfig;
    levelData.shadowsPool->shadowSprite = variant.enemyShadowSprite;
    CreateTowers(levelData, levelConfig, _generalProgress.LevelShowNumber(), _levelSequence.LevelsCount(),
                 *levelData.roadEffectsPool->RoadHitBulletEffectRoot);
    SetParallaxLayers(levelData);
    return levelData;
}

void LevelFactory::CreateTowers(LevelData& levelData, const LevelConfig& levelConfig, int showNumber, int levelsCount,
                                Node& roadEffectsRoot) {
    const auto& [parameters, towerConfigs] = levelConfig.enemyTowerConfigsList;
    // The health of the first stage's tower. It depends on the show number and the level count,
    // not on the level index that picked the config.
    const float baseHealth = GrownForLevel(parameters.startHealth, parameters.healthUpCoef, showNumber, levelsCount);
    // The towers share this one spot: x and y come from the road marker, and z is set to 0.
    const Placement placement{&*levelData.enemyTowersParent, Vec3(Vec2(levelData.roadBottomPoint->Position()), 0.f),
                              0.f};

    for (int stage = 0; stage < std::ssize(towerConfigs); ++stage) {
        EnemyTower& tower = _scene.Instantiate(towerConfigs[stage].enemyTower, placement);
        // Health grows linearly with the stage: a `baseHealth` of 100 gives 100, 200 and 300 for
        // three stages.
        tower.InitHealth(baseHealth * static_cast<float>(stage + 1));
        tower.SetSortingOrder(OrderInLayerConstants::EnemyTowerBack);
        tower.SetTopWallSortingOrder(OrderInLayerConstants::EnemyTowerFront);
        tower.SetRoadEffectRoot(roadEffectsRoot);
        tower.SetShakeCameraService(_shakeCamera);
        // Towers start inactive, so whoever runs the stages has to switch each one on.
        tower.Owner().SetActive(false);
        // Pushed in stage order, so the index in `enemyTowers` is the stage index.
        levelData.enemyTowers.push_back(tower);
    }
}

// Registers the labels found at the time of the call. Labels added to the node afterwards need
// another call.
void LevelFactory::SetParallaxLayers(LevelData& levelData) {
    ParallaxController& parallax = *levelData.parallax;
    for (ParallaxLayerLabel* label : parallax.Owner().GetAllInChildren<ParallaxLayerLabel>()) {
        parallax.SetParallaxLayers(*label);
    }
}

}  // namespace stackwagon
