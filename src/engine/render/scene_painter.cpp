/*
 * Gathers the running drawables of a scene into sorted lists and draws them through one DrawList.
 * A sorting group is a single entry in the list around it, and its own contents are sorted apart.
 * Painting one pass may put groups off to a later one, so the passes have to run in their order.
 * The contents of a group are kept between frames and collected again when the revision of its
 * node has changed.
 */
#include "engine/render/scene_painter.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace stackwagon {
namespace {

// Puts the world origin in the middle of the screen, for a scene without a camera.
constexpr Affine ViewOfOrigin{
    {Screen::PixelsPerUnit, 0.f}, {0.f, Screen::PixelsPerUnit}, {Screen::Width / 2.f, Screen::Height / 2.f}};

void Append(DrawOrder& contents, const Drawable* drawable, const SortingGroup* group) {
    contents.entries.push_back({0, static_cast<int>(contents.entries.size()), drawable, group});
}

void CollectContents(const Node& node, DrawOrder& contents);

// The contents of a group are left out here; PaintGroup collects them when it gets there. Nothing
// is appended until the loop is through, so a hiding component counts wherever it stands among the
// others.
void Collect(const Node& node, DrawOrder& contents) {
    if (!node.IsActive()) return;
    const SortingGroup* group = nullptr;
    for (const Component* component : node.DrawingComponents()) {
        if (!component->IsRunning()) continue;
        const DrawRole role = component->RoleInDrawing();
        // These two turn into each other without a new revision.
        if (role == DrawRole::ShowsSubtree || role == DrawRole::HidesSubtree) contents.revision.reset();
        if (role == DrawRole::HidesSubtree) return;
        if (role == DrawRole::SortingGroup) group = static_cast<const SortingGroup*>(component);
    }
    if (group) {
        Append(contents, nullptr, group);
    } else {
        CollectContents(node, contents);
    }
}

void CollectContents(const Node& node, DrawOrder& contents) {
    for (const Component* component : node.DrawingComponents()) {
        if (!component->IsRunning() || component->RoleInDrawing() != DrawRole::Drawable) continue;
        Append(contents, static_cast<const Drawable*>(component), nullptr);
    }
    for (const auto& child : node.Children()) Collect(*child, contents);
}

// Orders are read anew each time, since they can change without a new revision. The sequence
// settles ties: orders 0, 0, -1 are painted as entries 2, 0, 1.
void Sort(std::vector<DrawOrder::Entry>& entries) {
    for (auto& entry : entries) entry.order = entry.drawable ? entry.drawable->sortingOrder : entry.group->sortingOrder;
    const auto isBehind = [](const DrawOrder::Entry& a, const DrawOrder::Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    };
    // A list kept from the last frame may still be in order, which a single pass can tell.
    if (!std::ranges::is_sorted(entries, isBehind)) std::ranges::sort(entries, isBehind);
}

}  // namespace

std::span<const Quad> ScenePainter::Paint(const Scene& scene) {
    // Looks for a camera again when the last one is gone, in another scene or inactive. There may
    // be none.
    if (!_camera || &_camera->GetScene() != &scene || !_camera->Owner().IsActive()) _camera = Camera::Main(scene);
    _list.Clear();
    _world.entries.clear();
    _overWorld.entries.clear();
    _screen.entries.clear();

    _pass = Pass::World;
    _list.SetView(_camera ? _camera->View() : ViewOfOrigin);
    for (const auto& root : scene.Roots()) Collect(*root, _world);
    PaintInOrder(_world);
    _pass = Pass::OverWorld;
    PaintInOrder(_overWorld);

    _pass = Pass::Screen;
    _list.SetView({});
    PaintInOrder(_screen);
    return _list.Quads();
}

Color ScenePainter::Background() const {
    return _camera ? _camera->background : Color(0.f, 0.f, 0.f, 1.f);
}

void ScenePainter::PaintGroup(const SortingGroup& group) {
    // Groups are only ever put off to a later pass, so no list grows while it is being painted.
    if (_pass != Pass::Screen && group.IsInScreenSpace()) return Append(_screen, nullptr, &group);
    if (_pass == Pass::World && group.overWorld) return Append(_overWorld, nullptr, &group);

    DrawOrder& contents = group._contents;
    if (contents.revision != group.Owner().Revision()) {
        // Set before collecting, because Collect may reset it to have the list built again at the
        // next paint.
        contents.revision = group.Owner().Revision();
        contents.entries.clear();
        CollectContents(group.Owner(), contents);
    }
    PaintInOrder(contents);
}

void ScenePainter::PaintInOrder(DrawOrder& contents) {
    Sort(contents.entries);
    for (const DrawOrder::Entry& entry : contents.entries) {
        if (entry.drawable) {
            entry.drawable->Draw(_list);
        } else {
            PaintGroup(*entry.group);
        }
    }
}

}  // namespace stackwagon
