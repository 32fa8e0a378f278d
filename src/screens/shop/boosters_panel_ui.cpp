/*
 * Fills the panel on its first frame: the energy upgrade goes under the panel's own node, then
 * come the player's booster and one button for each weapon type. The container instantiates them
 * all from templates, so Construct has to run before the first frame. Each booster button is
 * initialised with its id and then switched off.
 */
#include "screens/shop/boosters_panel_ui.h"

#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "gameplay/weapons/weapon_service.h"
#include "screens/shop/activate_booster_button.h"
#include "screens/shop/upgrade_energy_speed_button.h"

namespace stackwagon {

void BoostersPanelUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("playerBoosterButtonPrefab", playerBoosterButtonPrefab);
    fields.Required("buttonPrefab", buttonPrefab);
    fields.Required("upgradeEnergySpeedButtonPrefab", upgradeEnergySpeedButtonPrefab);
    fields.Required("buttonsParent", buttonsParent);
    fields.Required("playerButtonsParent", playerButtonsParent);
}

void BoostersPanelUI::Construct(Container& diContainer, WeaponService& weaponService) {
    _diContainer = &diContainer;
    _weaponService = &weaponService;
}

void BoostersPanelUI::CreateButtons() {
    _diContainer->Instantiate(upgradeEnergySpeedButtonPrefab, {.parent = &Owner()});
    CreateBoosterButton(playerBoosterButtonPrefab, *playerButtonsParent, BoosterID::playerBooster);
    // Ids run from 1 up to and including the count, so three weapon types give ids 1, 2 and 3. The
    // cast needs BoosterID to number the weapon boosters in the same way.
    for (int id = 1; id <= _weaponService->WeaponTypesCount; ++id) {
        CreateBoosterButton(buttonPrefab, *buttonsParent, static_cast<BoosterID>(id));
    }
}

void BoostersPanelUI::CreateBoosterButton(const Template<ActivateBoosterButton>& source, Node& parent, BoosterID id) {
    ActivateBoosterButton& button = _diContainer->Instantiate(source, {.parent = &parent});
    button.Init(id);
    button.Owner().SetActive(false);  // until the booster is reported available
}

}  // namespace stackwagon
