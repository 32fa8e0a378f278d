/*
 * Starts a clip in the first frame, unless its player is already enabled.
 */
#include "screens/hud/first_time_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"

namespace stackwagon {

void FirstTimeAnimation::Describe(Fields& fields) {
    fields.Required("_animation", _animation);
}

void FirstTimeAnimation::OnFirstFrame() {
    if (_animation->IsEnabled()) return;
    // Enabled first, so that Play() acts on a running player.
    _animation->SetEnabled(true);
    _animation->Play();
}

}  // namespace stackwagon
