#pragma once

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace stackwagon {

class Camera;
class Scene;

/// Turns a scene into vertices, back to front, as its main camera sees it. Needs no display.
class ScenePainter {
public:
    explicit ScenePainter(Atlas& atlas) : _list(atlas) {}

    /// Good until the next call.
    std::span<const Quad> Paint(const Scene& scene);
    /// What belongs behind the last scene painted.
    Color Background() const;

private:
    void PaintGroup(const SortingGroup& group);
    void PaintInOrder(DrawOrder& contents);

    /// In the order painted. The groups of the later passes are put off until then, wherever they are found.
    enum class Pass { World, OverWorld, Screen };

    DrawList _list;
    Ref<Camera> _camera;
    DrawOrder _world;
    DrawOrder _overWorld;
    DrawOrder _screen;
    Pass _pass = Pass::World;
};

}  // namespace stackwagon
