/*
 * Places and scales UI roots, and tells whether a canvas or the groups above a node allow input.
 * `OnCreate` registers the canvas and sets its scale by space, then leaves placing a camera-space
 * one to `FollowCamera`. `TakesPointer` looks at the canvas's own node alone, while `AllAllow`
 * climbs to the root.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace stackwagon {

void Canvas::Describe(Fields& fields) {
    SortingGroup::Describe(fields);
    fields.Optional("space", space);
}

void Canvas::OnCreate() {
    GetScene().Systems().ui.Register(*this);
    if (space == CanvasSpace::Pixel) {
        Owner().SetLocalScale(Vec2(1.f));
        Owner().SetPosition({Screen::Width / 2, Screen::Height / 2, 0.f});
    } else {
        // At 100 pixels per unit, say, 200 local units would span 2 world units. World space
        // shares this scale, but `FollowCamera` leaves its position alone.
        Owner().SetLocalScale(Vec2(1.f / Screen::PixelsPerUnit));
        FollowCamera();
    }
}

void Canvas::FollowCamera() {
    if (space != CanvasSpace::Camera) return;
    const Vec3 position(worldCamera ? Vec2(worldCamera->Owner().Position()) : Vec2(0.f), 0.f);
    if (position != Owner().Position()) Owner().SetPosition(position);
}

bool Canvas::TakesPointer() const {
    const auto* raycaster = Owner().Get<PointerRaycaster>();
    return IsRunning() && raycaster && raycaster->IsRunning();
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
    fields.Check(alpha >= 0.f && alpha <= 1.f, "alpha", "expected 0 to 1");
}

bool CanvasGroup::AllAllow(const Node& node, bool CanvasGroup::*groupSwitch) {
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->Get<CanvasGroup>();
        // Disabled groups are passed over, and a node without groups is allowed.
        if (group && group->IsEnabled() && !(group->*groupSwitch)) return false;
    }
    return true;
}

}  // namespace stackwagon
