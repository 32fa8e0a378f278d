#include "engine/render/scene_painter.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace stackwagon {
namespace {

constexpr Affine ViewOfOrigin{
    {Screen::PixelsPerUnit, 0.f}, {0.f, Screen::PixelsPerUnit}, {Screen::Width / 2.f, Screen::Height / 2.f}};

}  // namespace

std::span<const Quad> ScenePainter::Paint(const Scene& scene) {
    if (!_camera || &_camera->GetScene() != &scene || !_camera->Owner().IsActive()) _camera = Camera::Main(scene);
    _list.Clear();
    _sequence = 0;

    _inScreenSpace = false;
    _list.SetView(_camera ? _camera->View() : ViewOfOrigin);
    for (const auto& root : scene.Roots()) Collect(*root);
    PaintFrom(0);

    _inScreenSpace = true;
    _list.SetView({});
    _entries.swap(_screenGroups);
    PaintFrom(0);
    return _list.Quads();
}

Color ScenePainter::Background() const {
    return _camera ? _camera->background : Color(0.f, 0.f, 0.f, 1.f);
}

void ScenePainter::Collect(const Node& node) {
    if (!node.IsActive()) return;
    const SortingGroup* group = nullptr;
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        const DrawRole role = component->RoleInDrawing();
        if (role == DrawRole::HidesSubtree) return;
        if (role == DrawRole::SortingGroup) group = static_cast<const SortingGroup*>(component.get());
    }
    if (!group) return CollectContents(node);

    auto& entries = !_inScreenSpace && group->IsInScreenSpace() ? _screenGroups : _entries;
    entries.push_back({group->sortingOrder, _sequence++, nullptr, &node});
}

void ScenePainter::CollectContents(const Node& node) {
    for (const auto& component : node.Components()) {
        if (!component->IsRunning() || component->RoleInDrawing() != DrawRole::Drawable) continue;
        const auto* drawable = static_cast<const Drawable*>(component.get());
        _entries.push_back({drawable->sortingOrder, _sequence++, drawable, nullptr});
    }
    for (const auto& child : node.Children()) Collect(*child);
}

void ScenePainter::PaintFrom(std::size_t first) {
    const std::size_t end = _entries.size();
    std::sort(_entries.begin() + static_cast<std::ptrdiff_t>(first), _entries.end(),
              [](const Entry& a, const Entry& b) {
                  return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
              });
    for (std::size_t i = first; i < end; ++i) {
        const Entry entry = _entries[i];
        if (entry.drawable) {
            entry.drawable->Draw(_list);
        } else {
            CollectContents(*entry.group);
            PaintFrom(end);
        }
    }
    _entries.resize(first);
}

}  // namespace stackwagon
