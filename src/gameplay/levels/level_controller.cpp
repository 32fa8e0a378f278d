/*
 * Runs a level from loading to its end and passes work between the services. `LevelService` drives
 * it through events and two update functions, which `Initialize` connects. `LoadLevel` fills
 * `lvl`, on which the other steps depend, so it must come before `StartLevel` and the updates.
 * Play then ends in `LevelWon` or `LevelLost`, and `EndLevel` destroys the level's objects.
 */
#include "gameplay/levels/level_controller.h"

#include "data/level_config.h"
#include "engine/core/clock.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "frame/pause_game_service.h"
#include "frame/restart_service.h"
#include "gameplay/boosters/booster_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/enemies_controller.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_factory.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/levels/roads_holder.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/presentation/effects_holder.h"
#include "gameplay/presentation/level_ceiling.h"
#include "gameplay/presentation/parallax_controller.h"
#include "gameplay/presentation/shadows_pool.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/portal.h"
#include "gameplay/tower/tower.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/tower/tower_mover.h"
#include "gameplay/weapons/player_weapon.h"
#include "gameplay/weapons/weapon_service.h"

namespace stackwagon {

// Stores its collaborators and subscribes to nothing; that waits for `Initialize`.
LevelController::LevelController(LevelService& levelService, LevelFactory& levelFactory,
                                 TowerBlocksService& towerBlocksService, EnemiesController& enemiesController,
                                 CameraFollowService& cameraFollowService, WeaponService& weaponService,
                                 LevelProgressService& progress, RestartService& restartService,
                                 PauseGameService& pauseService, InLevelCoinsService& inLevelCoinsService,
                                 BoosterService& boosterService, GeneralProgressService& generalProgress,
                                 ShakeCameraService& shakeCamera, Scene& scene, SettingsStore& settings)
    : _levelService(levelService),
      _levelFactory(levelFactory),
      _towerBlocksService(towerBlocksService),
      _enemiesController(enemiesController),
      _cameraFollowService(cameraFollowService),
      _weaponService(weaponService),
      _progress(progress),
      _restartService(restartService),
      _pauseService(pauseService),
      _inLevelCoinsService(inLevelCoinsService),
      _boosterService(boosterService),
      _generalProgress(generalProgress),
      _shakeCamera(shakeCamera),
      _scene(scene),
      _levelIndexChecker(settings) {}

LevelController::~LevelController() {
    // `LevelService` outlives the scene, and these two are plain functions rather than subscriptions.
    _levelService.FixedUpdateAction = nullptr;
    _levelService.UpdateAction = nullptr;
}

void LevelController::Initialize() {
    _levelService.OnLevelStarted.Attach(*this, &LevelController::StartLevel);
    _levelService.OnLevelEndCalled.Attach(*this, &LevelController::EndLevel);
    _levelService.OnLoadLevelCalled.Attach(*this, &LevelController::LoadLevel);
    _levelService.FixedUpdateAction = [this] { FixedUpdateAction(); };
    _levelService.UpdateAction = [this] { UpdateAction(); };
    _enemiesController.OnEnemyTowerActivated.Attach(*this, &LevelController::OnEnemyTowerActivated);
    // The win comes from the enemies' side, while the loss is attached in `LoadLevel`, because
    // each level has a new player to listen to.
    _enemiesController.OnFinalEnemyTowerDestroyed.Attach(*this, &LevelController::LevelWon);
}

void LevelController::LoadLevel() {
    lvl = _levelFactory.CreateLevel();
    const LevelConfig& config = *lvl->levelConfig;
    // The services get their configs before `CreatePlayerTower`, which already asks
    // `_towerBlocksService` for a tower.
    _weaponService.SetConfig(*config.weaponConfigList, *lvl->roadEffectsPool, _shakeCamera);
    _progress.SetConfig(config.enemyTowerConfigsList);
    _towerBlocksService.SetConfig(*config.towerConfig);
    _boosterService.SetConfig(config.boostersConfigList);

    CreatePlayerTower();
    // Valid only after `CreatePlayerTower`, which assigns `lvl->tower`.
    const Tower& tower = *lvl->tower;
    lvl->parallax->SetTarget(tower.mover);
    lvl->ceiling->Init(*tower.playerOnTower->TopPos);
    _cameraFollowService.SetTarget(tower.mover);
    // One stage per enemy tower: a level with 3 towers has 3 stages.
    _progress.AllStages = static_cast<int>(lvl->enemyTowers.size());
    tower.playerOnTower->OnDied.Attach(*this, &LevelController::LevelLost);
    _enemiesController.OnLevelLoaded(*lvl);

    tower.blocks->SetBlocksPoses();
    SetStartSortingOrders();
    // The opening portal is played just for a level index that the checker reports as new, so a
    // retry can go without it.
    if (_levelIndexChecker.IsNewLevel(_generalProgress.LevelIndex())) tower.portalHandle->LevelStartPortal();
}

void LevelController::CreatePlayerTower() {
    lvl->tower =
        _towerBlocksService.GetTower(lvl->Owner(), *lvl->roadEffectsPool, lvl->roads->GetLowerRoad().SpawnYPoint,
                                     lvl->levelConfig->levelVariant.Prototype().towerShadowSprite);
    // Attached straight to the service, so a destroyed block's view is removed there without
    // passing through this class.
    lvl->tower->blocks->OnBlockGameViewDestroyed.Attach(_towerBlocksService,
                                                        &TowerBlocksService::RemoveGameplayBlockGameView);
}

// Sets the layers once at load. The blocks' order is set again during play by
// `RunBatchOfThisFrame`.
void LevelController::SetStartSortingOrders() {
    lvl->tower->wheelsSortingGroup->sortingOrder = OrderInLayerConstants::TowerWheels;
    lvl->tower->blocks->SetSortingOrder(OrderInLayerConstants::Blocks);
    lvl->shadowsPool->sortingGroup->sortingOrder = OrderInLayerConstants::Shadows;
    lvl->roadEffectsPool->sortingGroup->sortingOrder = OrderInLayerConstants::EffectsOnRoad;
}

void LevelController::StartLevel() {
    lvl->tower->blocks->StartBlocksFallingUpdate();
    _enemiesController.StartNewStage();
}

void LevelController::EndLevel() {
    // The next level is built in this same frame, and must not meet this one's colliders.
    lvl->Owner().SetActive(false);
    // The enemies controller serves the next level as well, so the old timeline must not run on
    // into it.
    _enemiesController.StopTimeline();
    lvl->Owner().Destroy();
}

// Both update functions ask this first, because `lvl` may be used only while a level is on the
// scene.
bool LevelController::IsRunning() const {
    return _levelService.HasLevelOnScene && !_pauseService.IsPaused();
}

void LevelController::UpdateAction() {
    if (!IsRunning()) return;
    // Runs before the playing check, so enemy attacks and the shadow pass go on when a level is on
    // the scene but not in play.
    RunBatchOfThisFrame();
    if (!_levelService.IsLevelPlayingState) return;

    const Tower& tower = *lvl->tower;
    _progress.AddPassedDistance(tower.mover->DistanceDelta());
    // Written anew each frame, so the weapon's flag follows the result of `CheckStop` and needs no
    // separate reset.
    tower.playerOnTower->playerWeapon->BigTargetOnScene = tower.mover->CheckStop(_enemiesController.CurrentTower());
    _enemiesController.UpdateEffects();
}

// The three costly passes take turns, each on two frames out of six.
void LevelController::RunBatchOfThisFrame() {
    const Tower& tower = *lvl->tower;
    const std::int64_t frame = _scene.Systems().clock.FrameCount();
    // Over six frames, 0 and 3 check enemy attacks, 1 and 5 sort and clamp shadows, and 2 and 4
    // fire the weapons. Multiples of 3 are taken out first, so frame 3 does not sort although it
    // is odd.
    if (frame % 3 == 0) {
        _enemiesController.AttackCheck(tower.blocks->list, *tower.playerOnTower);
    } else if (frame % 2 == 1) {
        // Sorting stops outside play, but the shadows are clamped regardless.
        if (_levelService.IsLevelPlayingState) {
            tower.blocks->SetSortingOrder(OrderInLayerConstants::Blocks);
            _enemiesController.SetSortingOrder();
        }
        lvl->shadowsPool->Clamp();
    } else {
        // Blocks and the player's weapon get the same list, and its size doubles as the enemy
        // count, so that count is refreshed only on these frames.
        const TargetList& targets = _enemiesController.GetAllEnemiesList();
        tower.blocks->Attack(targets);
        tower.playerOnTower->playerWeapon->Attack(targets);
        _progress.CurrentEnemiesCount = static_cast<int>(targets.size());
    }
}

void LevelController::FixedUpdateAction() {
    if (!IsRunning()) return;
    // Enemies keep moving when the level is not in play; the player's tower does not.
    _enemiesController.Move();
    if (_levelService.IsLevelPlayingState) lvl->tower->mover->Move();
}

void LevelController::LevelWon() {
    // Outside the playing state the event is dropped, so the level index cannot advance from here.
    if (!_levelService.IsLevelPlayingState) return;
    const Tower& tower = *lvl->tower;
    tower.mover->Stop();
    tower.portalHandle->OnLevelWon();
    tower.blocks->DeactivateWeapons();
    _levelService.LevelWon();

    _generalProgress.SetLevelIndex(_generalProgress.LevelIndex() + 1);
    // The shown number stops at the limit of its type where a plain addition would overflow.
    _generalProgress.SetLevelShowNumber(SaturatingAdd(_generalProgress.LevelShowNumber(), 1));
    // Cleared on a win alone; `LevelLost` leaves the tower's progress as it is.
    _towerBlocksService.ClearProgress();
    _restartService.SetRestartButtonState(false);
    _restartService.LevelWonRestartRoutine();
}

void LevelController::LevelLost() {
    // The same guard as in `LevelWon`: a death outside play neither reports a loss nor starts the
    // offer.
    if (!_levelService.IsLevelPlayingState) return;
    lvl->tower->mover->Stop();
    _levelService.LevelLost();
    _restartService.SetRestartButtonState(false);
    // The offer waits some seconds, so it runs as a routine and this handler returns at once.
    _scene.Start(OfferCoinsDoubling());
}

Routine LevelController::OfferCoinsDoubling() {
    // Remembers which level was lost, since `LoadLevel` may point `lvl` at another one during the
    // wait.
    const Ref<LevelData> lost = lvl;
    co_await Seconds(LevelService::DelayBeforeShowX2PopUp);
    // A jump of the debug menu may have ended the level since, and the next one's shop has no loss to double.
    if (lost && lost == lvl) _inLevelCoinsService.CallX2PopUp();
}

}  // namespace stackwagon
