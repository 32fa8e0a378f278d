/*
 * Shows and hides the curtain when the restart service asks for it.
 */
#include "screens/hud/final_curtain_ui.h"

#include "frame/restart_service.h"

namespace stackwagon {

void FinalCurtainUI::OnFirstFrame() {
    _restartService->ShowCurtainFadeoutCalled.Attach(*this, [this](float duration) {
        // Stored before Show(), so that the requested duration is in place for this very fade.
        showDuration = duration;
        Show();
    });
    _restartService->HideCurtainCalled.Attach(*this, [this](float duration) {
        hideDuration = duration;
        Hide();
    });
}

}  // namespace stackwagon
