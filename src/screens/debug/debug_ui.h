#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class BaseButton;
class DebugService;
class EnemiesController;
class GeneralCoinsService;
class GeneralProgressService;
class HugeWaveDebugButton;
class Label;
class LevelService;
class PublisherSdk;
class ResourceSpawnService;
class SliderController;
class UiButton;

/// The developer's menu: level jumps, free coins and energy, and the huge wave. In a normal build it deactivates its
/// node, so all of its controls belong below that.
class DebugUI : public Component {
public:
    Ref<Node> menu;
    Ref<BaseButton> debugButton;  // opens and closes `menu`
    Ref<SliderController> sliderController;
    Ref<Label> levelNumInSlider;
    Ref<UiButton> leftButton;
    Ref<UiButton> rightButton;
    Ref<HugeWaveDebugButton> hugeWaveButton;
    Ref<BaseButton> addCoinsButton;
    Ref<BaseButton> addEnergyButton;

    void Describe(Fields& fields) override;
    void Construct(LevelService& levelService, GeneralProgressService& service,
                   GeneralCoinsService& generalCoinsService, ResourceSpawnService& resourceSpawnService,
                   DebugService& debugService, EnemiesController& enemiesController, PublisherSdk& sdk);

private:
    void OnFirstFrame() override;
    void OnDebugClicked();
    void OnLeftClicked();
    void OnRightClicked();
    void ChangeMainLevelNum(float num);
    void SaveLevelIndex(int index);
    void SetSliderState();
    void SetLevel();
    void HugeWaveClicked();
    void SetHugeWaveState(bool isPlaying);

    LevelService* _levelService = nullptr;
    GeneralProgressService* _progressService = nullptr;
    GeneralCoinsService* _generalCoinsService = nullptr;
    ResourceSpawnService* _resourceSpawnService = nullptr;
    DebugService* _debugService = nullptr;
    EnemiesController* _enemiesController = nullptr;
    PublisherSdk* _sdk = nullptr;
};

}  // namespace stackwagon
