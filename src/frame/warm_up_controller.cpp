/*
 * Waits three frames, deactivates its node, raises `OnWarmedUp` and only then destroys the node.
 */
#include "frame/warm_up_controller.h"

#include "engine/scene/node.h"

namespace stackwagon {

Routine WarmUpController::WarmUp() {
    constexpr int Frames = 3;
    for (int frame = 0; frame < Frames; ++frame) co_await NextFrame();
    Owner().SetActive(false);
    OnWarmedUp.Raise();
    Owner().Destroy();
}

}  // namespace stackwagon
