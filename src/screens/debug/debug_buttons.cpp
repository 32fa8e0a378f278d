/*
 * Two debug buttons: one keeps an on/off flag and mirrors it on a node, the other wipes the stored
 * settings and then resets the running services to match. The switch does not act on the enemies
 * itself; DebugUI flips it, reads the flag and passes it on. The wipe runs in a fixed order that
 * ends with a level restart.
 */
#include "screens/debug/debug_buttons.h"

#include "engine/content/fields.h"
#include "engine/platform/settings_store.h"
#include "frame/level_service.h"
#include "gameplay/boosters/resource_spawn_service.h"
#include "gameplay/coins/general_coins_service.h"
#include "gameplay/coins/in_level_coins_service.h"
#include "gameplay/tower/tower_blocks_service.h"
#include "screens/debug/debug_ui.h"

namespace stackwagon {

void HugeWaveDebugButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    fields.Required("activeObject", activeObject);
}

void HugeWaveDebugButton::OnClick() {
    // The node only mirrors the flag, so it has to start inactive like the flag, or the first
    // click would change nothing on screen.
    _isActive = !_isActive;
    activeObject->SetActive(_isActive);
}

void ClearPrefsButton::Describe(Fields& fields) {
    BaseButton::Describe(fields);
    // The button makes no debug check of its own when clicked: it relies on DebugUI switching off
    // its node, and with it everything below.
    fields.Check(Owner().GetInParents<DebugUI>() != nullptr, "",
                 "expected a DebugUI above it in the same template, or every player could wipe the save");
}

void ClearPrefsButton::Construct(GeneralCoinsService& generalCoinsService, LevelService& levelService,
                                 TowerBlocksService& blocksService, ResourceSpawnService& resourceSpawnService,
                                 InLevelCoinsService& inLevelCoinsService, SettingsStore& settings) {
    _generalCoinsService = &generalCoinsService;
    _inLevelCoinsService = &inLevelCoinsService;
    _levelService = &levelService;
    _blocksService = &blocksService;
    _resourceSpawnService = &resourceSpawnService;
    _settings = &settings;
}

void ClearPrefsButton::OnFirstFrame() {
    OnClicked.Attach(*this, &ClearPrefsButton::ClearSaves);
}

void ClearPrefsButton::ClearSaves() {
    _settings->DeleteAll();
    // Or the level's end below would book a lost attempt into the wiped save, and pay it.
    _inLevelCoinsService->ForgetLostAttempt();
    _blocksService->ClearProgress();
    _resourceSpawnService->ResetLevel();
    _generalCoinsService->AddCoins(0);  // refreshes everything that shows the wallet
    // Comes last, so that the restarted level finds the blocks and the booster resource already
    // reset.
    _levelService->RestartLevel();
}

}  // namespace stackwagon
