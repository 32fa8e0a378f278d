/*
 * Reads and writes the tutorial flags straight through the settings store, with one key for each
 * flag. The shop's buttons ask a getter before they show a hint hand, and call the setter once the
 * player has done what the hand pointed at. No copy is kept here that could go stale.
 */
#include "screens/shop/tutorial_service.h"

#include "engine/platform/settings_store.h"
#include "frame/player_keys.h"

namespace stackwagon {

bool TutorialService::IsBuyBlockClicked() const {
    // The store holds whole numbers, so anything other than 0 counts as true. A flag that was
    // never saved has to read as 0 for its hint to appear.
    return _settings.GetInt(PlayerKeys::IsBuyBlockClicked) != 0;
}

bool TutorialService::IsBuyWeaponClicked() const {
    return _settings.GetInt(PlayerKeys::IsBuyWeaponClicked) != 0;
}

bool TutorialService::IsUpgradeEnergyClicked() const {
    return _settings.GetInt(PlayerKeys::IsUpgradeEnergyClicked) != 0;
}

bool TutorialService::IsBlockWasDragged() const {
    return _settings.GetInt(PlayerKeys::IsBlockWasDragged) != 0;
}

bool TutorialService::IsPlayerBoosterClicked() const {
    return _settings.GetInt(PlayerKeys::IsPlayerBoosterClicked) != 0;
}

bool TutorialService::IsWeaponBoosterClicked() const {
    return _settings.GetInt(PlayerKeys::IsWeaponBoosterClicked) != 0;
}

void TutorialService::SetIsBuyBlockClicked(bool value) {
    // The bool is stored as 1 or 0. Getter and setter must use the same key, or the hint would
    // never learn of the click.
    _settings.SetInt(PlayerKeys::IsBuyBlockClicked, value);
}

void TutorialService::SetIsBuyWeaponClicked(bool value) {
    _settings.SetInt(PlayerKeys::IsBuyWeaponClicked, value);
}

void TutorialService::SetIsUpgradeEnergyClicked(bool value) {
    _settings.SetInt(PlayerKeys::IsUpgradeEnergyClicked, value);
}

void TutorialService::SetIsBlockWasDragged(bool value) {
    _settings.SetInt(PlayerKeys::IsBlockWasDragged, value);
}

void TutorialService::SetIsPlayerBoosterClicked(bool value) {
    _settings.SetInt(PlayerKeys::IsPlayerBoosterClicked, value);
}

void TutorialService::SetIsWeaponBoosterClicked(bool value) {
    _settings.SetInt(PlayerKeys::IsWeaponBoosterClicked, value);
}

}  // namespace stackwagon
