#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"

namespace stackwagon {

class Camera;
class Drawable;
class Node;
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
    /// A drawable, or else the node of a sorting group.
    struct Entry {
        int order;
        int sequence;
        const Drawable* drawable;
        const Node* group;
    };

    void Collect(const Node& node);
    void CollectContents(const Node& node);
    void PaintFrom(std::size_t first);

    DrawList _list;
    Ref<Camera> _camera;
    std::vector<Entry> _entries;  // a stack: a group's contents go on top while it is painted
    std::vector<Entry> _screenGroups;
    int _sequence = 0;
    bool _inScreenSpace = false;
};

}  // namespace stackwagon
