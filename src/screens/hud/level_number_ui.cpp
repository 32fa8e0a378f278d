/*
 * Shows the level's number from its load until its start.
 */
#include "screens/hud/level_number_ui.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"

namespace stackwagon {

void LevelNumberUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("numText", numText);
}

void LevelNumberUI::Construct(GeneralProgressService& progressService, LevelService& levelService) {
    _progressService = &progressService;
    _levelService = &levelService;
}

void LevelNumberUI::OnAwake() {
    BaseWindow::OnAwake();
    _levelService->OnLevelLoaded.Attach(*this, [this] {
        // Read anew at each load, because the number can change in between, for instance through
        // DebugUI::SaveLevelIndex. It is set before Show(), so that the window does not come up
        // with the old one.
        numText->text = "Level " + std::to_string(_progressService->LevelShowNumber());
        Show();
    });
    _levelService->OnLevelStarted.Attach(*this, [this] { Hide(); });
}

}  // namespace stackwagon
