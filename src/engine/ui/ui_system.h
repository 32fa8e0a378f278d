#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace stackwagon {

class Camera;
class Canvas;
class Component;
class Node;
class Pointer;

/// Keeps the canvases in place and routes the pointer to them.
class UiSystem {
public:
    /// For as long as the canvas exists.
    void Register(Canvas& canvas);

    /// Puts the camera-space canvases in front of their cameras.
    void FollowCameras();
    /// Sends this tick's pointer events.
    void Dispatch(const Pointer& pointer);

    /// The press that is being held leaves its control, which gets its pointer-up there now and no click.
    void TakeOverPress(Vec2 point);
    /// The node of the topmost image that catches the pointer there, or null.
    Node* HitTest(Vec2 screenPoint) const;
    /// Where the node is on the screen.
    Vec2 ScreenPointOf(const Node& node) const;
    /// A screen point in the node's own space.
    Vec2 LocalPointOf(const Node& node, Vec2 screenPoint) const;

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// Sends pointer-up to the handlers of the press and forgets them. Returns them.
    std::vector<Ref<Component>> LetGo(Vec2 point);
    void MoveOver(Node* node, Vec2 point);
    Node* ReceiverAt(Vec2 point) const;
    /// From the node's own space to the screen.
    Affine ToScreen(const Node& node) const;

    std::vector<Ref<Canvas>> _canvases;
    mutable Ref<Camera> _camera;
    Ref<Node> _pressed;
    std::vector<Ref<Component>> _pressedHandlers;
    Ref<Node> _underPointer;
};

}  // namespace stackwagon
