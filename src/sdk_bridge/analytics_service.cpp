/*
 * Reports stage starts and completions to the publisher SDK under numbers that run on from one
 * level to the next. A win moves the base of that numbering on by the level's stage count. After a
 * loss, stage reports stop until a level is loaded again.
 */
#include "sdk_bridge/analytics_service.h"

#include "engine/core/math.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "gameplay/levels/level_progress_service.h"
#include "publisher/publisher_sdk.h"

namespace stackwagon {

void AnalyticsService::Initialize() {
    _levelService.OnLevelWon.Attach(*this, &AnalyticsService::OnLevelWon);
    _levelProgress.OnNewStageStarted.Attach(*this, &AnalyticsService::OnNewStageStarted);
    _levelProgress.OnStageCompleted.Attach(*this, &AnalyticsService::OnStageCompleted);
    // Block weapons fight on after the gunner has died and may still fell an enemy tower, which is no progress.
    _levelService.OnLevelLost.Attach(*this, [this] { _attemptLost = true; });
    _levelService.OnLevelLoaded.Attach(*this, [this] { _attemptLost = false; });
    _sdk.ReportApplicationLoaded();
}

void AnalyticsService::OnNewStageStarted(int stageIndex) {
    if (!_attemptLost) _sdk.ReportLevelStarted(LevelNumber(stageIndex));
}

void AnalyticsService::OnStageCompleted(int stageIndex) {
    if (!_attemptLost) _sdk.ReportLevelCompleted(LevelNumber(stageIndex), 0);
}

void AnalyticsService::OnLevelWon() {
    // From a base of 10, winning a level of 5 stages gives 15, and the next level's first stage is
    // reported as 16. A completion reported after this step would be numbered from the new base.
    _generalProgress.SetCurrentLogicalStageIndex(
        SaturatingAdd(_generalProgress.CurrentLogicalStageIndex(), _levelProgress.AllStages));
}

int AnalyticsService::LevelNumber(int stageIndex) const {
    // Stage indices count from 0 and reported numbers from 1.
    return SaturatingAdd(_generalProgress.CurrentLogicalStageIndex(), stageIndex + 1);
}

}  // namespace stackwagon
