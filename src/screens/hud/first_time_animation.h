#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

class ClipPlayer;

/// Switches a disabled clip player on in the first frame and plays its clip. An enabled one is left alone.
class FirstTimeAnimation : public Component {
public:
    Ref<ClipPlayer> _animation;

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
};

}  // namespace stackwagon
