#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace stackwagon {

class Body;

/// A lid that trails the gunner's head, so that the pile of units cannot spill over the tower.
class LevelCeiling : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Node& playerTop);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Body> _rigidbody2D;
    Ref<Node> topPos;
    Tween _move;
};

}  // namespace stackwagon
