/*
 * Sells one weapon type for one block. Init fixes the block, type and price and subscribes to the
 * wallet, so that a change in coins updates both the button's state and its hint hand. A click
 * pays first, then arms the block and books the price on it. Buttons of this class share the
 * tutorial service's _tutorShownNow flag, which keeps their hands from appearing together.
 */
#include "screens/shop/buy_weapon_button.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/weapon_service.h"
#include "screens/shop/tutorial_object.h"
#include "screens/shop/tutorial_service.h"

namespace stackwagon {

void BuyWeaponButton::Describe(Fields& fields) {
    ShopButton::Describe(fields);
    fields.Required("priceText", priceText);
    fields.Required("previewImage", previewImage);
    fields.Required("tutorialHand", tutorialHand);
}

void BuyWeaponButton::Construct(WeaponService& weaponService, TowerBlocksService& blocksService,
                                TutorialService& tutorialService) {
    _weaponService = &weaponService;
    _blocksService = &blocksService;
    _tutorialService = &tutorialService;
}

void BuyWeaponButton::Init(Block& block, WeaponType weaponType) {
    _block = block;
    _weaponType = weaponType;
    OnClicked.Attach(*this, &BuyWeaponButton::OnBuyClicked);
    previewImage->sprite = _weaponService->GetWeaponIcon(weaponType);
    price = _weaponService->GetBuyWeaponPrice(weaponType);
    priceText->text = std::to_string(price);
    _generalCoinsService->OnCoinsCountUpdated.Attach(*this, &BuyWeaponButton::UpdateView);
    // Sets the state for the coins already in the wallet, without waiting for the next change.
    UpdateView(_generalCoinsService->Coins());
}

void BuyWeaponButton::UpdateView(int /*coinsCount*/) {
    CheckTutorialShow(ShowAffordable(price));
}

void BuyWeaponButton::CheckTutorialShow(bool affordable) {
    if (!affordable) {
        tutorialHand->Hide();
    } else if (_weaponType == WeaponType::first && !_tutorialService->IsBuyWeaponClicked() &&
               !_tutorialService->_tutorShownNow) {
        tutorialHand->Show();
        _tutorialService->_tutorShownNow = true;
    }
}

void BuyWeaponButton::OnBuyClicked() {
    // The wallet is checked again here, and if it falls short the click changes nothing.
    if (!TryPay(price)) return;
    _weaponService->CallWeapon(_weaponType, *_block->blockData, WeaponData{});
    // What was paid joins the block's cost, which is what a sale of the block gives back.
    _blocksService->AddBlockCost(*_block, price);
    tutorialHand->Hide();
    _tutorialService->_tutorShownNow = false;
    _tutorialService->SetIsBuyWeaponClicked(true);
}

}  // namespace stackwagon
