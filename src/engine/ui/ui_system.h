#pragma once

#include "engine/core/math.h"

namespace stackwagon {

class Node;
class Pointer;

/// Keeps the canvases in place and routes the pointer to them.
class UiSystem {
public:
    /// Puts the camera-space canvases in front of their cameras.
    void FollowCameras();
    /// Sends this tick's pointer events.
    void Dispatch(const Pointer& pointer);

    /// The node of the topmost image that catches the pointer there, or null.
    Node* HitTest(Vec2 screenPoint) const;
    /// Where the centre of a node's rectangle, or else the node itself, is on the screen.
    Vec2 ScreenPointOf(const Node& node) const;
};

}  // namespace stackwagon
