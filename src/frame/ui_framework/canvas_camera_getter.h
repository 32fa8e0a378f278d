#pragma once

#include "engine/scene/component.h"

namespace stackwagon {

/// Gives the canvas on its node the scene's camera, which a template cannot name.
class CanvasCameraGetter : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
};

}  // namespace stackwagon
