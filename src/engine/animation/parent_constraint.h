#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

/// Gives its node the position and rotation of `source` at the end of every frame.
class ParentConstraint : public Component {
public:
    Ref<Node> source;

private:
    void OnLateFrame() override;
};

}  // namespace stackwagon
