#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

/// Lets a few frames pass before the game is loaded, then removes itself.
class WarmUpController : public Component {
public:
    Event<> OnWarmedUp;

private:
    void OnFirstFrame() override { Start(WarmUp()); }
    Routine WarmUp();
};

}  // namespace stackwagon
