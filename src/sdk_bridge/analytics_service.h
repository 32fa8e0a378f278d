#pragma once

#include "engine/core/ref.h"

namespace stackwagon {

class GeneralProgressService;
class LevelProgressService;
class LevelService;
class PublisherSdk;

/// Reports every stage as one analytics level, with a number that keeps growing as the level list loops.
class AnalyticsService : public Tracked {
public:
    AnalyticsService(LevelService& levelService, GeneralProgressService& generalProgress,
                     LevelProgressService& levelProgress, PublisherSdk& sdk)
        : _levelService(levelService), _generalProgress(generalProgress), _levelProgress(levelProgress), _sdk(sdk) {}

    void Initialize();

private:
    void OnNewStageStarted(int stageIndex);
    void OnStageCompleted(int stageIndex);
    void OnLevelWon();
    int LevelNumber(int stageIndex) const;

    LevelService& _levelService;
    GeneralProgressService& _generalProgress;
    LevelProgressService& _levelProgress;
    PublisherSdk& _sdk;
    bool _attemptLost = false;
};

}  // namespace stackwagon
