/*
 * Plays the win animation and shows its window when a level is won, then hides it at the reset
 * between levels.
 */
#include "screens/hud/level_completed_ui.h"

#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"
#include "frame/level_service.h"

namespace stackwagon {

void LevelCompletedUI::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Required("_animation", _animation);
}

void LevelCompletedUI::OnAwake() {
    BaseWindow::OnAwake();
    _levelService->OnLevelWon.Attach(*this, [this] {
        // Started before Show(), so that the window comes up with the clip already playing.
        _animation->Play();
        Show();
    });
    _levelService->OnResetBetweenLevels.Attach(*this, [this] { Hide(); });
}

}  // namespace stackwagon
