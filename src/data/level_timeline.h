#pragma once

#include <vector>

#include "engine/core/curve.h"

namespace stackwagon {

class Fields;

struct StageData {
    Curve animationCurve;                   // seconds between two spawns, over the seconds since the stage started
    std::vector<float> enemiesProbability;  // weights, by enemy kind

    void Describe(Fields& fields);
};

struct LevelTimeline {
    std::vector<StageData> StageDatas;
    StageData debugStage;  // the debug menu's huge wave

    void Describe(Fields& fields);
};

}  // namespace stackwagon
