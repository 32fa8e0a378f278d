/*
 * Sells a faster energy refill while no attempt is running. On its first frame the button
 * subscribes to the level, wallet and refill events and then draws itself once. A purchase raises
 * the refill level, whose event leads back through UpdateData to the next price and speed. A
 * change in coins leaves those labels alone and rechecks affordability and the hint hand.
 */
#include "screens/shop/upgrade_energy_speed_button.h"

#include "engine/content/fields.h"
#include "engine/ui/graphics.h"
#include "frame/level_service.h"
#include "frame/numbers_converter.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/prices.h"
#include "screens/readable_float.h"
#include "screens/shop/tutorial_object.h"
#include "screens/shop/tutorial_service.h"

namespace stackwagon {

void UpgradeEnergySpeedButton::Describe(Fields& fields) {
    ShopButton::Describe(fields);
    fields.Required("speedText", speedText);
    fields.Required("priceText", priceText);
    DescribePrice(fields, startPrice, "priceCoef", priceCoef);
    fields.Required("tutorialHand", tutorialHand);
}

void UpgradeEnergySpeedButton::Construct(ResourceSpawnService& resourcesService, LevelService& levelService,
                                         TutorialService& tutorialService) {
    _resourcesService = &resourcesService;
    _levelService = &levelService;
    _tutorialService = &tutorialService;
}

void UpgradeEnergySpeedButton::OnFirstFrame() {
    OnClicked.Attach(*this, &UpgradeEnergySpeedButton::OnBuyClicked);
    // These handlers switch the button's own node, so this one has to be reached while that node
    // is inactive.
    _levelService->OnLevelLoaded.Attach(*this, [this] { Owner().SetActive(true); });
    _levelService->OnLevelStarted.Attach(*this, [this] { Owner().SetActive(false); });
    _generalCoinsService->OnCoinsCountUpdated.Attach(*this, &UpgradeEnergySpeedButton::UpdateBuyableView);
    _resourcesService->OnResourceLevelUpdated.Attach(*this, &UpgradeEnergySpeedButton::UpdateData);
    UpdateData();
}

void UpgradeEnergySpeedButton::UpdateData() {
    UpdateUpgradeData();
    UpdateBuyableView(_generalCoinsService->Coins());
}

void UpgradeEnergySpeedButton::UpdateUpgradeData() {
    // The level starts at 1, so the first purchase already includes the factor once: 100 coins and
    // a factor of 1.5 give 150.
    currentPrice = GrownPrice(startPrice, priceCoef, _resourcesService->ResourceRefillLevel());
    priceText->text = NumbersConverter::Convert(currentPrice);
    speedText->text = ReadableFloat(_resourcesService->ResourceRefillSpeedPerSecond());
}

void UpgradeEnergySpeedButton::UpdateBuyableView(int /*coinsCount*/) {
    CheckTutorialShow(ShowAffordable(currentPrice));
}

void UpgradeEnergySpeedButton::CheckTutorialShow(bool affordable) {
    if (!affordable) {
        tutorialHand->Hide();
    } else if (_tutorialService->IsBuyBlockClicked() && _tutorialService->IsBuyWeaponClicked() &&
               !_tutorialService->IsUpgradeEnergyClicked()) {
        tutorialHand->Show();
    }
}

void UpgradeEnergySpeedButton::OnBuyClicked() {
    if (!TryPay(currentPrice)) return;
    _resourcesService->UpgradeSpeed();  // its event refreshes the view
    // A refresh during the payment or the upgrade still finds the flag unset and can show the
    // hand, so hiding it comes after both.
    tutorialHand->Hide();
    _tutorialService->SetIsUpgradeEnergyClicked(true);
}

}  // namespace stackwagon
