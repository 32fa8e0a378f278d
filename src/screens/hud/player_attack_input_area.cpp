/*
 * Passes the pointer's state to the attack service every frame. Aiming needs a press that began on
 * this surface, a pointer still held and a level in play, while the finger-up flag stays true for
 * as long as nothing is held.
 */
#include "screens/hud/player_attack_input_area.h"

#include "engine/platform/pointer.h"
#include "engine/scene/scene.h"
#include "frame/level_service.h"
#include "gameplay/tower/player_attack_service.h"

namespace stackwagon {

void PlayerAttackInputArea::Construct(PlayerAttackService& attackService, LevelService& levelService) {
    _attackService = &attackService;
    _levelService = &levelService;
}

void PlayerAttackInputArea::OnFrame() {
    const Pointer& pointer = GetScene().Systems().pointer;
    const bool aiming = pointer.IsHeld() && pointerDownInArea && _levelService->IsLevelPlayingState;
    const bool onFingerUp = !pointer.IsHeld();
    _attackService->PressedState(aiming, pointer.Position(), onFingerUp);
}

}  // namespace stackwagon
