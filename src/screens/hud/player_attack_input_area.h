#pragma once

#include "engine/ui/controls.h"

namespace stackwagon {

class LevelService;
class PlayerAttackService;

/// The surface on which a held finger aims the gunner. It needs an image on or below its node that catches the pointer.
class PlayerAttackInputArea : public Component, public PointerHandler {
public:
    bool pointerDownInArea = false;

    void Construct(PlayerAttackService& attackService, LevelService& levelService);

    void OnPointerDown(Vec2) override { pointerDownInArea = true; }
    void OnPointerUp(Vec2) override { pointerDownInArea = false; }

private:
    void OnFrame() override;

    PlayerAttackService* _attackService = nullptr;
    LevelService* _levelService = nullptr;
};

}  // namespace stackwagon
