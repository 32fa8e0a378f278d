#pragma once

#include "data/ids.h"
#include "engine/content/template.h"
#include "frame/ui_framework/base_window.h"

namespace stackwagon {

class ActivateBoosterButton;
class Container;
class UpgradeEnergySpeedButton;
class WeaponService;

/// Makes the booster buttons, and the energy upgrade that takes their place between attempts.
class BoostersPanelUI : public BaseWindow {
public:
    Template<ActivateBoosterButton> playerBoosterButtonPrefab;
    Template<ActivateBoosterButton> buttonPrefab;
    Template<UpgradeEnergySpeedButton> upgradeEnergySpeedButtonPrefab;  // becomes a child of the panel's own node
    Ref<Node> buttonsParent;
    Ref<Node> playerButtonsParent;

    void Describe(Fields& fields) override;
    void Construct(Container& diContainer, WeaponService& weaponService);

private:
    void OnFirstFrame() override { CreateButtons(); }
    void CreateButtons();
    void CreateBoosterButton(const Template<ActivateBoosterButton>& source, Node& parent, BoosterID id);

    Container* _diContainer = nullptr;
    WeaponService* _weaponService = nullptr;
};

}  // namespace stackwagon
