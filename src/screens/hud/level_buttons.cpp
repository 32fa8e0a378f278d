#include "screens/hud/level_buttons.h"

#include "engine/content/fields.h"
#include "frame/level_service.h"
#include "frame/restart_service.h"

namespace stackwagon {

void BaseStartButton::StartLevel() {
    _levelService->StartLevel();
    Hide();
}

void StartButton::OnAwake() {
    BaseButton::OnAwake();
    OnClicked.Attach(*this, [this] { StartLevel(); });
    _levelService->OnLevelLoaded.Attach(*this, [this] { Show(); });
    _levelService->OnLevelStarted.Attach(*this, [this] { Hide(); });
}

void StartLevelButton::OnFirstFrame() {
    OnClicked.Attach(*this, [this] { StartLevel(); });
}

void RestartButton::Construct(LevelService& levelService, RestartService& restartService) {
    _levelService = &levelService;
    _restartService = &restartService;
}

void RestartButton::OnFirstFrame() {
    OnClicked.Attach(*this, [this] { _levelService->RestartLevel(); });
    _restartService->OnRestartButtonStateChanged.Attach(*this, &BaseButton::SetActiveState);
}

void LevelUI::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Optional("startButton", startButton);
    fields.Optional("leftLevel", leftLevel);
    fields.Optional("rightLevel", rightLevel);
}

}  // namespace stackwagon
