#pragma once

#include <vector>

#include "screens/shop/shop_button.h"

namespace stackwagon {

class Block;
class Image;
class Label;
class TowerBlocksService;
class WeaponService;

/// Buys the next step of something on a block, until there is none left. What is paid joins the block's refund.
class UpgradeButton : public ShopButton {
public:
    std::vector<Ref<Node>> maxLevelObjectDisable;  // shown while there is a next step
    Ref<Node> maxLevelObjectEnable;                // shown when there is none
    int currentPrice = 0;

    void Describe(Fields& fields) override;
    void Construct(TowerBlocksService& blocksService) { _blocksService = &blocksService; }

    void UpdateView();

protected:
    void Serve(Block& block);

    TowerBlocksService* _blocksService = nullptr;
    Ref<Block> _block;

private:
    /// Sets `currentPrice` and the labels.
    virtual void UpdateUpgradeData() = 0;
    virtual bool CanUpgrade() const = 0;
    virtual void Upgrade() = 0;

    void UpdateBuyableView(int coinsCount);
    void UpdateAvailableState();
    void OnBuyClicked();
};

/// Raises a block's level, for startPrice * priceCoef ^ its level.
class UpgradeBlockButton : public UpgradeButton {
public:
    Ref<Label> priceText;
    Ref<Label> hpText;
    int startPrice = 0;
    float priceCoef = 1.f;

    void Describe(Fields& fields) override;
    void Init(Block& block);

private:
    void UpdateUpgradeData() override;
    bool CanUpgrade() const override;
    void Upgrade() override;
};

/// Raises the stage of a block's weapon, and from the last stage evolves it.
class UpgradeWeaponButton : public UpgradeButton {
public:
    std::vector<Ref<Image>> upgradeStagesImages;  // one is enabled for each stage reached
    Ref<Node> evolutionObject;                    // shown while the next upgrade is an evolution; starts inactive
    std::vector<Ref<Label>> damageTexts;
    std::vector<Ref<Label>> priceTexts;

    void Describe(Fields& fields) override;
    void Construct(WeaponService& weaponService) { _weaponService = &weaponService; }
    void Init(Block& block, bool weaponChosen);

    void OnWeaponChosen() { UpdateView(); }

private:
    void UpdateUpgradeData() override;
    bool CanUpgrade() const override;
    void Upgrade() override;

    WeaponService* _weaponService = nullptr;
};

}  // namespace stackwagon
