/*
 * Draws progress through a level as a filling bar, an icon that follows the edge of the fill, and
 * one marker at each border between two stages. A level load hides the bar and rebuilds the
 * markers, the start shows it, and a win hides it again. The fill and the icon are polled every
 * frame, while the markers switch state on the stage events.
 */
#include "screens/hud/level_progress_ui.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "frame/level_service.h"
#include "gameplay/levels/level_progress_service.h"

namespace stackwagon {

namespace {

constexpr float IconEndInset = 0.25f;  // of the player icon's width

}  // namespace

void StageProgressItemUI::Describe(Fields& fields) {
    fields.Required("rectTransform", rectTransform);
    fields.Required("back", back);
    fields.Required("fillImage", fillImage);
    fields.Required("checkmark", checkmark);
    fields.Check(back != rectTransform, "back", "expected a node of its own below the marker");
}

void StageProgressItemUI::SetState(bool passed) {
    fillImage->SetEnabled(passed);
    checkmark->SetEnabled(passed);
}

void StageProgressItemUI::Remove() {
    // The back needs its own destroy because CreateStages moves it under another parent, where
    // destroying the marker's node would not reach it.
    back->Owner().Destroy();
    Owner().Destroy();
}

void LevelProgressUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("progressImageRectTransform", progressImageRectTransform);
    fields.Required("progressImage", progressImage);
    fields.Required("playerIcon", playerIcon);
    fields.Required("stagePrefab", stagePrefab);
    fields.Required("stagesParent", stagesParent);
    fields.Required("stagesBacksParent", stagesBacksParent);
}

void LevelProgressUI::Construct(LevelProgressService& levelProgressService, LevelService& levelService) {
    _levelProgressService = &levelProgressService;
    levelService.OnLevelLoaded.Attach(*this, [this] {
        Hide();
        CreateStages();
    });
    levelService.OnLevelStarted.Attach(*this, [this] { Show(); });
    levelService.OnLevelWon.Attach(*this, [this] { Hide(); });
    levelProgressService.OnStageCompleted.Attach(*this, [this](int) { UpdateStages(); });
    levelProgressService.OnNewStageStarted.Attach(*this, [this](int) { UpdateStages(); });
}

void LevelProgressUI::OnFrame() {
    const float progress = _levelProgressService->LevelProgress();
    progressImage->fillAmount = progress;

    const Bounds bar = progressImageRectTransform->Rect();
    // With a bar from -200 to 200, a progress of 0.25 puts the icon at -100. Near the end the
    // limit takes over: an icon 80 wide stops at 200 - 0.25 * 80 = 180.
    const float x = bar.Min().x + bar.size.x * progress;
    const float limit = bar.Max().x - IconEndInset * playerIcon->size.x;
    playerIcon->SetAnchoredPosition({std::min(x, limit), playerIcon->AnchoredPosition().y});
}

void LevelProgressUI::CreateStages() {
    for (const auto& stage : stages) stage->Remove();
    stages.clear();

    const int stageCount = _levelProgressService->AllStages;
    const Bounds bar = progressImageRectTransform->Rect();
    // There is one border fewer than there are stages, so a level with a single stage gets no
    // marker. With 4 stages the share is 0.25, and the markers stand at 0.25, 0.5 and 0.75 of the
    // bar's width.
    for (int i = 0; i + 1 < stageCount; ++i) {
        const float share = 1.f / static_cast<float>(stageCount);
        StageProgressItemUI& stage = GetScene().Instantiate(stagePrefab, {.parent = &stagesParent->Owner()});
        stage.rectTransform->SetAnchoredPosition(
            {bar.Min().x + (share + share * static_cast<float>(i)) * bar.size.x, 0.f});
        stage.back->Owner().SetParent(&stagesBacksParent->Owner());
        stages.emplace_back(stage);
    }
}

void LevelProgressUI::UpdateStages() {
    // Marker i closes stage i, so it counts as passed once the current stage is beyond it: at
    // stage 2, markers 0 and 1 are on and the rest are off.
    for (int i = 0; i < std::ssize(stages); ++i) stages[i]->SetState(i < _levelProgressService->CurrentStage());
}

}  // namespace stackwagon
