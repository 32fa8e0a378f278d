/*
 * Builds and switches the shop controls of a single block. Init must run first: it creates the
 * buttons and stores the block that HasWeapon reads. After that ShowWeaponSlot alone decides
 * between the row of weapons on offer and the weapon upgrade button, and it is called after a
 * purchase, a removal or a Refresh.
 */
#include "screens/shop/block_customization_panel.h"

#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "frame/level_service.h"
#include "gameplay/tower/block.h"
#include "gameplay/weapons/weapon_service.h"
#include "screens/shop/buy_weapon_button.h"
#include "screens/shop/upgrade_buttons.h"

namespace stackwagon {

void BlockCustomizationPanel::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("upgradeBlockButtonPrefab", upgradeBlockButtonPrefab);
    fields.Required("upgradeWeaponButtonPrefab", upgradeWeaponButtonPrefab);
    fields.Required("buyWeaponButtonPrefab", buyWeaponButtonPrefab);
    fields.Required("buyWeaponPanel", buyWeaponPanel);
    fields.Required("upgradeBlockButtonParent", upgradeBlockButtonParent);
    fields.Required("upgradeWeaponButtonParent", upgradeWeaponButtonParent);
}

void BlockCustomizationPanel::Construct(LevelService& levelService, WeaponService& weaponService,
                                        Container& diContainer) {
    _levelService = &levelService;
    _weaponService = &weaponService;
    _diContainer = &diContainer;
}

void BlockCustomizationPanel::Init(Block& block, bool weaponChosen) {
    // Types are numbered from 1 and the count is included: with 3 weapons the buttons get types 1,
    // 2 and 3.
    for (int type = 1; type <= _weaponService->WeaponTypesCount; ++type) {
        BuyWeaponButton& button = _diContainer->Instantiate(buyWeaponButtonPrefab, {.parent = &*buyWeaponPanel});
        button.Init(block, static_cast<WeaponType>(type));
        // Attached after the button's own Init, because OnWeaponBought expects a purchase made by
        // this click to be in the block's data already.
        button.OnClicked.Attach(*this, &BlockCustomizationPanel::OnWeaponBought);
        buyWeaponsButtonsList.emplace_back(button);
    }
    upgradeBlockButton = _diContainer->Instantiate(upgradeBlockButtonPrefab, {.parent = &*upgradeBlockButtonParent});
    upgradeBlockButton->Init(block);
    upgradeWeaponButton = _diContainer->Instantiate(upgradeWeaponButtonPrefab, {.parent = &*upgradeWeaponButtonParent});
    upgradeWeaponButton->Init(block, weaponChosen);

    attachedBlock = block;
    _levelService->OnLevelStarted.Attach(*this, [this] { Hide(); });
    // The caller says whether there is a weapon; later changes look at the block's data instead.
    ShowWeaponSlot(weaponChosen);
}

// Brings the panel in line with the block's data after a change made elsewhere. Like HasWeapon, it
// needs Init to have run.
void BlockCustomizationPanel::Refresh() {
    upgradeWeaponButton->UpdateView();
    upgradeBlockButton->UpdateView();
    ShowWeaponSlot(HasWeapon());
}

void BlockCustomizationPanel::Show() {
    Owner().SetActive(true);
    // Undoes an earlier Fade, which would otherwise leave the panel at half alpha.
    canvasGroup->alpha = 1.f;
}

void BlockCustomizationPanel::Hide() {
    Owner().SetActive(false);
}

void BlockCustomizationPanel::Fade() {
    canvasGroup->alpha = 0.5f;
}

void BlockCustomizationPanel::OnWeaponBought() {
    if (!HasWeapon()) return;  // the wallet did not cover the click
    ShowWeaponSlot(true);
    // The upgrade button was last drawn before this weapon was there, so its view is out of date.
    upgradeWeaponButton->UpdateView();
}

bool BlockCustomizationPanel::HasWeapon() const {
    return attachedBlock->blockData->weaponData->weaponType != WeaponType::none;
}

void BlockCustomizationPanel::ShowWeaponSlot(bool armed) {
    // The two are set from one flag so that exactly one of them is switched on.
    buyWeaponPanel->SetActive(!armed);
    upgradeWeaponButton->Owner().SetActive(armed);
}

}  // namespace stackwagon
