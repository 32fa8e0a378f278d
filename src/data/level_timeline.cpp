/*
 * Reads a level's stages and the debug stage, demanding at least one stage and, in each stage, at
 * least one enemy weight.
 */
#include "data/level_timeline.h"

#include "engine/content/fields.h"

namespace stackwagon {

void StageData::Describe(Fields& fields) {
    fields.Required("animationCurve", animationCurve);
    fields.NonEmpty("enemiesProbability", enemiesProbability);
}

void LevelTimeline::Describe(Fields& fields) {
    fields.NonEmpty("StageDatas", StageDatas);
    fields.Required("debugStage", debugStage);
}

}  // namespace stackwagon
