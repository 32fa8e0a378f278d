/*
 * Shows a resource count and the progress of production, both pushed by events of the spawn
 * service. The window hides on a level load and comes back when a stage starts.
 */
#include "screens/hud/resource_counter_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "gameplay/boosters/resource_spawn_service.h"

namespace stackwagon {

void ResourceCounterUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("counterText", counterText);
    fields.Required("fillImage", fillImage);
}

void ResourceCounterUI::Construct(ResourceSpawnService& spawnService, LevelService& levelService) {
    _spawnService = &spawnService;
    _levelService = &levelService;
}

void ResourceCounterUI::OnFirstFrame() {
    _levelService->OnLevelLoaded.Attach(*this, [this] { Hide(); });
    _levelService->OnStageStarted.Attach(*this, [this] { Show(); });
    _spawnService->OnResourceCountUpdated.Attach(*this, &ResourceCounterUI::UpdateText);
    _spawnService->OnResourceProductionUpdated.Attach(*this, [this](float progress) { fillImage->SetValue(progress); });
    // The first count is read directly, so that the label is right before any update event has
    // been raised.
    UpdateText(_spawnService->ResourceCount());
    Hide();
}

void ResourceCounterUI::UpdateText(int count) {
    counterText->text = std::to_string(count);
}

}  // namespace stackwagon
