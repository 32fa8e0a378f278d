/*
 * Turns rolled distance into stage and level progress and tells listeners about stage changes.
 * Distance flows in through AddPassedDistance, which raises an event once the stage is covered but
 * never moves to the next stage itself. A caller does that with CompleteStage, SetNextStage and
 * StartNewStage. Each level load resets the counters and the stage index.
 */
#include "gameplay/levels/level_progress_service.h"

#include <algorithm>

#include "data/enemy_config.h"
#include "data/level_timeline.h"
#include "frame/level_service.h"

namespace stackwagon {

void LevelProgressService::Initialize() {
    _levelService.OnLevelLoaded.Attach(*this, &LevelProgressService::Reset);
}

// Each stage fills an equal share. With 3 stages, halfway through stage 1 gives 1/3 * 0.5 + 1/3 *
// 1 = 0.5.
float LevelProgressService::LevelProgress() const {
    if (AllStages == 0) return 0.f;
    const float stageShare = 1.f / static_cast<float>(AllStages);
    return stageShare * _stageProgress + stageShare * static_cast<float>(_currentStage);
}

void LevelProgressService::AddPassedDistance(float distanceDelta) {
    // Rolling backwards never takes progress away.
    if (distanceDelta < 0.f) return;
    _currentPassedDistanceOnStage += distanceDelta;
    _stageProgress = std::min(_currentPassedDistanceOnStage / distancePerStage, 1.f);
    // The comparison is strict: at exactly 30 units progress is already 1, but the event waits for
    // the next bit of distance.
    if (_currentPassedDistanceOnStage > distancePerStage) OnStageDistancePassed.Raise();
}

void LevelProgressService::StartNewStage() {
    // Cleared before the event, so listeners see a new stage's counters at zero.
    ClearStageCounters();
    OnNewStageStarted.Raise(_currentStage);
}

void LevelProgressService::CompleteStage() {
    OnStageCompleted.Raise(_currentStage);
}

void LevelProgressService::SetNextStage() {
    // On the last stage this does nothing, so the index stays valid for the per-stage lists.
    if (_currentStage + 1 != AllStages) SetCurrentStage(_currentStage + 1);
}

void LevelProgressService::Reset() {
    ClearStageCounters();
    SetCurrentStage(0);
    IsEnemyTowerActivated = false;
}

bool LevelProgressService::MaxEnemiesSpawnedForStage(const StageData& stage) const {
    return CurrentSpawnedEnemies >= ToInt(stage.animationCurve.LastValue());
}

const Sprite* LevelProgressService::GetCurrentTowerPreview() const {
    return _enemyTowerConfigsList ? _enemyTowerConfigsList->towerConfigs.at(_currentStage).preview : nullptr;
}

void LevelProgressService::SetCurrentStage(int stage) {
    _currentStage = stage;
    _stageProgress = 0.f;
}

void LevelProgressService::ClearStageCounters() {
    CurrentDestroyedEnemies = 0;
    CurrentSpawnedEnemies = 0;
    _currentPassedDistanceOnStage = 0.f;
}

}  // namespace stackwagon
