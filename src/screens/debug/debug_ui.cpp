/*
 * Wires the developer's menu to the services it drives, but only if the debug service reports
 * debug mode; otherwise the node is switched off and nothing is attached. The arrows and the
 * slider both go through SaveLevelIndex, which writes the progress and redraws the slider, and
 * then SetLevel, which restarts the level. Level indices count from 0, while the slider and its
 * label count from 1. The huge wave button holds its own flag, which is passed to the enemies on a
 * click and at each level start.
 */
#include "screens/debug/debug_ui.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/debug_service.h"
#include "frame/general_progress_service.h"
#include "frame/level_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/enemies/enemies_controller.h"
#include "publisher/publisher_sdk.h"
#include "screens/debug/debug_buttons.h"
#include "screens/debug/slider_controller.h"

namespace stackwagon {

namespace {

constexpr int FreeCoins = 10000;
constexpr int FreeEnergy = 50;

}  // namespace

void DebugUI::Describe(Fields& fields) {
    fields.Required("menu", menu);
    // OnDebugClicked toggles this node. Were it the DebugUI's own, closing the menu would take the
    // debug button below it away too, with nothing left to open it again.
    fields.Check(menu.Get() != &Owner(), "menu", "expected a node below this one");
    fields.Required("debugButton", debugButton);
    fields.Required("sliderController", sliderController);
    fields.Required("levelNumInSlider", levelNumInSlider);
    fields.Required("leftButton", leftButton);
    fields.Required("rightButton", rightButton);
    fields.Required("hugeWaveButton", hugeWaveButton);
    fields.Required("addCoinsButton", addCoinsButton);
    fields.Required("addEnergyButton", addEnergyButton);
}

void DebugUI::Construct(LevelService& levelService, GeneralProgressService& service,
                        GeneralCoinsService& generalCoinsService, ResourceSpawnService& resourceSpawnService,
                        DebugService& debugService, EnemiesController& enemiesController, PublisherSdk& sdk) {
    _levelService = &levelService;
    _progressService = &service;
    _generalCoinsService = &generalCoinsService;
    _resourceSpawnService = &resourceSpawnService;
    _debugService = &debugService;
    _enemiesController = &enemiesController;
    _sdk = &sdk;
}

void DebugUI::OnFirstFrame() {
    Owner().SetActive(_debugService->IsDebug());
    if (!_debugService->IsDebug()) return;

    debugButton->OnClicked.Attach(*this, &DebugUI::OnDebugClicked);
    hugeWaveButton->OnClicked.Attach(*this, &DebugUI::HugeWaveClicked);
    addCoinsButton->OnClicked.Attach(*this, [this] { _generalCoinsService->AddCoins(FreeCoins); });
    addEnergyButton->OnClicked.Attach(*this, [this] { _resourceSpawnService->AddResource(FreeEnergy); });
    sliderController->DragMoved.Attach(*this, &DebugUI::ChangeMainLevelNum);
    sliderController->DragEnded.Attach(*this, [this](float) { SetLevel(); });
    // The range is set before SetSliderState puts the value in, so that the value meets its final
    // bounds. With 30 levels the slider runs from 1 to 30.
    sliderController->SetMinValue(1.f);
    sliderController->SetMaxValue(static_cast<float>(_progressService->LevelsCount()));
    _levelService->OnLevelStarted.Attach(*this, [this] {
        SetSliderState();
        // The start event itself says that the level is playing, so true is passed outright; a
        // click has to ask the level service instead.
        SetHugeWaveState(true);
    });
    leftButton->OnClick.Attach(*this, &DebugUI::OnLeftClicked);
    rightButton->OnClick.Attach(*this, &DebugUI::OnRightClicked);
    SetSliderState();
}

void DebugUI::OnDebugClicked() {
    menu->SetActive(!menu->IsActive());
    // Read after the toggle: the banner is hidden while the menu is open and comes back when it
    // closes.
    if (menu->IsActive()) {
        _sdk->HideBanner();
    } else {
        _sdk->ShowBanner();
    }
}

void DebugUI::OnLeftClicked() {
    // Stops at the first level: index 0 gives max(-1, 0) = 0, and the click merely restarts it.
    SaveLevelIndex(std::max(_progressService->LevelIndex() - 1, 0));
    SetLevel();
}

void DebugUI::OnRightClicked() {
    // Stops at the last level: with 30 levels, index 29 gives min(30, 29) = 29.
    SaveLevelIndex(std::min(_progressService->LevelIndex() + 1, _progressService->LevelsCount() - 1));
    SetLevel();
}

void DebugUI::ChangeMainLevelNum(float num) {
    // Runs for each drag step and only saves the choice; the restart waits for DragEnded. A slider
    // value of 7 is saved as index 6.
    if (Owner().IsActive()) SaveLevelIndex(ToInt(num) - 1);
}

void DebugUI::SaveLevelIndex(int index) {
    _progressService->SetLevelIndex(index);
    // Index, shown number and lap are written together so that they agree: index 6 is shown as
    // level 7 on lap 0.
    _progressService->SetLevelShowNumber(index + 1);
    _progressService->SetLap(0);
    SetSliderState();
}

void DebugUI::SetSliderState() {
    const int number = _progressService->LevelShowNumber();
    // A value set by code raises no DragMoved. If it did, this call would lead back through
    // SaveLevelIndex to here.
    sliderController->SetValue(static_cast<float>(number));
    levelNumInSlider->text = std::to_string(number);
}

void DebugUI::SetLevel() {
    _levelService->RestartLevel();
}

void DebugUI::HugeWaveClicked() {
    // The flip has to come first, because SetHugeWaveState reads the flag back from the button.
    hugeWaveButton->OnClick();
    SetHugeWaveState(_levelService->IsLevelPlayingState);
}

void DebugUI::SetHugeWaveState(bool isPlaying) {
    _enemiesController->DebugTimelineState(hugeWaveButton->IsActive(), isPlaying);
}

}  // namespace stackwagon
