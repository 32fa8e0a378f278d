/*
 * Copies a tree of nodes with a fixed list of visual components, and leaves out the rest. CopyTree
 * recurses through the children, and Copy carries over the named fields of one component type.
 * BuildPuppet then resets the root so that it shows at its parent's origin. A new visual component
 * or field has to be added to the list in CopyTree, or puppets will lack it.
 */
#include "playtest/gallery/puppet.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"

namespace stackwagon {

namespace {

/// If `model` has a `T`, gives `copy` one with the same values in those fields.
template <class T, class... Members>
void Copy(const Node& model, Node& copy, Members... members) {
    const T* original = model.Get<T>();
    if (!original) return;
    // The fold assigns the fields one by one inside the callback of Add. Fields of a base class,
    // such as those of Drawable, work as well.
    copy.Add<T>([&](T& component) { ((component.*members = original->*members), ...); })
        .SetEnabled(original->IsEnabled());
}

Node& CopyTree(const Node& model, Node& parent) {
    Node& copy = parent.GetScene().CreateNode(model.Name(), &parent);
    copy.SetLocalPosition(model.LocalPosition());
    copy.SetLocalRotation(model.LocalRotation());
    copy.SetLocalScale(model.LocalScale());

    Copy<UiRect>(model, copy, &UiRect::size, &UiRect::anchor);
    Copy<CanvasGroup>(model, copy, &CanvasGroup::alpha);
    Copy<SortingGroup>(model, copy, &SortingGroup::sortingOrder);
    Copy<SpriteRenderer>(model, copy, &Drawable::sortingOrder, &ColoredDrawable::color, &SpriteRenderer::sprite,
                         &SpriteRenderer::material, &SpriteRenderer::size);
    Copy<Image>(model, copy, &Drawable::sortingOrder, &ColoredDrawable::color, &Image::sprite, &Image::fillAmount);
    Copy<Label>(model, copy, &Drawable::sortingOrder, &ColoredDrawable::color, &Label::text, &Label::size,
                &Label::align, &Label::outlined);

    // A child's own active flag is set by its parent's call, so the flag of the topmost model is
    // not carried over and a template that is switched off still gives an active puppet.
    for (const auto& child : model.Children()) CopyTree(*child, copy).SetActive(child->IsActiveSelf());
    return copy;
}

}  // namespace

Node& BuildPuppet(const Node& model, Node& parent) {
    Node& puppet = CopyTree(model, parent);
    puppet.SetLocalPosition(Vec3(0.f));
    // A template may be stored faded out. Groups further down keep their alpha.
    if (auto* group = puppet.Get<CanvasGroup>()) group->alpha = 1.f;
    return puppet;
}

}  // namespace stackwagon
