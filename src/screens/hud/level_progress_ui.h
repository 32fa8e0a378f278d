#pragma once

#include <vector>

#include "engine/content/template.h"
#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class Image;
class LevelProgressService;
class LevelService;
class UiRect;

/// The marker between two stages on the progress bar.
class StageProgressItemUI : public Component {
public:
    Ref<UiRect> rectTransform;
    Ref<UiRect> back;  // a node below the marker, which the bar moves behind its fill
    Ref<Image> fillImage;
    Ref<Image> checkmark;

    void Describe(Fields& fields) override;

    void SetState(bool passed);
    /// Destroys the marker and its `back`, wherever that has been moved.
    void Remove();
};

/// The bar that shows how far the tower has come through the level's stages.
class LevelProgressUI : public BaseWindow {
public:
    Ref<UiRect> progressImageRectTransform;  // markers and icon count their x from this rectangle's centre
    Ref<Image> progressImage;
    Ref<UiRect> playerIcon;
    Template<StageProgressItemUI> stagePrefab;
    Ref<UiRect> stagesParent;
    Ref<UiRect> stagesBacksParent;
    std::vector<Ref<StageProgressItemUI>> stages;

    void Describe(Fields& fields) override;
    void Construct(LevelProgressService& levelProgressService, LevelService& levelService);

private:
    void OnFrame() override;
    void CreateStages();
    void UpdateStages();

    LevelProgressService* _levelProgressService = nullptr;
};

}  // namespace stackwagon
