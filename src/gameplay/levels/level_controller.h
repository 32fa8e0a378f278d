/*
 * Gives one battle a single conductor. It keeps references to the services it is handed, and keeps
 * the level itself as a `Ref` to a scene component. Initialize is the one public step after
 * construction. Loading, starting, stepping and ending are private, so other code can't run them
 * out of order.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "gameplay/levels/level_index_checker.h"

namespace stackwagon {

class BoosterService;
class CameraFollowService;
class EnemiesController;
class GeneralProgressService;
class InLevelCoinsService;
class LevelData;
class LevelFactory;
class LevelProgressService;
class LevelService;
class PauseGameService;
class RestartService;
class Scene;
class SettingsStore;
class ShakeCameraService;
class TowerBlocksService;
class WeaponService;

/// Conducts one battle: builds the level when `LevelService` asks for one, drives it every frame and physics step,
/// runs the win and the loss, and takes it down again.
class LevelController : public Tracked {
public:
    // The services are stored as references, so each of them has to outlive this controller.
    // `settings` has no member of its own here: `LevelIndexChecker` needs a store and has no
    // default constructor.
    LevelController(LevelService& levelService, LevelFactory& levelFactory, TowerBlocksService& towerBlocksService,
                    EnemiesController& enemiesController, CameraFollowService& cameraFollowService,
                    WeaponService& weaponService, LevelProgressService& progress, RestartService& restartService,
                    PauseGameService& pauseService, InLevelCoinsService& inLevelCoinsService,
                    BoosterService& boosterService, GeneralProgressService& generalProgress,
                    ShakeCameraService& shakeCamera, Scene& scene, SettingsStore& settings);
    ~LevelController();

    void Initialize();

private:
    void LoadLevel();
    void CreatePlayerTower();
    void SetStartSortingOrders();
    void StartLevel();
    void EndLevel();

    bool IsRunning() const;
    void UpdateAction();
    void RunBatchOfThisFrame();
    void FixedUpdateAction();

    void OnEnemyTowerActivated() {}
    void LevelWon();
    void LevelLost();
    // Returns a `Routine`, so it can wait across frames without blocking the game loop.
    Routine OfferCoinsDoubling();

    LevelService& _levelService;
    LevelFactory& _levelFactory;
    TowerBlocksService& _towerBlocksService;
    EnemiesController& _enemiesController;
    CameraFollowService& _cameraFollowService;
    WeaponService& _weaponService;
    LevelProgressService& _progress;
    RestartService& _restartService;
    PauseGameService& _pauseService;
    InLevelCoinsService& _inLevelCoinsService;
    BoosterService& _boosterService;
    GeneralProgressService& _generalProgress;
    ShakeCameraService& _shakeCamera;
    Scene& _scene;
    // Held by value because it has no state beyond a reference to the settings store. The
    // remembered index lives in the store and so outlasts this controller.
    LevelIndexChecker _levelIndexChecker;
    Ref<LevelData> lvl;
};

}  // namespace stackwagon
