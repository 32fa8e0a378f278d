#pragma once

#include "frame/ui_framework/base_button.h"

namespace stackwagon {

class GeneralCoinsService;
class InLevelCoinsService;
class LevelService;
class ResourceSpawnService;
class SettingsStore;
class TowerBlocksService;

/// The switch that turns every stage into the timeline's debug stage.
class HugeWaveDebugButton : public BaseButton {
public:
    Ref<Node> activeObject;  // shown while the switch is on; starts inactive

    void Describe(Fields& fields) override;

    bool IsActive() const { return _isActive; }
    /// Flips the switch.
    void OnClick();

private:
    bool _isActive = false;
};

/// Wipes the save and starts over.
class ClearPrefsButton : public BaseButton {
public:
    void Describe(Fields& fields) override;
    void Construct(GeneralCoinsService& generalCoinsService, LevelService& levelService,
                   TowerBlocksService& blocksService, ResourceSpawnService& resourceSpawnService,
                   InLevelCoinsService& inLevelCoinsService, SettingsStore& settings);

private:
    void OnFirstFrame() override;
    void ClearSaves();

    GeneralCoinsService* _generalCoinsService = nullptr;
    InLevelCoinsService* _inLevelCoinsService = nullptr;
    LevelService* _levelService = nullptr;
    TowerBlocksService* _blocksService = nullptr;
    ResourceSpawnService* _resourceSpawnService = nullptr;
    SettingsStore* _settings = nullptr;
};

}  // namespace stackwagon
