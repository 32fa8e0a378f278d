#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace stackwagon {

/// The rectangle around a UI node, in pixels. The node's authored position counts from the anchor.
class UiRect : public Component {
public:
    Vec2 size{100.f};
    Vec2 anchor{0.5f};  // a point of the parent's rectangle or of the canvas, from (0, 0) bottom left to (1, 1)

    void Describe(Fields& fields) override;

    /// In the node's own space.
    Bounds Rect() const { return {Vec2(0.f), size}; }
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Moves the node to its anchor. This is not left to the creation step, which an inactive node waits for.
    void Construct();

private:
    void OnCreate() override { Construct(); }
    Vec2 AnchorPoint() const;

    bool _anchored = false;
};

/// Lines its active children up from left to right by their rectangles. Authored: spacing, align.
class UiRow : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    float _spacing = 0.f;  // pixels
    TextAlign _align = TextAlign::Center;
};

}  // namespace stackwagon
