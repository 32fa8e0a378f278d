#pragma once

#include "engine/core/event.h"
#include "engine/routines/routine.h"

namespace stackwagon {

class LevelService;
class Scene;
class SettingsStore;

/// Energy, the currency of boosters. It is produced during play and starts from nothing in every attempt; the refill
/// level that sets its pace is bought with coins and kept until the level is won.
class ResourceSpawnService : public Tracked {
public:
    Event<float> OnResourceProductionUpdated;  // progress toward the next unit, from 0 to just over 1
    Event<int> OnResourceCountUpdated;
    Event<> OnResourceLevelUpdated;

    ResourceSpawnService(LevelService& levelService, SettingsStore& settings, Scene& scene)
        : _levelService(levelService), _settings(settings), _scene(scene) {}

    void Initialize();

    int ResourceCount() const { return _resourceCount; }
    bool HasResourceForSpawn(int price) const { return _resourceCount >= price; }
    /// Does nothing when there is too little.
    void SpendResource(int spendAmount);
    void AddResource(int amount);

    /// 1 or more.
    int ResourceRefillLevel() const;
    float ResourceRefillSpeedPerSecond() const;
    void UpgradeSpeed();
    void ResetLevel();

private:
    Routine Produce();
    void ResetProduction();
    void SetResourceCount(int count);
    float NextResourceProgress() const { return _nextResourceProgress; }
    void SetNextResourceProgress(float progress);
    void SetResourceRefillLevel(int level);

    LevelService& _levelService;
    SettingsStore& _settings;
    Scene& _scene;
    int _resourceCount = 0;
    float _nextResourceProgress = 0.f;
};

}  // namespace stackwagon
