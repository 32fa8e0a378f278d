#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

class Block;
class CameraFollowService;
class EnemiesDamageNumbersService;
class EnemyFactory;
class EnemyTower;
class GeneralProgressService;
class InLevelCoinsService;
class LevelData;
class LevelProgressService;
class LevelService;
class LevelTimelineHandler;
class Scene;
class SimpleEnemy;
class XpService;

/// The enemy side of the battle. It owns the live units, places each stage's enemy tower, pays for kills and hits, and
/// moves on to the next stage when a tower falls. It has no tick of its own: `LevelController` drives it.
class EnemiesController : public Tracked {
public:
    static constexpr int maxEnemiesOnScene = 100;

    Event<> OnEnemyTowerActivated;
    Event<> OnFinalEnemyTowerDestroyed;

    EnemiesController(EnemyFactory& enemyFactory, LevelService& levelService, CameraFollowService& cameraFollowService,
                      LevelProgressService& progress, InLevelCoinsService& inLevelCoinsService, XpService& xpService,
                      EnemiesDamageNumbersService& damageNumbersService, GeneralProgressService& generalProgressService,
                      Scene& scene);
    void Initialize();

    void OnLevelLoaded(LevelData& level);
    void Start() { StartNewStage(); }
    void StartNewStage();
    /// Removes every unit without a reward, and idles until the next stage starts.
    void StopTimeline();
    void Reset() {}
    /// Switches the debug menu's huge wave.
    void DebugTimelineState(bool state, bool isLevelPlaying);

    /// Adds a unit of that kind beyond the screen's right edge, unless the crowd is at its limit.
    void SpawnEnemy(int enemyLevel);
    void Move();
    void AttackCheck(const std::vector<Ref<Block>>& blocksList, Healthable& towerPlayerOnTower);
    void SetSortingOrder();
    void UpdateEffects();
    void SetClimbPossibility(bool state);

    /// The live units, then the enemy tower if it stands. Good until the next call, whatever dies meanwhile.
    const TargetList& GetAllEnemiesList();
    EnemyTower& CurrentTower() const;
    float GetMaxBotXPos() const;

    void OnStageProgressChanged(float /*progress*/) {}
    void MiddleOfStage();

private:
    void OnDied(SimpleEnemy& unit);
    void OnStageTimeFinished() { ActivateEnemyTower(); }
    void ActivateEnemyTower();
    void OnTowerDamageTaken(float damage, Vec3 position);
    void EnemyTowerDestroyed();
    void KillAllEnemies();

    EnemyFactory& _enemyFactory;
    LevelService& _levelService;
    CameraFollowService& _cameraFollowService;
    LevelProgressService& _progress;
    InLevelCoinsService& _inLevelCoinsService;
    XpService& _xpService;
    EnemiesDamageNumbersService& _damageNumbersService;
    GeneralProgressService& _generalProgressService;
    Scene& _scene;

    Ref<LevelTimelineHandler> _levelTimelineHandler;
    Ref<LevelData> currentLevel;
    std::vector<Ref<SimpleEnemy>> _enemiesList;

    // Refilled by each use, and kept only to spare the allocation.
    std::vector<SimpleEnemy*> _attackers;
    TargetList _playerTargets;
    TargetList _enemyTargets;
};

}  // namespace stackwagon
