/*
 * Runs the buttons that upgrade a block's level and its weapon. The base class owns the sequence,
 * while the subclasses supply the price, the limit and the upgrade itself. Serve binds the block
 * and the events; UpdateView then works out the price, compares it with the wallet and shows
 * whether a next step is left. A click pays, upgrades, books the cost on the block and refreshes
 * the view.
 */
#include "screens/shop/upgrade_buttons.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frame/numbers_converter.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/prices.h"
#include "gameplay/tower/block.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "gameplay/weapons/weapon_service.h"

namespace stackwagon {

namespace {

/// Halves round up, as a player expects; the formatter alone would round them to even.
std::string OneDecimal(float value) {
    // For 0.25 the product 2.5 rounds to 3 and prints as 0.3, where the formatter alone would give
    // 0.2.
    return fmt::format("{:.1f}", std::round(value * 10.0) / 10.0);
}

}  // namespace

void UpgradeButton::Describe(Fields& fields) {
    ShopButton::Describe(fields);
    fields.Required("maxLevelObjectDisable", maxLevelObjectDisable);
    fields.Required("maxLevelObjectEnable", maxLevelObjectEnable);
}

void UpgradeButton::Serve(Block& block) {
    _block = block;
    OnClicked.Attach(*this, &UpgradeButton::OnBuyClicked);
    _generalCoinsService->OnCoinsCountUpdated.Attach(*this, &UpgradeButton::UpdateBuyableView);
}

void UpgradeButton::UpdateView() {
    // The price comes first, because the affordability check compares the wallet with
    // currentPrice.
    UpdateUpgradeData();
    UpdateBuyableView(_generalCoinsService->Coins());
    UpdateAvailableState();
}

void UpgradeButton::UpdateBuyableView(int /*coinsCount*/) {
    ShowAffordable(currentPrice);
}

void UpgradeButton::UpdateAvailableState() {
    const bool canUpgrade = CanUpgrade();
    Button->SetEnabled(canUpgrade);
    SetAllActive(maxLevelObjectDisable, canUpgrade);
    maxLevelObjectEnable->SetActive(!canUpgrade);
}

void UpgradeButton::OnBuyClicked() {
    if (!TryPay(currentPrice)) return;
    Upgrade();
    // currentPrice still holds what was just paid. UpdateView replaces it with the price of the
    // next step, so the cost has to be booked before the refresh.
    _blocksService->AddBlockCost(*_block, currentPrice);
    UpdateView();
}

void UpgradeBlockButton::Describe(Fields& fields) {
    UpgradeButton::Describe(fields);
    fields.Required("priceText", priceText);
    fields.Required("hpText", hpText);
    DescribePrice(fields, startPrice, "priceCoef", priceCoef);
}

void UpgradeBlockButton::Init(Block& block) {
    Serve(block);
    UpdateView();
}

void UpgradeBlockButton::UpdateUpgradeData() {
    // With a startPrice of 100 and a priceCoef of 1.5, a block at level 2 costs 100 * 1.5 * 1.5 =
    // 225 to upgrade.
    currentPrice = GrownPrice(startPrice, priceCoef, _blocksService->GetBlockLevel(*_block->blockData));
    priceText->text = std::to_string(currentPrice);
    hpText->text = NumbersConverter::Convert(_block->Health());
}

bool UpgradeBlockButton::CanUpgrade() const {
    return _blocksService->CanUpgradeBlock(*_block->blockData);
}

void UpgradeBlockButton::Upgrade() {
    _blocksService->UpgradeBlock(*_block->blockData);
}

void UpgradeWeaponButton::Describe(Fields& fields) {
    UpgradeButton::Describe(fields);
    fields.Required("upgradeStagesImages", upgradeStagesImages);
    fields.Check(upgradeStagesImages.size() == 5, "upgradeStagesImages",
                 "expected five images, one for each upgrade before an evolution");
    fields.Required("evolutionObject", evolutionObject);
    // UpdateAvailableState activates every node in that list while an upgrade is possible. That
    // would overwrite the marker's state, which UpdateUpgradeData reads to recognise an evolution.
    fields.Check(std::ranges::count(maxLevelObjectDisable, evolutionObject) == 0, "evolutionObject",
                 "expected a node that is not in maxLevelObjectDisable; put it below one of those instead");
    fields.NonEmpty("damageTexts", damageTexts);
    fields.NonEmpty("priceTexts", priceTexts);
}

void UpgradeWeaponButton::Init(Block& block, bool weaponChosen) {
    Serve(block);
    // Without a weapon there is no stage or price to read, so the first refresh waits for
    // OnWeaponChosen.
    if (weaponChosen) UpdateView();
}

void UpgradeWeaponButton::UpdateUpgradeData() {
    // The marker is still as the last refresh left it, so the purchase that led here was the evolution.
    if (evolutionObject->IsActive()) _weaponService->OnWeaponEvolutionUpgraded.Raise();

    const WeaponData& weapon = _blocksService->GetWeapon(*_block->blockData);
    const WeaponUpgradePriceConfig priceConfig = _weaponService->GetUpgradePriceConfig(weapon);
    currentPrice = GrownPrice(priceConfig.startPrice, priceConfig.upgradeCoef, weapon.stage);
    for (const auto& label : priceTexts) label->text = std::to_string(currentPrice);
    for (const auto& label : damageTexts) label->text = OneDecimal(_weaponService->GetAttackPowerByWeapon(weapon));
    // At stage 3 the first three images are on and the marker is off. At stage 5 all five are on
    // and the marker is active, so the next purchase counts as the evolution.
    for (int i = 0; i < std::ssize(upgradeStagesImages); ++i) upgradeStagesImages[i]->SetEnabled(i < weapon.stage);
    evolutionObject->SetActive(weapon.stage >= std::ssize(upgradeStagesImages));
}

bool UpgradeWeaponButton::CanUpgrade() const {
    return _blocksService->CanUpgradeWeapon(*_block->blockData);
}

void UpgradeWeaponButton::Upgrade() {
    _blocksService->UpgradeWeapon(*_block->blockData);
}

}  // namespace stackwagon
