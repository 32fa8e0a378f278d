#pragma once

#include "engine/core/event.h"

namespace stackwagon {

class LevelService;
struct EnemyTowerConfigsList;
struct Sprite;
struct StageData;

/// Counts the running level's stages, one per enemy tower, and how far the tower has rolled in the current one.
class LevelProgressService : public Tracked {
public:
    static constexpr float distancePerStage = 30.f;  // world units

    Event<int> OnNewStageStarted;  // stage index
    Event<int> OnStageCompleted;   // stage index
    /// Raised on every distance update once the stage's distance is covered.
    Event<> OnStageDistancePassed;

    bool IsEnemyTowerActivated = false;
    int AllStages = 0;
    int CurrentEnemiesCount = 0;      // live units plus the active enemy tower
    int CurrentDestroyedEnemies = 0;  // in this stage
    int CurrentSpawnedEnemies = 0;    // in this stage

    explicit LevelProgressService(LevelService& levelService) : _levelService(levelService) {}
    void Initialize();
    void SetConfig(const EnemyTowerConfigsList& towers) { _enemyTowerConfigsList = &towers; }

    int CurrentStage() const { return _currentStage; }  // from 0
    int LastStageIndex() const { return AllStages - 1; }
    bool IsLastStageNow() const { return _currentStage >= LastStageIndex(); }
    float StageProgress() const { return _stageProgress; }  // 0 to 1
    float LevelProgress() const;                            // 0 to 1

    void AddPassedDistance(float distanceDelta);
    void StartNewStage();
    void CompleteStage();
    void SetNextStage();
    void Reset();

    bool MaxEnemiesSpawnedForStage(const StageData& stage) const;
    const Sprite* GetCurrentTowerPreview() const;

private:
    void SetCurrentStage(int stage);
    void ClearStageCounters();

    LevelService& _levelService;
    const EnemyTowerConfigsList* _enemyTowerConfigsList = nullptr;
    float _currentPassedDistanceOnStage = 0.f;
    float _stageProgress = 0.f;
    int _currentStage = 0;
};

}  // namespace stackwagon
