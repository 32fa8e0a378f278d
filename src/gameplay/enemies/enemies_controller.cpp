/*
 * Runs the enemies of the stage being played: the timeline asks for units, the list here keeps
 * them until they die, and each death becomes coins, experience and a progress count. `Initialize`
 * has to run first to create the timeline, and `OnLevelLoaded` before a stage starts, because
 * spawning and the tower lookup read the level. Destroying the stage's tower kills the remaining
 * units, then starts the next stage or, after the last one, stops the timeline.
 */
#include "gameplay/enemies/enemies_controller.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "frame/constants.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "gameplay/buffs/xp_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/enemies/enemy_factory.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/enemy_tower.h"
#include "gameplay/enemies/simple_enemy.h"
#include "gameplay/levels/level_data.h"
#include "gameplay/levels/level_progress_service.h"
#include "gameplay/levels/level_timeline_handler.h"
#include "gameplay/presentation/camera_follow_service.h"
#include "gameplay/presentation/enemies_damage_numbers_service.h"
#include "gameplay/tower/block.h"

namespace stackwagon {

namespace {

constexpr float SpawnMargin = 1.f;  // world units beyond the screen's right edge

}  // namespace

EnemiesController::EnemiesController(EnemyFactory& enemyFactory, LevelService& levelService,
                                     CameraFollowService& cameraFollowService, LevelProgressService& progress,
                                     InLevelCoinsService& inLevelCoinsService, XpService& xpService,
                                     EnemiesDamageNumbersService& damageNumbersService,
                                     GeneralProgressService& generalProgressService, Scene& scene)
    : _enemyFactory(enemyFactory),
      _levelService(levelService),
      _cameraFollowService(cameraFollowService),
      _progress(progress),
      _inLevelCoinsService(inLevelCoinsService),
      _xpService(xpService),
      _damageNumbersService(damageNumbersService),
      _generalProgressService(generalProgressService),
      _scene(scene) {}

void EnemiesController::Initialize() {
    _levelTimelineHandler = _scene.CreateNode("LevelTimelineHandler").Add<LevelTimelineHandler>();
    _levelTimelineHandler->Init([this](int kind) { SpawnEnemy(kind); });
    _progress.OnStageDistancePassed.Attach(*this, &EnemiesController::OnStageTimeFinished);
}

void EnemiesController::OnLevelLoaded(LevelData& level) {
    currentLevel = level;
}

// The level service hears of the start last, when the progress and the timeline have already been
// set going for the stage.
void EnemiesController::StartNewStage() {
    _progress.StartNewStage();
    _levelTimelineHandler->StartStage(currentLevel->levelTimeline, _progress.CurrentStage());
    _levelService.StageStarted();
}

// Destroys the nodes directly instead of going through `ForceKill`, as `KillAllEnemies` does. The
// list is cleared here by hand, since otherwise it is `OnDied` that takes units off it.
void EnemiesController::StopTimeline() {
    for (const auto& unit : _enemiesList) unit->Owner().Destroy();
    _enemiesList.clear();
    _levelTimelineHandler->StopUpdate();
}

void EnemiesController::DebugTimelineState(bool state, bool isLevelPlaying) {
    if (!currentLevel) return;
    _levelTimelineHandler->SetDebugTimelineState(currentLevel->levelTimeline, state, _progress.CurrentStage(),
                                                 isLevelPlaying);
}

void EnemiesController::SpawnEnemy(int enemyLevel) {
    // At the cap the request is dropped, not queued, and does not count as spawned, so a stage can
    // bring fewer units than its timeline asks for.
    if (std::ssize(_enemiesList) >= maxEnemiesOnScene) return;
    SimpleEnemy& unit =
        _enemyFactory.CreateSimple(_cameraFollowService.maxWorldXPos() + SpawnMargin, *currentLevel, enemyLevel,
                                   _generalProgressService.LevelShowNumber(), _generalProgressService.LevelIndex(),
                                   _generalProgressService.LevelsCount());
    _enemiesList.push_back(unit);
    unit.OnDied.Attach(*this, [this, &unit] { OnDied(unit); });
    ++_progress.CurrentSpawnedEnemies;
}

void EnemiesController::Move() {
    for (const auto& unit : _enemiesList) unit->Move();
}

void EnemiesController::AttackCheck(const std::vector<Ref<Block>>& blocksList, Healthable& towerPlayerOnTower) {
    // The blocks come first and the gunner last. The list is rebuilt on every call, so it holds no
    // blocks from an earlier one.
    _playerTargets.assign(blocksList.begin(), blocksList.end());
    _playerTargets.push_back(towerPlayerOnTower);

    // A hit runs the tower's handlers, and the list must be free to change under them.
    _attackers.clear();
    for (const auto& unit : _enemiesList) _attackers.push_back(&*unit);
    for (SimpleEnemy* unit : _attackers) unit->AttackCheck(_playerTargets);
}

void EnemiesController::SetSortingOrder() {
    // An insertion sort: stable, free of allocation, and quick on a list that is nearly in order from last time.
    const auto height = [](const Ref<SimpleEnemy>& unit) { return unit->DamageableTransform().Position().y; };
    for (std::size_t next = 1; next < _enemiesList.size(); ++next) {
        const float y = height(_enemiesList[next]);
        // Higher units move to the front: heights 1, 3, 2 become 3, 1, 2 and then 3, 2, 1. The
        // strict comparison leaves units of equal height in their previous order, so they do not
        // swap places from call to call.
        for (std::size_t i = next; i > 0 && height(_enemiesList[i - 1]) < y; --i) {
            std::swap(_enemiesList[i - 1], _enemiesList[i]);
        }
    }

    for (int i = 0; i < std::ssize(_enemiesList); ++i) {
        SimpleEnemy& unit = *_enemiesList[i];
        // Each road gets its own band of orders. With a step of 100, index 3 on road 2 would give
        // 3 - 200 = -197. The bands stay apart only while the list is no longer than the step.
        unit.SetSortingOrder(i - OrderInLayerConstants::EnemiesStep * unit.RoadNumber);
    }
}

void EnemiesController::UpdateEffects() {
    _damageNumbersService.UpdateEffects(_enemiesList);
}

// Reaches only the units on the list now; one spawned later is not told from here.
void EnemiesController::SetClimbPossibility(bool state) {
    for (const auto& unit : _enemiesList) unit->mover->ClimbPossibility(state);
}

// The result refers to a member that the next call refills, so it should not be kept. The tower
// joins the targets only once it is activated. A level must be loaded, even when there are no
// units.
const TargetList& EnemiesController::GetAllEnemiesList() {
    _enemyTargets.assign(_enemiesList.begin(), _enemiesList.end());
    if (EnemyTower& tower = CurrentTower(); tower.IsActivated()) _enemyTargets.push_back(tower);
    return _enemyTargets;
}

// Looked up afresh from the current stage each time, so code that changes the stage should take
// its reference beforehand.
EnemyTower& EnemiesController::CurrentTower() const {
    return *currentLevel->enemyTowers.at(_progress.CurrentStage());
}

float EnemiesController::GetMaxBotXPos() const {
    // With no units the answer is 0, which a caller cannot tell from a foremost unit standing at x
    // = 0.
    if (_enemiesList.empty()) return 0.f;
    const auto x = [](const Ref<SimpleEnemy>& unit) { return unit->DamageableTransform().Position().x; };
    return x(std::ranges::max(_enemiesList, {}, x));
}

void EnemiesController::MiddleOfStage() {
    _levelService.StageMiddle();
}

// This shortens `_enemiesList`, so a loop in which units may die has to walk a copy, as
// `AttackCheck` and `KillAllEnemies` do. The unit itself must outlast its removal from the list,
// because its level is read afterwards.
void EnemiesController::OnDied(SimpleEnemy& unit) {
    _inLevelCoinsService.SpawnCoinForEnemy(unit.GetRandomDamagePoint());
    std::erase(_enemiesList, Ref<SimpleEnemy>(unit));
    ++_progress.CurrentDestroyedEnemies;
    _xpService.AddXp(unit.Lvl);
}

void EnemiesController::ActivateEnemyTower() {
    EnemyTower& tower = CurrentTower();
    // A repeated call leaves an active tower alone, so the handlers are not attached and the event
    // is not raised a second time.
    if (tower.IsActivated()) return;
    _enemyFactory.ActivateEnemyTower(tower, _cameraFollowService.maxWorldXPos(), _generalProgressService.LevelIndex());
    tower.OnDamageTaken.Attach(*this, &EnemiesController::OnTowerDamageTaken);
    tower.OnDied.Attach(*this, &EnemiesController::EnemyTowerDestroyed);
    OnEnemyTowerActivated.Raise();
    // Set after the event, so listeners of `OnEnemyTowerActivated` do not yet find this flag
    // raised by the activation.
    _progress.IsEnemyTowerActivated = true;
}

void EnemiesController::OnTowerDamageTaken(float damage, Vec3 position) {
    _inLevelCoinsService.SpawnCoinForTowerDamaged(position, damage);
}

void EnemiesController::EnemyTowerDestroyed() {
    EnemyTower& tower = CurrentTower();
    _progress.IsEnemyTowerActivated = false;
    // The reward grows with the stage, which counts from 0: stage 0 pays 100 coins and stage 2
    // pays 300. It is therefore worked out before the stage moves on.
    _inLevelCoinsService.SpawnCoinForEnemyTowerDestroyed(tower.DamageableTransform().Position(),
                                                         _progress.CurrentStage());
    tower.OnDied.Detach(*this);
    // The remaining units die before the stage is completed, so that their deaths are counted
    // while it is still the current one.
    KillAllEnemies();
    _progress.CompleteStage();

    if (_progress.IsLastStageNow()) {
        // Listeners hear of the final tower before the timeline is stopped.
        OnFinalEnemyTowerDestroyed.Raise();
        StopTimeline();
    } else {
        _progress.SetNextStage();
        StartNewStage();
    }
}

void EnemiesController::KillAllEnemies() {
    const std::vector<Ref<SimpleEnemy>> units = _enemiesList;  // each death takes its unit off the list
    for (const auto& unit : units) {
        unit->ForceKill();
        if (unit->IsAlive()) unit->DiedAction();  // an invulnerable one goes too
    }
}

}  // namespace stackwagon
