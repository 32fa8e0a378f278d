/*
 * Converts the finger's screen point to world space, then passes it on with the press flags
 * unchanged.
 */
#include "gameplay/tower/player_attack_service.h"

#include "frame/camera_service.h"
#include "gameplay/tower/tower_blocks_service.h"

namespace stackwagon {

void PlayerAttackService::PlayerAttack(bool state, Vec2 pos, bool onFingerUp) {
    _blocksService.ManualPlayerAttack(state, _cameraService.ScreenToWorldPoint(pos), onFingerUp);
}

}  // namespace stackwagon
