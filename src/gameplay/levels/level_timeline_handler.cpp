/*
 * Runs two loops side by side. The physics step moves along the stage's curve, updates the spawn
 * delay and raises progress events; the routine waits out that delay and asks for a unit. They
 * share `_stageData`, and while it is empty both do nothing but keep turning over.
 */
#include "gameplay/levels/level_timeline_handler.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "gameplay/gameplay_tools.h"

namespace stackwagon {

void LevelTimelineHandler::Init(SpawnCallback spawnCallback) {
    _spawnCallback = std::move(spawnCallback);
    Start(SpawnRoutine());
}

void LevelTimelineHandler::StartStage(const LevelTimeline& levelTimeline, int currStage) {
    stageMiddleOverstepped = false;
    curveTime = 0.f;
    OnStageProgressChanged.Raise(0.f);
    _stageData = levelTimeline.StageDatas.at(currStage);
}

void LevelTimelineHandler::SetDebugTimelineState(LevelTimeline& levelTimeline, bool state, int currStage,
                                                 bool isLevelPlaying) {
    std::vector<StageData>& stages = levelTimeline.StageDatas;
    // The real stages are saved once, before the first swap overwrites them.
    if (savedStageDatas.empty()) savedStageDatas = stages;

    if (state) {
        std::ranges::fill(stages, levelTimeline.debugStage);
    } else if (savedStageDatas.size() == stages.size()) {
        stages = savedStageDatas;
    } else {
        return;
    }
    // The running stage is a copy, so a change to the timeline would not reach it without this.
    if (isLevelPlaying) _stageData = stages.at(currStage);
}

void LevelTimelineHandler::OnPhysicsStep() {
    if (!_stageData) return;
    curveTime += GameClock::Step;
    // The curve is read before any event, as a listener may stop the stage.
    const float duration = _stageData->animationCurve.LastTime();
    spawnDelay = _stageData->animationCurve.Evaluate(curveTime);

    const bool finished = curveTime >= duration;
    // Five seconds into a 20-second curve gives 0.25. A curve of zero length counts as finished at
    // once, which avoids dividing by zero.
    const float progress = finished ? 1.f : curveTime / duration;
    OnStageProgressChanged.Raise(progress);
    if (finished) OnStageTimeFinished.Raise();
    CheckStageMiddle(progress);
}

void LevelTimelineHandler::CheckStageMiddle(float progress) {
    // The flag limits the event to once per stage; StartStage clears it.
    if (progress < 0.5f || stageMiddleOverstepped) return;
    stageMiddleOverstepped = true;
    OnStageInMiddle.Raise();
}

Routine LevelTimelineHandler::SpawnRoutine() {
    while (true) {
        if (_stageData && _spawnCallback) {
            _spawnCallback(GameplayTools::GetRandomWeightedIndex(Random(), _stageData->enemiesProbability));
        }
        // The delay is read when the wait begins, so a change made during the wait applies from
        // the next one. The wait also runs while idle, which keeps the loop from spinning without
        // a pause.
        co_await Seconds(spawnDelay);
    }
}

}  // namespace stackwagon
