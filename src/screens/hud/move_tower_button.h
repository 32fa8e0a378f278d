/*
 * Turns pointer events on a button into one shared flag: a press sets it, and a release, an exit
 * or an explicit reset clears it. Construct must come before the first event, because the handlers
 * write straight through the pointer.
 */
#pragma once

#include "engine/ui/controls.h"
#include "screens/hud/move_button_service.h"

namespace stackwagon {

/// The hold-to-move button: records whether a finger is on it.
class MoveTowerButton : public Component, public PointerHandler {
public:
    void Construct(MoveButtonService& buttonService) { _buttonService = &buttonService; }

    void OnPointerDown(Vec2) override { _buttonService->IsButtonPressed = true; }
    void OnPointerUp(Vec2) override { _buttonService->IsButtonPressed = false; }
    void OnPointerExit() override { _buttonService->IsButtonPressed = false; }
    void ResetFingerState() { _buttonService->IsButtonPressed = false; }

private:
    MoveButtonService* _buttonService = nullptr;
};

}  // namespace stackwagon
