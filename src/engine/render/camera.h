#pragma once

#include "engine/core/screen.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// Shows the world around its node, at `Screen::PixelsPerUnit`.
class Camera : public Component {
public:
    Color background{0.f, 0.f, 0.f, 1.f};

    /// The scene's first camera, or null. This searches the scene: keep the result.
    static Camera* Main(const Scene& scene);

    void Describe(Fields& fields) override;

    /// From the world to screen points.
    Affine View() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
};

}  // namespace stackwagon
