#pragma once

#include <vector>

#include "engine/content/template.h"
#include "frame/ui_framework/base_window.h"
#include "gameplay/tower/block_panel.h"

namespace stackwagon {

class BuyWeaponButton;
class Container;
class LevelService;
class UpgradeBlockButton;
class UpgradeWeaponButton;
class WeaponService;

/// The shop on one block between attempts: the block's upgrade, and either the weapons on offer or the upgrade of the
/// one it carries.
class BlockCustomizationPanel : public BaseWindow, public IBlockPanel {
public:
    Template<UpgradeBlockButton> upgradeBlockButtonPrefab;
    Template<UpgradeWeaponButton> upgradeWeaponButtonPrefab;
    Template<BuyWeaponButton> buyWeaponButtonPrefab;
    Ref<Node> buyWeaponPanel;  // the row that takes the buy buttons
    Ref<Node> upgradeBlockButtonParent;
    Ref<Node> upgradeWeaponButtonParent;

    // Set by `Init`.
    std::vector<Ref<BuyWeaponButton>> buyWeaponsButtonsList;
    Ref<UpgradeBlockButton> upgradeBlockButton;
    Ref<UpgradeWeaponButton> upgradeWeaponButton;
    Ref<Block> attachedBlock;

    void Describe(Fields& fields) override;
    void Construct(LevelService& levelService, WeaponService& weaponService, Container& diContainer);

    void Init(Block& block, bool weaponChosen) override;
    void Refresh() override;
    /// Unlike other windows, the panel comes and goes at once.
    void Show() override;
    void Hide() override;
    /// Makes the panel half transparent.
    void Fade();
    void OnWeaponRemoved() { ShowWeaponSlot(false); }

private:
    void OnWeaponBought();
    bool HasWeapon() const;
    void ShowWeaponSlot(bool armed);

    LevelService* _levelService = nullptr;
    WeaponService* _weaponService = nullptr;
    Container* _diContainer = nullptr;
};

}  // namespace stackwagon
