#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/level_timeline.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// Paces the horde: asks for a unit of a random kind as often as the running stage's curve says. It never ends a
/// stage; distance does that.
class LevelTimelineHandler : public Component {
public:
    using SpawnCallback = std::function<void(int enemyKind)>;

    Event<> OnStageInMiddle;
    Event<> OnStageTimeFinished;          // every physics step from the curve's last key on
    Event<float> OnStageProgressChanged;  // 0 to 1

    /// Starts the endless spawn routine, which idles until a stage starts.
    void Init(SpawnCallback spawnCallback);
    void StartStage(const LevelTimeline& levelTimeline, int currStage);
    void StopUpdate() { _stageData.reset(); }
    /// Swaps every stage of the timeline for its debug stage, or back.
    void SetDebugTimelineState(LevelTimeline& levelTimeline, bool state, int currStage, bool isLevelPlaying);

private:
    void OnPhysicsStep() override;
    void CheckStageMiddle(float progress);
    Routine SpawnRoutine();

    SpawnCallback _spawnCallback;
    std::optional<StageData> _stageData;  // a copy, as the timeline goes with its level; empty while idle
    float curveTime = 0.f;                // seconds since the stage started
    float spawnDelay = 0.5f;              // seconds
    bool stageMiddleOverstepped = false;
    std::vector<StageData> savedStageDatas;
};

}  // namespace stackwagon
