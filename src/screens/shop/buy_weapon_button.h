/*
 * Declares the button that offers one weapon type to one block. Both this class's Construct and
 * the one inherited from ShopButton have to run before Init, which uses the weapon service and the
 * wallet at once.
 */
#pragma once

#include "data/ids.h"
#include "screens/shop/shop_button.h"

namespace stackwagon {

class Block;
class Image;
class Label;
class TowerBlocksService;
class TutorialObject;
class TutorialService;
class WeaponService;

/// Buys a weapon of one type for an unarmed block.
class BuyWeaponButton : public ShopButton {
public:
    Ref<Label> priceText;
    Ref<Image> previewImage;
    Ref<TutorialObject> tutorialHand;
    // Set by Init; the label, the affordability check, the payment and the block's cost all use
    // it.
    int price = 0;

    void Describe(Fields& fields) override;
    void Construct(WeaponService& weaponService, TowerBlocksService& blocksService, TutorialService& tutorialService);
    void Init(Block& block, WeaponType weaponType);

private:
    void UpdateView(int coinsCount);
    void CheckTutorialShow(bool affordable);
    void OnBuyClicked();

    WeaponType _weaponType = WeaponType::none;
    Ref<Block> _block;
    WeaponService* _weaponService = nullptr;
    TowerBlocksService* _blocksService = nullptr;
    TutorialService* _tutorialService = nullptr;
};

}  // namespace stackwagon
