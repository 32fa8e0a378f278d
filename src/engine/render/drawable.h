#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

class DrawList;
class SortingGroup;

/// Something that is drawn while it is running. A higher order is drawn on top; equal ones in hierarchy order.
class Drawable : public Component {
public:
    int sortingOrder = 0;

    void Describe(Fields& fields) override;
    DrawRole RoleInDrawing() const final { return DrawRole::Drawable; }
    virtual void Draw(DrawList& list) const = 0;
};

/// What is sorted against each other: the drawables and groups of one sorting group, or of the whole scene.
struct DrawOrder {
    /// A drawable, or else a sorting group.
    struct Entry {
        int order;
        int sequence;  // in the hierarchy
        const Drawable* drawable;
        const SortingGroup* group;
    };

    std::vector<Entry> entries;
    /// The entries are complete for as long as the group's node has this revision. None if that cannot be relied on.
    std::optional<std::uint64_t> revision;
};

/// While it is running, everything on and below its node is sorted among itself and drawn as one, at this order.
/// Groups nest.
class SortingGroup : public Component {
public:
    int sortingOrder = 0;
    /// Drawn over all of the rest of the world, whatever group it is in, and sorted among the others that are. Lets a
    /// label on a canvas stay readable above a sprite that is lifted over the canvas.
    bool overWorld = false;

    void Describe(Fields& fields) override;
    DrawRole RoleInDrawing() const final { return DrawRole::SortingGroup; }

    /// A group in screen space is drawn in screen pixels, over all of the world.
    virtual bool IsInScreenSpace() const { return false; }

private:
    friend class ScenePainter;

    mutable DrawOrder _contents;  // kept between frames, which spares walking a hundred units' nodes
};

/// A drawable with a colour, which clips and fades can change.
class ColoredDrawable : public Drawable {
public:
    Color color{1.f};

    void Describe(Fields& fields) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace stackwagon
