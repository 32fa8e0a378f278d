#pragma once

#include <array>

#include "engine/render/drawable.h"

namespace stackwagon {

class Camera;

enum class CanvasSpace {
    Pixel,   // over everything; its nodes' world positions are screen points
    Camera,  // covers the camera's view, scaled so that its nodes' world positions are true world positions
    World,   // stays where its node is
};

constexpr auto EnumNames(CanvasSpace) {
    return std::array{"pixel", "camera", "world"};
}

/// The root of some UI. Below it one local unit is one screen pixel, from the canvas's centre and with y up.
class Canvas : public SortingGroup {
public:
    CanvasSpace space = CanvasSpace::Pixel;
    Ref<Camera> worldCamera;  // a camera-space canvas without one stays at the origin

    void Describe(Fields& fields) override;
    bool IsInScreenSpace() const override { return space == CanvasSpace::Pixel; }

    /// Puts a camera-space canvas in front of its camera.
    void FollowCamera();
    bool TakesPointer() const;

private:
    void OnCreate() override;
};

/// While it is running, the canvas on its node takes the pointer.
class PointerRaycaster : public Component {};

/// Switches that apply to everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;    // whether buttons and sliders respond
    bool blocksRaycasts = true;  // whether anything catches the pointer

    void Describe(Fields& fields) override;
    DrawRole RoleInDrawing() const final { return alpha > 0.f ? DrawRole::ShowsSubtree : DrawRole::HidesSubtree; }

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// Whether the switch is on in every enabled group on and above the node.
    static bool AllAllow(const Node& node, bool CanvasGroup::*groupSwitch);
};

}  // namespace stackwagon
