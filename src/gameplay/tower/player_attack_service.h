#pragma once

#include "engine/core/math.h"

namespace stackwagon {

class CameraService;
class TowerBlocksService;

/// Turns a finger held on the play area into the gunner's aim.
class PlayerAttackService {
public:
    PlayerAttackService(TowerBlocksService& blocksService, CameraService& cameraService)
        : _blocksService(blocksService), _cameraService(cameraService) {}

    /// `pos` is a screen point.
    void PressedState(bool state, Vec2 pos, bool onFingerUp) { PlayerAttack(state, pos, onFingerUp); }

private:
    void PlayerAttack(bool state, Vec2 pos, bool onFingerUp);

    TowerBlocksService& _blocksService;
    CameraService& _cameraService;
};

}  // namespace stackwagon
