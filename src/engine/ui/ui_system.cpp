/*
 * Finds what lies under the pointer and turns presses, moves and releases into handler calls. A
 * hit test picks the topmost catching image, the search climbs from there to the nearest node with
 * running handlers, and the event goes to the handlers of that node. The handlers of a press are
 * remembered until it ends, so drags and the pointer-up reach them even when the pointer has left
 * their node. Nodes and components are kept between ticks as `Ref`s, which are tested before use
 * because their targets may be destroyed meanwhile.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <utility>

#include "engine/platform/pointer.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"

namespace stackwagon {
namespace {

using Handlers = std::vector<Ref<Component>>;

/// Sibling indices from the root down. These compare in hierarchy order.
std::vector<std::ptrdiff_t> HierarchyPath(const Node& leaf) {
    std::vector<std::ptrdiff_t> path;
    for (const Node* node = &leaf; node; node = node->Parent()) {
        const auto& siblings = node->Parent() ? node->Parent()->Children() : node->GetScene().Roots();
        // The walk goes upwards, so each index goes in front. A parent's path is a prefix of its
        // child's and sorts before it: {0, 2} < {0, 2, 0} < {0, 3}.
        path.insert(path.begin(), std::ranges::find(siblings, node, &std::unique_ptr<Node>::get) - siblings.begin());
    }
    return path;
}

/// Of two drawables, the one with the greater depth is drawn on top.
struct Depth {
    // The defaulted comparison goes through the members in this order, so moving one changes what
    // is drawn on top.
    bool inScreenSpace = false;
    bool overWorld = false;
    std::vector<std::pair<int, std::vector<std::ptrdiff_t>>> orders;  // of its groups, outermost first, then its own

    explicit Depth(const Drawable& drawable) {
        orders.emplace_back(drawable.sortingOrder, HierarchyPath(drawable.Owner()));
        for (const Node* node = &drawable.Owner(); node; node = node->Parent()) {
            const auto* group = node->Get<SortingGroup>();
            if (!group || !group->IsRunning()) continue;
            inScreenSpace |= group->IsInScreenSpace();
            overWorld |= group->overWorld;
            // The outermost group decides first: a drawable of order 5 in a group of order 1 is
            // below one of order 0 in a group of order 2. Groups of equal order are told apart by
            // their paths, so their contents don't interleave.
            orders.emplace(orders.begin(), group->sortingOrder, HierarchyPath(*node));
        }
        // Cleared in screen space, where it must not separate two drawables.
        overWorld = overWorld && !inScreenSpace;
    }

    auto operator<=>(const Depth&) const = default;
};

Handlers RunningHandlers(const Node* node) {
    Handlers handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        if (component->IsRunning() && dynamic_cast<PointerHandler*>(component.get())) handlers.emplace_back(*component);
    }
    return handlers;
}

/// Skips those that an earlier one has stopped.
template <class... Args>
void Send(const Handlers& handlers, void (PointerHandler::*event)(Args...), Args... args) {
    for (const Ref<Component>& handler : handlers) {
        // The cast can't throw, as `RunningHandlers` admits only components that pass it.
        if (handler && handler->IsRunning()) (dynamic_cast<PointerHandler&>(*handler).*event)(args...);
    }
}

}  // namespace

void UiSystem::Register(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void UiSystem::FollowCameras() {
    // Canvases don't unregister; destroyed ones leave an empty reference until this runs, so
    // `HitTest` checks for them too.
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    for (const Ref<Canvas>& canvas : _canvases) canvas->FollowCamera();
}

// A press sends its own move, hence the `else`. The release is tested separately, so a press and
// release in one tick both get through.
void UiSystem::Dispatch(const Pointer& pointer) {
    if (pointer.WasPressed()) {
        Press(pointer.Position());
    } else if (pointer.HasMoved()) {
        Move(pointer.Position());
    }
    if (pointer.WasReleased()) Release(pointer.Position());
}

void UiSystem::Press(Vec2 point) {
    _pressed = ReceiverAt(point);
    _pressedHandlers = RunningHandlers(_pressed.Get());
    Send(_pressedHandlers, &PointerHandler::OnPointerDown, point);
    MoveOver(_pressed.Get(), point);
}

void UiSystem::Move(Vec2 point) {
    MoveOver(ReceiverAt(point), point);
    Send(_pressedHandlers, &PointerHandler::OnPointerDrag, point);
}

void UiSystem::Release(Vec2 point) {
    // The returned list is still needed for the click, since `_pressedHandlers` is empty by now.
    const Handlers handlers = LetGo(point);
    // Only now, when a button that shrinks under the finger has its size back.
    if (_pressed && _pressed.Get() == ReceiverAt(point)) Send(handlers, &PointerHandler::OnPointerClick);
    _pressed = nullptr;
    // Once released, the pointer is over nothing, so the node under it gets its exit.
    MoveOver(nullptr, point);
}

void UiSystem::TakeOverPress(Vec2 point) {
    LetGo(point);
    // This is what denies the click: the later `Release` finds no pressed node.
    _pressed = nullptr;
}

std::vector<Ref<Component>> UiSystem::LetGo(Vec2 point) {
    // Emptied before the first call, so a pointer-up handler that ends the press again finds
    // nothing left to send to.
    Handlers handlers = std::exchange(_pressedHandlers, {});
    // Stopped ones too, or they would stay pressed.
    for (const Ref<Component>& handler : handlers) {
        if (handler) dynamic_cast<PointerHandler&>(*handler).OnPointerUp(point);
    }
    return handlers;
}

void UiSystem::MoveOver(Node* node, Vec2 point) {
    const Ref<Node> previous = std::exchange(_underPointer, node);
    // The exit is sent only on a change of node, the move below every time.
    if (previous.Get() != node) Send(RunningHandlers(previous.Get()), &PointerHandler::OnPointerExit);
    Send(RunningHandlers(node), &PointerHandler::OnPointerMove, point);
}

Node* UiSystem::ReceiverAt(Vec2 point) const {
    // Only the topmost image counts: if neither it nor an ancestor has a running handler, the
    // result is null, and images behind it are not tried.
    Node* node = HitTest(point);
    while (node && RunningHandlers(node).empty()) node = node->Parent();
    return node;
}

Node* UiSystem::HitTest(Vec2 screenPoint) const {
    const auto catches = [&](const Image& image) {
        if (!image.raycastTarget || !image.IsRunning()) return false;
        const Vec2 scale = image.Owner().Scale();
        const std::optional<Bounds> box = image.Box();
        // The scale is tested before the point is converted, because a scale of 0 has no inverse.
        return box && scale.x != 0.f && scale.y != 0.f && box->Contains(LocalPointOf(image.Owner(), screenPoint)) &&
               CanvasGroup::AllAllow(image.Owner(), &CanvasGroup::blocksRaycasts);
    };

    const Image* topmost = nullptr;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (!canvas || !canvas->TakesPointer()) continue;
        for (const Image* image : canvas->Owner().GetAllInChildren<Image>()) {
            // On equal depth the image found first stays.
            if (catches(*image) && (!topmost || Depth(*image) > Depth(*topmost))) topmost = image;
        }
    }
    return topmost ? &topmost->Owner() : nullptr;
}

Vec2 UiSystem::ScreenPointOf(const Node& node) const {
    return ToScreen(node).Point(Vec2(0.f));
}

Vec2 UiSystem::LocalPointOf(const Node& node, Vec2 screenPoint) const {
    return ToScreen(node).InversePoint(screenPoint);
}

Affine UiSystem::ToScreen(const Node& node) const {
    const auto* canvas = node.GetInParents<Canvas>();
    // World units of a screen-space canvas are pixels already, so no camera is involved.
    if (canvas && canvas->IsInScreenSpace()) return node.LocalToWorld();

    // The camera is kept between calls and looked up again once it is gone or has stopped.
    if (!_camera || !_camera->IsRunning()) _camera = Camera::Main(node.GetScene());
    // Without a camera, the world's origin is taken to be at the centre of the screen.
    const Vec2 origin = _camera ? _camera->WorldToScreen(Vec2(0.f)) : Vec2(Screen::Width, Screen::Height) / 2.f;
    return Affine::From(origin, 0.f, Vec2(Screen::PixelsPerUnit)) * node.LocalToWorld();
}

}  // namespace stackwagon
