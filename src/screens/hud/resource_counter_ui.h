#pragma once

#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class Label;
class LevelService;
class ResourceSpawnService;
class Slider;

/// The energy count during play, and how far along the next unit is.
class ResourceCounterUI : public BaseWindow {
public:
    Ref<Label> counterText;
    Ref<Slider> fillImage;  // from 0 to 1, and not interactable

    void Describe(Fields& fields) override;
    void Construct(ResourceSpawnService& spawnService, LevelService& levelService);

private:
    void OnFirstFrame() override;
    void UpdateText(int count);

    ResourceSpawnService* _spawnService = nullptr;
    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon
