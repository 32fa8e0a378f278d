/*
 * Writes an enemy count from the level's progress into a label; the base class does the writing
 * and each subclass picks the count.
 */
#include "screens/debug/enemy_counters.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "gameplay/levels/level_progress_service.h"

namespace stackwagon {

void EnemiesCounterUI::Describe(Fields& fields) {
    fields.Required("counterText", counterText);
}

void EnemiesCounterUI::OnPhysicsStep() {
    // Read anew on every physics step, so no change event is needed.
    counterText->text = std::to_string(Count(*_levelProgressService));
}

int EnemiesOnSceneCounterUI::Count(const LevelProgressService& progress) const {
    return progress.CurrentEnemiesCount;
}

int EnemiesKilledCounterUI::Count(const LevelProgressService& progress) const {
    return progress.CurrentDestroyedEnemies;
}

}  // namespace stackwagon
